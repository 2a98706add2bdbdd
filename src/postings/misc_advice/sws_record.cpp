/*
 * Checks a single window service and writes it as two linked ledger rows: a debit note on the
 * customer and a credit note on the vendor. Sws_Check comes first and yields the codes, names and
 * amounts that the question, the descriptions and the rows are built from. Sws_SaveNew draws both
 * numbers before building the rows, while Sws_SaveChanges needs the numbers of a service already
 * called up. Both go through pairOf, so new and changed services get the same columns.
 */
#include "postings/misc_advice/sws_record.h"
#include "db/field_limits.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/transaction.h"
#include "postings/misc_advice/misc_advice_kinds.h"
#include "postings/misc_advice/sws_reads.h"

namespace {

const QString kRule(45, QLatin1Char('-'));

// The service code refused: none, or the number 0; a code of letters passes.
bool isNoServiceCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    // An empty optional never equals 0, so a code of letters is let through, while a code that
    // reads as the number 0 is refused.
    return trimmed.isEmpty() || wholeNumber(trimmed) == 0;
}

// The text is cut at its end when too long. The partner's number stands last in both descriptions,
// so it is the first thing an overlong text loses.
QString description(const QStringList &parts)
{
    return parts.join(QString()).trimmed().left(kServiceDescriptionLength);
}

// The columns both halves carry alike.
FieldValues sharedFields(const SwsEntry &entry)
{
    // A service has one tour date, stored as both start and end; Sws_Read takes it back from
    // START_DT.
    const QString tourDate = dialect::toStored(entry.tourDate);
    return {{"DOC_DATE", dialect::toStored(entry.docDate)},
            {"TO_ACC", entry.serviceCode.trimmed()},
            {"START_DT", tourDate},
            {"END_DT", tourDate},
            {"REMARKS", entry.details.trimmed()}};
}

// Builds both rows from one entry and one passed check. The entry's numbers must already be set,
// since the descriptions quote them.
ledger::LinkedPair pairOf(const SwsEntry &entry, const SwsCheck &check, ledger::Write write)
{
    const QVariant zero = Money().toValue();
    const QVariant customerAmount = check.customerAmount.amount.toValue();
    const QVariant vendorAmount = check.vendorAmount.amount.toValue();

    // The customer is debited and the vendor credited, each with its own amount. With 1500 from
    // the customer and 1200 to the vendor, the ANDP08 row has DB_AMT 1500 and CR_AMT zero, and the
    // ANCP08 row has CR_AMT 1200 and DB_AMT zero.
    ledger::Row customer{kDebitNoteCode, sharedFields(entry)};
    customer.fields += FieldValues{{"PARTY_CODE", check.customerCode},
                                   {"DOC_DESC", Sws_CustomerDescription(entry, check)},
                                   {"GRAND_TOTAL", customerAmount},
                                   {"AMT_INWORDS", check.customerAmount.words},
                                   {"CR_AMT", zero},
                                   {"DB_AMT", customerAmount}};
    ledger::Row vendor{kCreditNoteCode, sharedFields(entry)};
    vendor.fields += FieldValues{{"PARTY_CODE", check.vendorCode},
                                 {"DOC_DESC", Sws_VendorDescription(entry, check)},
                                 {"GRAND_TOTAL", vendorAmount},
                                 {"AMT_INWORDS", check.vendorAmount.words},
                                 {"DB_AMT", zero},
                                 {"CR_AMT", vendorAmount}};
    ledger::LinkedPair pair;
    // The customer's half is first and the vendor's second; the save reads the numbers back by
    // that position.
    pair.first = {entry.customerNo, {customer}, write};
    pair.second = {entry.vendorNo, {vendor}, write};
    return pair;
}

} // namespace

// Stops at the first refusal. What was filled before it stays in the returned check, so the form
// can still show the names.
SwsCheck Sws_Check(QSqlDatabase db, const SwsEntry &entry)
{
    SwsCheck check;
    auto refuse = [&check](const QString &message, const QString &field) {
        check.message = message;
        check.field = field;
        return check;
    };
    const ReadResult<QString> customer = Sws_PartyName(db, entry.customerCode);
    if (customer.isFailed())
        return refuse(customer.error(), {});
    // Both parties are read before either is judged, so one wrong code does not keep the other
    // name from being shown.
    const ReadResult<QString> vendor = Sws_PartyName(db, entry.vendorCode);
    if (vendor.isFailed())
        return refuse(vendor.error(), {});
    // Reached only when neither read failed. From here an empty name means that the code named no
    // party, or one with a blank name.
    check.namesRead = true;
    check.customerName = customer.isFound() ? *customer : QString();
    check.vendorName = vendor.isFound() ? *vendor : QString();

    if (check.customerName.isEmpty())
        return refuse("PARTY NAME CANNOT BE BLANK ...., PLEASE ENTER PARTY CODE PROPERLY ..", "txt_PartyCode");
    if (check.vendorName.isEmpty())
        return refuse("VENDOR NAME CANNOT BE BLANK ...., PLEASE ENTER VENDOR CODE PROPERLY ..", "txt_VenCode");
    // Dereferencing is sound here: Sws_PartyName finds a name only for a code that is a whole
    // number, and both names are known to be non-empty.
    check.customerCode = *wholeNumber(entry.customerCode.trimmed());
    check.vendorCode = *wholeNumber(entry.vendorCode.trimmed());
    // No field is named, so callers that want to add a hint have to recognise this refusal by its
    // text.
    if (isNoServiceCode(entry.serviceCode))
        return refuse(kNoServiceRefusal, {});

    const QString details = entry.details.trimmed();
    if (details.isEmpty())
        return refuse("PLEASE ENTER SERVICE NAME, ITS COMPULSORY ....", "txt_ServName");
    if (const QString refused = characterRefusal(details, "SERVICE DETAILS"); !refused.isEmpty())
        return refuse(refused, "txt_ServName");
    if (details.size() > kServiceDetailsLength)
        return refuse(QString("SERVICE DETAILS CANNOT BE LONGER THAN %1 CHARACTERS ....").arg(kServiceDetailsLength),
                      "txt_ServName");

    // The two amounts are read separately with different captions, so the error text tells which
    // one was wrong.
    check.customerAmount = readAmount(entry.customerAmount, "AMOUNT");
    if (!check.customerAmount.ok())
        return refuse(check.customerAmount.error, "txt_ANDP_Amount");
    check.vendorAmount = readAmount(entry.vendorAmount, "VENDOR AMOUNT");
    if (!check.vendorAmount.ok())
        return refuse(check.vendorAmount.error, "txt_Amount");
    return check;
}

