#pragma once
#include "db/outcome.h"
#include "postings/misc_advice/amount_box.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The single window service: one service for which a customer is charged and
// a vendor is owed, posted in one step as a debit note ANDP08 on the customer
// and a credit note ANCP08 on the vendor. Each half has a number of its own,
// from its code's counter (shared with the plain notes), and points at the
// other through IN_DOCCODE and IN_DOCNO.

inline constexpr int kServiceDetailsLength = 200;
inline constexpr int kServiceDescriptionLength = 2000;

// The service as a form holds it.
struct SwsEntry {
    qint64 customerNo = 0;  // the ANDP08 half's number; 0 until a save draws it
    qint64 vendorNo = 0;    // the ANCP08 half's number
    QDate docDate;
    QDate tourDate;
    QString customerCode;   // as typed
    QString serviceType;    // the service box's text
    QString serviceCode;    // the code of the head looked up for that text
    QString details;        // as typed
    QString customerAmount; // as typed
    QString vendorCode;     // as typed
    QString vendorAmount;   // as typed
};

// The checks before a save, in the forms' order. Both names are looked up
// again from the codes as they stand; the amounts are read last, as the
// question is built.
// The refusal of a pair without a service type.
inline const QString kNoServiceRefusal = QStringLiteral("PLEASE SELECT SERVICE TYPE PROPERLY ....");

struct SwsCheck {
    QString message;  // the first refusal, or the database's text; empty when the pair may be saved
    QString field;    // the control to focus; empty for none
    bool namesRead = false;  // the look-ups ran: the names belong to the codes now typed
    QString customerName;
    QString vendorName;
    qint64 customerCode = 0;
    qint64 vendorCode = 0;
    AmountRead customerAmount;
    AmountRead vendorAmount;
    bool ok() const { return message.isEmpty(); }
};
SwsCheck Sws_Check(QSqlDatabase db, const SwsEntry &entry);

// The question before a save, its lines joined by CR LF: the entry form
// performs, the modification form modifies.
enum class SwsStep { Entry, Modification };
QString Sws_Confirmation(SwsStep step, const SwsEntry &entry, const SwsCheck &check);

// The generated descriptions of the two halves, each naming the other half's
// number; trimmed and cut to 2000 characters.
QString Sws_CustomerDescription(const SwsEntry &entry, const SwsCheck &check);
QString Sws_VendorDescription(const SwsEntry &entry, const SwsCheck &check);

// A new service: the numbers still 0 are drawn (ANDP08 first) and stay in
// `entry` whatever follows; then both rows are added in one transaction. A
// save that failed leaves no row, and saving again uses the same numbers.
Outcome Sws_SaveNew(QSqlDatabase db, SwsEntry &entry, const SwsCheck &check, const QString &user,
                    const QDateTime &now = QDateTime::currentDateTime());

// A stored service, named by the two numbers that its read found: both rows
// are rewritten in place in one transaction, pointers, numbers and created
// stamps kept. Refused when a row is missing, cancelled, or no longer points
// at the other.
Outcome Sws_SaveChanges(QSqlDatabase db, const SwsEntry &entry, const SwsCheck &check, const QString &user,
                        const QDateTime &now = QDateTime::currentDateTime());
