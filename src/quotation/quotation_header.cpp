/*
 * Loads a stored quotation header as the texts, dates and numbers the form works with, and answers
 * the small questions around it: tax names, a tax's code, the state to open in and the stamp text.
 * Quotation_Read passes the fetched row to headerFrom, which sends the figures through the two
 * number helpers. The code only reads and keeps nothing between calls.
 */
#include "quotation/quotation_header.h"
#include "app/query_cells.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "quotation/quotation_pricing.h"
#include "quotation/quotation_schema.h"
#include <QLocale>
#include <QSqlRecord>

namespace {

// A stored number in its ordinary text form, without trailing zeros (1500, 12.5).
QString plainNumber(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return {};
    // A value Money cannot read comes back as its own trimmed text, so an odd stored value stays
    // visible instead of passing for a blank, which the save would count as 0.
    const std::optional<Money> number = Money::fromValue(value);
    return number ? number->plainText() : value.toString().trimmed();
}

// Same rules as plainNumber, but in the fixed amount form: 1500 gives 1500.00. It serves the three
// columns that the save also rounds to two decimals.
QString twoDecimals(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return {};
    const std::optional<Money> number = Money::fromValue(value);
    return number ? number->amountText() : value.toString().trimmed();
}

// Columns are fetched by name, so the query must select every one of them, TAX_NAME of the joined
// table included. Qt answers an unknown name with an invalid value, which would end as an empty
// field and not as a failed read.
QuotationHeader headerFrom(const QSqlQuery &q)
{
    QuotationHeader h;
    h.docCode = cellText(q, "DOC_CODE");
    h.docNo = q.value("DOC_NO").toLongLong();
    h.docDate = dialect::dateFrom(q.value("DOC_DATE"));
    h.leadNo = cellText(q, "LEAD_NO");
    h.itineraryNo = cellText(q, "ITINERARY_NO");
    h.adults = cellText(q, "NOOF_ADULT");
    h.children = cellText(q, "NOOF_CHILDREN");
    h.childrenAges = cellText(q, "CHILDREN_AGES");
    h.journeyStart = dialect::dateFrom(q.value("JOURNEY_STRTDT"));
    h.journeyEnd = dialect::dateFrom(q.value("JOURNEY_ENDDT"));
    h.bookedBy = cellText(q, "BOOKED_BY");
    h.touristName = cellText(q, "TOURIST_NAME");
    h.touristMobNo = cellText(q, "TOURIST_MOBNO");
    h.touristEmail = cellText(q, "TOURIST_EMAIL");
    h.docStatus = cellText(q, "DOC_STATUS");
    h.createdBy = cellText(q, "CREATED_BY");
    h.createdOn = dialect::dateTimeFrom(q.value("CREATED_ON"));
    h.updateBy = cellText(q, "UPDATE_BY");
    h.updateOn = dialect::dateTimeFrom(q.value("UPDATE_ON"));
    h.lockQuot = cellText(q, "LCK_QUOT");
    h.lockUpdateBy = cellText(q, "LCK_UPDATEBY");
    h.lockUpdateOn = dialect::dateTimeFrom(q.value("LCK_UPDATEON"));
    h.totalAmount = plainNumber(q.value("TOTAL_AMOUNT"));
    h.markupOn = cellText(q, "MARKUP_ON");
    h.commPer = plainNumber(q.value("COMM_PER"));
    h.commAmount = twoDecimals(q.value("COMM_AMOUNT"));
    h.totalAmount2 = twoDecimals(q.value("TOTAL_AMOUNT2"));
    h.taxableAmount = twoDecimals(q.value("TAXIBLE_AMT"));
    h.taxCode = cellText(q, "TAX_CODE");
    h.taxName = cellText(q, "TAX_NAME");
    h.taxPer = plainNumber(q.value("TAX_PER"));
    h.taxAmount = plainNumber(q.value("TAX_AMOUNT"));
    h.grandTotal = plainNumber(q.value("GRAND_TOTAL"));
    // A null number converts to 0, the value a newly added header stores here.
    h.bookingNo = q.value("CBPT_NO").toLongLong();
    return h;
}

} // namespace

ReadResult<QuotationHeader> Quotation_Read(QSqlDatabase db, const QString &docCode, qint64 docNo)
{
    // A left join: a quotation whose tax has no row must still be shown.
    return sql::readOne(db,
                        "SELECT Q.*, T.TAX_NAME FROM M_TBL_QUOTATION Q "
                        "LEFT JOIN M_TBL_TAX T ON T.TAX_CODE = Q.TAX_CODE "
                        "WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? ORDER BY Q.ROW_ID",
                        {docCode.trimmed(), docNo}, headerFrom);
}

ReadResult<QStringList> Quotation_TaxNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT TAX_NAME FROM M_TBL_TAX ORDER BY TAX_NAME");
}

ReadResult<qint64> Quotation_TaxCode(QSqlDatabase db, const QString &name)
{
    // The name is bound, so a quote character in it cannot break the statement. The single column
    // is read by position.
    return sql::readOne(db, "SELECT TAX_CODE FROM M_TBL_TAX WHERE TAX_NAME = ?", {name.trimmed()},
                        [](const QSqlQuery &query) { return query.value(0).toLongLong(); });
}

QuotationState Quotation_State(const QString &lockText, const QString &statusText)
{
    const QString lock = lockText.trimmed();
    if (lock == "Y")
        return QuotationState::Locked;
    // An empty lock text ends here too, before the status is looked at.
    if (lock != "N")
        return QuotationState::Unchanged;
    const QString status = statusText.trimmed();
    if (status.isEmpty())
        return QuotationState::New;
    // The save writes this same constant into DOC_STATUS, so an unlocked header reads as Saved
    // after its first save.
    return status == quotation_db::kSavedStatus ? QuotationState::Saved : QuotationState::Unchanged;
}

QString Quotation_StampText(const QString &by, const QDateTime &on)
{
    // The default locale decides the date format, so the text is for display and not for reading
    // back.
    const QString when = on.isValid() ? QLocale().toString(on, QLocale::ShortFormat) : QString();
    return by.trimmed() + " - " + when;
}