// Shows names and amounts from the check, as they will be stored, and takes the tour date and
// service type from the entry.
QString Sws_Confirmation(SwsStep step, const SwsEntry &entry, const SwsCheck &check)
{
    const QString action = step == SwsStep::Entry ? "PERFORM" : "MODIFY";
    return QStringList{QString(" YOU ARE ABOUT TO %1 ADVICE NOTE DEBIT POSTING (ANDP08 ) ").arg(action),
                       kRule,
                       " TOUR DATE : " + entry.tourDate.toString("dd/MM/yyyy"),
                       " PARTY NAME : " + check.customerName,
                       " SERVICE FOR : " + entry.serviceType.trimmed(),
                       " AMOUNT : " + check.customerAmount.amount.amountText(),
                       " AND ADVICE NOTE CREDIT POSTING (ANCP08) ",
                       kRule,
                       " VENDOR NAME : " + check.vendorName,
                       " AMOUNT : " + check.vendorAmount.amount.amountText(),
                       " ARE YOU SURE WANT TO PROCEED (Y/N)"}
        .join("\r\n");
}

// Each half describes the other: this text names the vendor and the credit note. A vendor code 12
// with note number 7 ends in "CODE : 12, ANCP08 NO : 7".
QString Sws_CustomerDescription(const SwsEntry &entry, const SwsCheck &check)
{
    return description({"ANDP08 - RS ", check.customerAmount.amount.amountText(), " TO RECEIVED FOR ",
                        entry.serviceType.trimmed(), " - ", entry.details.trimmed(), ", V.O : ", check.vendorName,
                        ", CODE : ", QString::number(check.vendorCode), ", ANCP08 NO : ",
                        QString::number(entry.vendorNo)});
}

// The mirror of the customer's text, quoting the customer's code and the debit note's number.
QString Sws_VendorDescription(const SwsEntry &entry, const SwsCheck &check)
{
    return description({"ANCP08 - RS ", check.vendorAmount.amount.amountText(), " TO PAID FOR ",
                        entry.serviceType.trimmed(), " - ", entry.details.trimmed(), ", PARTY NAME : ",
                        check.customerName, ", CODE : ", QString::number(check.customerCode), ", ANDP08 NO : ",
                        QString::number(entry.customerNo)});
}

namespace {

Outcome saveNewServiceWhole(QSqlDatabase db, SwsEntry &entry, const SwsCheck &check, const QString &user,
                            const QDateTime &now)
{
    // Drawn before the rows are built: each description names the other half's number.
    if (Outcome drawn = ledger::drawNumberIfNew(db, kDebitNoteCode, entry.customerNo); !drawn)
        return drawn;
    // A failure here returns before any row is built, with the debit number already drawn into the
    // entry.
    if (Outcome drawn = ledger::drawNumberIfNew(db, kCreditNoteCode, entry.vendorNo); !drawn)
        return drawn;
    // AddOnly marks both halves as new rows although their numbers are no longer 0.
    ledger::LinkedPair pair = pairOf(entry, check, ledger::Write::AddOnly);
    const Outcome saved = ledger::saveLinked(db, pair, user, now);
    // Read back from the pair after the save, successful or not, so the entry carries whatever
    // numbers the ledger left there.
    entry.customerNo = pair.first.number;
    entry.vendorNo = pair.second.number;
    return saved;
}

} // namespace

// The lambda captures by value, so the check, user and time it uses are copies, and the numbers
// are drawn into the entry handed to it.
Outcome Sws_SaveNew(QSqlDatabase db, SwsEntry &entry, const SwsCheck &check, const QString &user,
                    const QDateTime &now)
{
    // Both numbers drawn and the pair written: one hand-over to the database
    // layer's thread, on copies of its own.
    return inOneHandOverOn(db, entry, [=](SwsEntry &own) { return saveNewServiceWhole(db, own, check, user, now); });
}

Outcome Sws_SaveChanges(QSqlDatabase db, const SwsEntry &entry, const SwsCheck &check, const QString &user,
                        const QDateTime &now)
{
    // A number of 0 means that no stored service has been called up. Both are needed, as an edit
    // must find both existing halves and their descriptions quote each other's number.
    if (entry.customerNo == 0 || entry.vendorNo == 0)
        return Outcome::failed("PLEASE CALL UP A SERVICE BY ITS DOCUMENT NO FIRST ....");
    // EditOnly marks both halves as changes to existing rows. The pair is a local copy, so the
    // caller's entry keeps its numbers.
    ledger::LinkedPair pair = pairOf(entry, check, ledger::Write::EditOnly);
    return ledger::saveLinked(db, pair, user, now);
}
