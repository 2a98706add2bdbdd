/*
 * Finds the lead or itinerary that a typed number names and shapes its row for the quotation form.
 * Both reads first turn the text into a whole number and answer not found, without a query, when
 * it is none. The lead read then runs one joined query, applies the caller's access rule to the
 * lead's consultant, and only after that builds the result. The helpers come in two kinds: those
 * for labels give a text in every case, those for header values may give nothing.
 */
#include "quotation/quotation_lead_lookup.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "quotation/quotation_grids.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

namespace {

// A null column and a blank one both end as a single blank, so a label cannot tell them apart;
// headerText can.
QString label(const QVariant &value)
{
    return " " + value.toString().trimmed();
}

QString dateLabel(const QVariant &value)
{
    return " " + dateTimeText(value);
}

// Only a null gives nothing. A stored empty text counts as a value and comes back as an empty
// string, which the form can then fill in.
std::optional<QString> headerText(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toString().trimmed();
}

// Uses the same number form as the pax and child labels, so header and label agree except for the
// leading blank.
std::optional<QString> headerCount(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return quotation_grids::numberCell(value);
}

std::optional<QDate> headerDate(const QVariant &value)
{
    const QDate date = dialect::dateFrom(value);
    // A date that does not convert is treated like a null one, so the caller is never handed an
    // invalid QDate.
    if (value.isNull() || !date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

ReadResult<QuotationLead> readQuotationLead(const QSqlDatabase &db, const QString &leadNumber,
                                            const LeadAccess &access)
{
    const std::optional<qint64> number = wholeNumber(leadNumber);
    if (!number)
        return ReadResult<QuotationLead>::notFound();
    sql::Query q(db);
    // M_TBL_TRANSACTION also holds bookings, so the DOC_CODE condition is what keeps a booking
    // with the same number out. PT and LN supply no column, yet their inner joins still filter:
    // dropping them would let leads without those masters be found.
    const Outcome read = q.run("SELECT T.DOC_DATE, T.FILENO, T.PARTY_CODE, T.CONSULTANT_CODE, T.DOC_DESC, T.TOURIST_NAME, "
        "T.TOURIST_MOBNO, T.TOURIST_EMAIL, T.BOOKED_BY, T.NOOF_PAX, T.NOOF_CHILD, T.CHILD_AGES, T.START_DT, "
        "T.END_DT, T.TOUR_DAYS, T.CONSUTLTANT_RESPONSETXT, T.CREATED_BY, T.CREATED_ON, T.UPDATE_BY, T.UPDATE_ON, "
        "P.PARTY_NAME, P.MOBILE_NOS, P.EMAIL_ADD, P.BUSINESS_RELTYPE, LT.LEAD_TYPE, S.LEAD_STATUS, "
        "C.CONSULTANT_NAME FROM M_TBL_TRANSACTION T "
        "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
        "INNER JOIN M_TBL_PARTYTYPE PT ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
        "INNER JOIN M_TBL_LEADNATURE LN ON LN.LEADREQ_CODE = T.LEADREQ_CODE "
        "INNER JOIN M_TBL_LEADTYPE LT ON LT.LEADTYPE_CODE = T.LEADTYPE_CODE "
        "INNER JOIN M_TBL_LEADSTATUS S ON S.LEADSTATUS_CODE = T.LEADSTATUS_CODE "
        "INNER JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = T.CONSULTANT_CODE "
        "WHERE T.DOC_CODE = 'BLFC01' AND T.DOC_NO = ? ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC",
        {*number});
    if (!read)
        return ReadResult<QuotationLead>::failed(read);
    if (!q.next()) {
        // next() returns false both at the end of the rows and when a fetch breaks. Asking end()
        // separates the two, so a broken read is not reported as a missing lead.
        if (const Outcome ended = q.end(); !ended)
            return ReadResult<QuotationLead>::failed(ended);
        return ReadResult<QuotationLead>::notFound();
    }
    // The lead forms' role rule: another consultant's lead is not shown.
    const qint64 consultant = q.value("CONSULTANT_CODE").toLongLong();
    // The answer is the same as for an unknown number, so the caller cannot tell the two apart.
    // The test stands before any party or tourist data is copied into the result.
    if (!access.mayWorkOn(consultant))
        return ReadResult<QuotationLead>::notFound();

    QuotationLead lead;
    lead.number = *number;
    lead.consultant = consultant;
    // From here to updateByOn every text begins with the label's blank, so trim one before using
    // it as a key or comparing it.
    lead.fileNo = label(q.value("FILENO"));
    lead.leadDate = dateLabel(q.value("DOC_DATE"));
    lead.partyCode = label(q.value("PARTY_CODE"));
    lead.partyType = label(q.value("BUSINESS_RELTYPE"));
    lead.partyName = label(q.value("PARTY_NAME"));
    lead.partyEmail = label(q.value("EMAIL_ADD"));
    lead.partyMobile = label(q.value("MOBILE_NOS"));
    lead.touristName = label(q.value("TOURIST_NAME"));
    lead.touristEmail = label(q.value("TOURIST_EMAIL"));
    lead.touristMobile = label(q.value("TOURIST_MOBNO"));
    lead.leadType = label(q.value("LEAD_TYPE"));
    lead.description = label(q.value("DOC_DESC"));
    lead.noOfPax = " " + quotation_grids::numberCell(q.value("NOOF_PAX"));
    lead.noOfChild = " " + quotation_grids::numberCell(q.value("NOOF_CHILD"));
    lead.childAges = label(q.value("CHILD_AGES"));
    lead.startDate = dateLabel(q.value("START_DT"));
    lead.tourDays = " " + quotation_grids::numberCell(q.value("TOUR_DAYS"));
    lead.endDate = dateLabel(q.value("END_DT"));
    lead.actionTaken = label(q.value("CONSUTLTANT_RESPONSETXT"));
    lead.consultantName = label(q.value("CONSULTANT_NAME"));
    lead.consultantCode = label(q.value("CONSULTANT_CODE"));
    lead.leadStatus = label(q.value("LEAD_STATUS"));
    // The separator is written even when the user or the time is missing.
    lead.createdByOn = " " + q.value("CREATED_BY").toString().trimmed() + " - " + dateTimeText(q.value("CREATED_ON"));
    lead.updateByOn = " " + q.value("UPDATE_BY").toString().trimmed() + " - " + dateTimeText(q.value("UPDATE_ON"));
    lead.partyEmailAddress = q.value("EMAIL_ADD").toString().trimmed();

    // Apart from BOOKED_BY, these columns were already read for the labels; here a null stays
    // distinct. A null TOURIST_NAME gives the label " " but leaves tourist without a value.
    lead.adults = headerCount(q.value("NOOF_PAX"));
    lead.children = headerCount(q.value("NOOF_CHILD"));
    lead.ages = headerText(q.value("CHILD_AGES"));
    lead.bookedBy = headerText(q.value("BOOKED_BY"));
    lead.tourist = headerText(q.value("TOURIST_NAME"));
    lead.touristMob = headerText(q.value("TOURIST_MOBNO"));
    lead.touristMail = headerText(q.value("TOURIST_EMAIL"));
    lead.start = headerDate(q.value("START_DT"));
    lead.end = headerDate(q.value("END_DT"));
    return ReadResult<QuotationLead>::found(lead);
}

// Takes no access argument: the consultant rule applied to leads has no part here.
ReadResult<QuotationItinerary> readQuotationItinerary(const QSqlDatabase &db, const QString &itineraryNumber)
{
    const std::optional<qint64> number = wholeNumber(itineraryNumber);
    if (!number)
        return ReadResult<QuotationItinerary>::notFound();
    return sql::readOne(db, "SELECT ITN_NAME, ITN_DURATION FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = ?", {*number},
                        [](const QSqlQuery &q) {
                            // Filled by position, so the order must follow the struct's fields.
                            // Both are QString, and a swap would still compile.
                            return QuotationItinerary{label(q.value("ITN_NAME")), label(q.value("ITN_DURATION"))};
                        });
}
