#include "queries/unmatched_counts.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

namespace {

// The colour parts are read as text, trimmed, as whole numbers.
int component(const QVariant &value) { return value.toString().trimmed().toInt(); }

// A count read inside the listing's own statement for each booking, by index.
const char *kQuotationLines = "(SELECT COUNT(*) FROM M_TBL_QUOTATION Q WHERE Q.DOC_CODE = ? AND Q.DOC_NO = "
                              "K.QUOTATION_NO AND Q.ACCOUNT_DESC = ?)";
const char *kAdviceNotes = "(SELECT COUNT(*) FROM M_TBL_TRANSACTION A WHERE A.IN_DOCCODE = ? AND A.IN_DOCNO = "
                           "K.DOC_NO AND A.DOC_CODE = ? AND A.DOC_STATUS = ?)";

} // namespace

ReadResult<QStringList> Unmatched_StatusNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT CBPT_STATUS FROM M_TBL_CBPT_STATUS ORDER BY CBPT_SLNO");
}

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
    LedgerRows<UnmatchedBooking> result;
    const LedgerPeriod period = ledgerPeriod(from, to);
    const QString approved = ledger::kApproved;
    QString statement =
        "SELECT K.DOC_DATE, K.DOC_NO, K.START_DT, K.END_DT, K.QUOTATION_NO, K.LEAD_NO, S.CBPT_STATUS, "
        "K.CBPT_STATUS_UPDBY, K.CBPT_STATUS_UPDON, S.H_RED, S.H_GREEN, S.H_BLUE, S.H_F_RED, S.H_F_GREEN, "
        "S.H_F_BLUE, " + QString(kQuotationLines) + ", " + kAdviceNotes + ", " + kQuotationLines + ", " + kAdviceNotes +
        " FROM M_TBL_TRANSACTION K INNER JOIN M_TBL_CBPT_STATUS S ON S.CBPTSTATUS_CODE = K.CBPTSTATUS_CODE "
        "WHERE K.DOC_CODE = ? AND K.DOC_STATUS = ? AND K.START_DT >= ? AND K.START_DT <= ?";
    QVariantList values = {QString("QGBL02"), QString("HOTEL"),   QString("CBPT01"), QString("ANCP01"), approved,
                           QString("QGBL02"), QString("VEHICLE"), QString("CBPT01"), QString("ANCP02"), approved,
                           QString("CBPT01"), approved,           period.from,       period.to};
    if (status) {
        statement += " AND K.CBPTSTATUS_CODE = ?";
        values << *status;
    }
    statement += " ORDER BY K.DOC_DATE DESC, K.DOC_NO DESC";

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, statement, values); !ran) {
        result.error = ran.error;
        return result;
    }
    while (query.next()) {
        UnmatchedBooking b;
        b.bookingDate = query.value(0);
        b.booking = query.value(1).toLongLong();
        b.startDate = query.value(2);
        b.endDate = query.value(3);
        b.quotation = query.value(4).toString().trimmed();
        b.lead = query.value(5).toString().trimmed();
        b.statusName = query.value(6).toString().trimmed();
        b.statusBy = query.value(7).toString().trimmed();
        b.statusOn = query.value(8);
        for (int i = 0; i < 3; ++i) {
            b.back[i] = component(query.value(9 + i));
            b.fore[i] = component(query.value(12 + i));
        }
        b.quotationHotels = query.value(15).toLongLong();
        b.hotelNotes = query.value(16).toLongLong();
        b.quotationVehicles = query.value(17).toLongLong();
        b.vehicleNotes = query.value(18).toLongLong();
        result.rows.append(b);
    }
    if (const Outcome ended = sql::fetchEnd(query); !ended)
        result.error = ended.error;
    return result;
}
