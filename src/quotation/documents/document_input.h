#pragma once
#include <QDate>
#include <QString>

// What the documents take from the quotation form, as it stands when a
// document is made, saved or not. The quotation and itinerary numbers are
// those of the record the form holds, never re-read from a box. Texts may
// carry the labels' outer blanks: the documents trim every value.
struct DocumentInput {
    qint64 quotationNo = 0;   // the quotation on the form; 0 before its first save
    QString docCode;          // the header's document code, "QGBL01"
    QString leadNo;           // "Lead NO "
    QString fileNo;           // lbl_FileNO
    QDate docDate;            // txt_DocDate
    QString partyType;        // lbl_PartyType: "B2B" or "B2C" chooses the contact
    QString partyName, partyMobile, partyEmail;        // the lead's party
    QString touristName, touristMobile, touristEmail;  // the lead's tourist
    QString adults, children; // txt_Adult, txt_Children as typed
    QDate journeyStart, journeyEnd;
    QString duration;         // lbl_ItineraryDuration
    qint64 itineraryNo = 0;   // the itinerary the form holds; 0 when none
    QString itineraryName;    // lbl_ItineraryName
    QString consultantCode;   // lbl_ConsCode: whose mobile is the emergency contact
    bool dateWise = false;    // the document tab's "&GENERATE DATE WISE ITINERARY"
};

// The name, mobile and e-mail shown as the customer's.
struct DocumentContact {
    QString name, mobile, email;
};

// The party's for "B2B", the tourist's for "B2C" (exact, capitals only),
// else empty; every value trimmed.
DocumentContact documentContact(const DocumentInput &input);
