/*
 * Reads, checks and writes the GST rows, keyed by the trimmed GST FOR text. Reads turn each row
 * into a GstRecord whose rates are display texts; Gst_Save takes such texts back, parses them to
 * amounts and either inserts or updates the row. All refusals of texts and rates happen before the
 * transaction opens, so a refused record never reaches the database.
 */
#include "masters/gst_master.h"
#include "db/field_limits.h"
#include "masters/masters_columns.h"
#include "masters/record_stamps.h"
#include "app/money.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "masters/master_common.h"
#include <QSqlQuery>

namespace {

// gstFrom reads these columns by position, so a change of order here needs the same change there:
// 0 is GST_FOR, 2 to 4 are the rates, and the stamps start at 5.
const QString kGstColumns = "GST_FOR, SAC_CODE, CGST_PER, SGST_PER, IGST_PER, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON";

// Engines return a two-place number differently (12.5 or "12.50"): show it one way.
QString rateText(const QVariant &value)
{
    // A rate stored as NULL shows as an empty text, not as 0.00, which keeps it apart from a
    // stored zero.
    if (value.isNull())
        return {};
    const std::optional<Money> rate = Money::fromValue(value);
    return rate ? rate->amountText() : value.toString().trimmed();
}

GstRecord gstFrom(const QSqlQuery &query)
{
    GstRecord r;
    r.gstFor = query.value(0).toString().trimmed();
    r.sacCode = query.value(1).toString().trimmed();
    r.cgst = rateText(query.value(2));
    r.sgst = rateText(query.value(3));
    r.igst = rateText(query.value(4));
    readStamps(r, query, 5);
    return r;
}

} // namespace

QString Gst_FormatRate(const QString &text)
{
    // Blank is handled before parsing because it counts as zero, while text that fails to parse is
    // handed back unchanged so the user can correct it.
    if (text.trimmed().isEmpty())
        return Money().amountText();
    const std::optional<Money> rate = Money::fromText(text);
    return rate ? rate->amountText() : text;
}

ReadResult<QList<GstRecord>> Gst_List(QSqlDatabase db)
{
    return sql::readList(db, "SELECT " + kGstColumns + " FROM M_TBL_GSTMAINTENANCE ORDER BY GST_FOR", {}, gstFrom);
}

ReadResult<GstRecord> Gst_Read(QSqlDatabase db, const QString &gstFor)
{
    return sql::readOne(db, "SELECT " + kGstColumns + " FROM M_TBL_GSTMAINTENANCE WHERE GST_FOR = ?", {gstFor.trimmed()},
                        gstFrom);
}

namespace {

// The texts as stored, within their columns.
FieldCheck textRefusal(const GstRecord &record)
{
    if (FieldCheck gstFor = checkText(record.gstFor.trimmed(), masters_columns::gstFor(), "GST FOR", "txt_GSTFor");
        !gstFor.ok())
        return gstFor;
    return checkText(record.sacCode.trimmed(), masters_columns::sacCode(), "SAC CODE", "txt_SACCode");
}

} // namespace

FieldCheck Gst_Check(const GstRecord &record)
{
    // The blank test stands only here; Gst_Save repeats just the column checks of textRefusal.
    if (record.gstFor.trimmed().isEmpty())
        return {"PLEASE ENTER GST FOR ....", "txt_GSTFor"};
    return textRefusal(record);
}

Outcome Gst_Save(QSqlDatabase db, const GstRecord &record, const QString &userFullName)
{
    if (const FieldCheck refused = textRefusal(record); !refused.ok())
        return Outcome::failed(refused.message);
    // The caption travels with each text so that a refusal names the rate concerned. The order
    // also fixes values[0] to values[2] as CGST, SGST and IGST for both statements below.
    const QList<QPair<QString, QString>> rates = {{"CGST (%)", record.cgst}, {"SGST (%)", record.sgst}, {"IGST (%)", record.igst}};
    QVariantList values;
    for (const auto &[caption, text] : rates) {
        const MoneyParse rate = Money::parse(text);
        // Tested before the general failure, so that a figure beyond the range gets its own
        // message instead of being called not a number.
        if (rate.error == MoneyError::TooLarge)
            return Outcome::failed(Money::tooLargeMessage(caption));
        if (!rate)
            return Outcome::failed(caption + " : '" + text.trimmed() + "' IS NOT A NUMBER ....");
        values << rate.value->amount().toValue();
    }
    const QString key = record.gstFor.trimmed();
    const QString sacCode = record.sacCode.trimmed();
    const QString user = userFullName;
    const QString now = workstationNow();

    // On values of its own: the caller's are not read on the database layer's thread.
    return inTransaction(db, [&]() -> Outcome {
        Outcome found;
        const QVariant count =
            sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE WHERE GST_FOR = ?", {key}, &found);
        // A failed count must stop here: its value would otherwise be taken for a row count and
        // choose between insert and update.
        if (!found)
            return found;
        // A new row gets the same user and time in both pairs of stamps; the update below leaves
        // CREATED_BY and CREATED_ON as they were.
        if (count.toLongLong() == 0)
            return sql::run(db,
                            "INSERT INTO M_TBL_GSTMAINTENANCE (GST_FOR, SAC_CODE, CGST_PER, SGST_PER, IGST_PER, "
                            "CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            {key, sacCode, values[0], values[1], values[2], user, now, user, now});
        return sql::run(db,
                        "UPDATE M_TBL_GSTMAINTENANCE SET SAC_CODE = ?, CGST_PER = ?, SGST_PER = ?, IGST_PER = ?, "
                        "UPDATE_BY = ?, UPDATE_ON = ? WHERE GST_FOR = ?",
                        {sacCode, values[0], values[1], values[2], user, now, key});
    });
}
