/*
 * Lists the approved bookings starting in a period with their status and its colours, and beside
 * each the hotel and vehicle lines of its quotation and the approved advice notes that point at
 * it. A name from Unmatched_StatusNames() can be turned by Unmatched_StatusCode() into the code
 * that narrows Unmatched_Load(). The two count subqueries are each used twice and differ only in
 * their bound values, which ties the order of the values to the text of the statement.
 */
#include "queries/unmatched_counts.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

namespace {

// The colour parts are read as text, trimmed, as whole numbers.
int component(const QVariant &value) { return value.toString().trimmed().toInt(); }

// A count read inside the listing's own statement for each booking, by index.
const char *kQuotationLines = "(SELECT COUNT(*) FROM M_TBL_QUOTATION Q WHERE Q.DOC_CODE = ? AND Q.DOC_NO = "
                              "K.QUOTATION_NO AND Q.ACCOUNT_DESC = ?)";
// Takes three values: the booking's document code, the note's code and the status.
const char *kAdviceNotes = "(SELECT COUNT(*) FROM M_TBL_TRANSACTION A WHERE A.IN_DOCCODE = ? AND A.IN_DOCNO = "
                           "K.DOC_NO AND A.DOC_CODE = ? AND A.DOC_STATUS = ?)";

} // namespace

ReadResult<QStringList> Unmatched_StatusNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT CBPT_STATUS FROM M_TBL_CBPT_STATUS ORDER BY CBPT_SLNO");
}

// Case and outer blanks are ignored on both sides; if several rows match, the lowest CBPT_SLNO
// comes first.
ReadResult<qint64> Unmatched_StatusCode(QSqlDatabase db, const QString &name)
{
    return sql::readOne(db,
                        "SELECT CBPTSTATUS_CODE FROM M_TBL_CBPT_STATUS WHERE UPPER(TRIM(CBPT_STATUS)) = "
                        "UPPER(TRIM(?)) ORDER BY CBPT_SLNO",
                        {name.trimmed()}, [](const QSqlQuery &q) { return q.value(0).toLongLong(); });
}

LedgerRows<UnmatchedBooking> Unmatched_Load(QSqlDatabase db, const QDate &from, const QDate &to,
                                            std::optional<qint64> status)
{
    const LedgerPeriod period = ledgerPeriod(from, to);
    const QString approved = ledger::kApproved;
    // The inner join leaves out a booking whose status code has no row in the status table.
    QString statement =
        "SELECT K.DOC_DATE, K.DOC_NO, K.START_DT, K.END_DT, K.QUOTATION_NO, K.LEAD_NO, S.CBPT_STATUS, "
        "K.CBPT_STATUS_UPDBY, K.CBPT_STATUS_UPDON, S.H_RED, S.H_GREEN, S.H_BLUE, S.H_F_RED, S.H_F_GREEN, "
        "S.H_F_BLUE, " + QString(kQuotationLines) + ", " + kAdviceNotes + ", " + kQuotationLines + ", " + kAdviceNotes +
        " FROM M_TBL_TRANSACTION K INNER JOIN M_TBL_CBPT_STATUS S ON S.CBPTSTATUS_CODE = K.CBPTSTATUS_CODE "
        "WHERE K.DOC_CODE = ? AND K.DOC_STATUS = ? AND K.START_DT >= ? AND K.START_DT <= ?";
    // One row of values per kind, hotel then vehicle, each with two for the quotation lines and
    // three for the notes; the last row fills WHERE. That makes 5 + 5 + 4 = 14 placeholders.
    QVariantList values = {QString("QGBL02"), QString("HOTEL"),   QString("CBPT01"), QString("ANCP01"), approved,
                           QString("QGBL02"), QString("VEHICLE"), QString("CBPT01"), QString("ANCP02"), approved,
                           QString("CBPT01"), approved,           period.from,       period.to};
    // This condition ends the WHERE, so its value can simply be appended last.
    if (status) {
        statement += " AND K.CBPTSTATUS_CODE = ?";
        values << *status;
    }
    statement += " ORDER BY K.DOC_DATE DESC, K.DOC_NO DESC";

    return readLedgerRows<UnmatchedBooking>(db, statement, values, [](const RowCursor &rows) {
        UnmatchedBooking b;
        b.bookingDate = rows.value(0);
        b.booking = rows.value(1).toLongLong();
        b.startDate = rows.value(2);
        b.endDate = rows.value(3);
        b.quotation = ledgerText(rows, 4);
        b.lead = ledgerText(rows, 5);
        b.statusName = ledgerText(rows, 6);
        b.statusBy = ledgerText(rows, 7);
        b.statusOn = rows.value(8);
        for (int i = 0; i < 3; ++i) {
            // With i = 1 this reads columns 10 and 13, the two greens; a part that is no whole
            // number becomes 0.
            b.back[i] = component(rows.value(9 + i));
            b.fore[i] = component(rows.value(12 + i));
        }
        // The counts come in select order, quotation before notes for each kind, and are handed on
        // without being compared here.
        b.quotationHotels = rows.value(15).toLongLong();
        b.hotelNotes = rows.value(16).toLongLong();
        b.quotationVehicles = rows.value(17).toLongLong();
        b.vehicleNotes = rows.value(18).toLongLong();
        return b;
    });
}
