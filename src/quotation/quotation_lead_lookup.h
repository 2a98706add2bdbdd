#pragma once
#include "db/read_result.h"
#include "leads/lead_role.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The reads behind the quotation's choice of a lead and of an itinerary.
// Widget-free: the form clears its fields, asks here, and fills them from
// what is found. A failed read is a failure, never "not found".

// A lead as the quotation shows it. Label texts carry the labels' leading
// blank (" " alone for a null column); the header values are nothing for a
// null column, so the form keeps the cleared value there.
struct QuotationLead {
    // Its key and owner, as stored.
    qint64 number = 0;
    qint64 consultant = 0;
    // The tab "&LEAD DETAILS" and the header's file number.
    QString fileNo, leadDate, partyCode, partyType, partyName, partyEmail, partyMobile, touristName,
        touristEmail, touristMobile, leadType, description, noOfPax, noOfChild, childAges, startDate,
        tourDays, endDate, actionTaken, consultantName, consultantCode, leadStatus, createdByOn, updateByOn;
    // The party's e-mail address, trimmed, for the two preview address boxes.
    QString partyEmailAddress;
    // The header's tourist data.
    std::optional<QString> adults, children, ages, bookedBy, tourist, touristMob, touristMail;
    std::optional<QDate> start, end;
};

// The lead `leadNumber` (the text of the lead number box) with its party,
// party type, request type, lead type, status and consultant; a lead missing
// any of these masters is not found, and so is a lead that `access` does not
// let the user work on (an operator's look-up finds his own leads only).
ReadResult<QuotationLead> readQuotationLead(const QSqlDatabase &db, const QString &leadNumber,
                                            const LeadAccess &access);

struct QuotationItinerary {
    QString name;      // " " + trimmed ITN_NAME
    QString duration;  // " " + trimmed ITN_DURATION
};

ReadResult<QuotationItinerary> readQuotationItinerary(const QSqlDatabase &db, const QString &itineraryNumber);
