/*
 * Turns a typed party code into that party's balance per booking. An inner grouped query nets the
 * party's rows, the outer joins add each booking's own row and party, and one loop builds the
 * lines and the running sums.
 */
#include "queries/party_ledger_cbpt.h"
#include "db/query.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

namespace {
constexpr const char *kBooking = "CBPT01";
}

PartyBookingLedger PartyLedgerCbpt_Load(QSqlDatabase db, const CodeList &codes, const QString &typedParty)
{
    PartyBookingLedger ledger;
    const std::optional<qint64> party = ledgerCode(typedParty);
    // Without a code no query is run and the ledger goes back without lines.
    if (!party)
        return ledger;
    const QString db_ = ledgerSumSql("T.DB_AMT");
    const QString cr_ = ledgerSumSql("T.CR_AMT");
    // The conditions on C stand in ON and not in WHERE, where they would drop the bookings whose
    // own row is not found.
    const QString statement =
        QString("SELECT G.IN_DOCNO, G.TOTL_DB, G.TOTL_CR, P.PARTY_NAME, C.PARTY_CODE, C.DOC_DATE FROM "
                "(SELECT T.IN_DOCNO, %1 AS TOTL_DB, %2 AS TOTL_CR FROM M_TBL_TRANSACTION T "
                "INNER JOIN M_TBL_PARTY B ON B.PARTY_CODE = T.PARTY_CODE "
                "WHERE %3 AND T.IN_DOCCODE = ? AND T.PARTY_CODE = ? AND T.DOC_STATUS = ? "
                "GROUP BY T.IN_DOCNO HAVING %1 - %2 <> 0) G "
                "LEFT JOIN M_TBL_TRANSACTION C ON C.DOC_CODE = ? AND C.DOC_NO = G.IN_DOCNO AND C.DOC_STATUS = ? "
                "LEFT JOIN M_TBL_PARTY P ON P.PARTY_CODE = C.PARTY_CODE "
                "ORDER BY G.IN_DOCNO DESC")
            .arg(db_, cr_, codes.inCondition("T.DOC_CODE"));
    // Bound in the order of the placeholders: the list's codes, then booking code, party and
    // status of the inner query, then booking code and status of the join.
    const QVariantList values = codes.values() + QVariantList{QString(kBooking), *party, QString(ledger::kApproved),
                                                              QString(kBooking), QString(ledger::kApproved)};
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, values); !ran) {
        ledger.lines.fail(ran);
        return ledger;
    }
    Money debit, credit;
    while (query.next()) {
        PartyBookingLine line;
        line.booking = query.value(0).toLongLong();
        line.debit = ledgerAmount(query.value(1));
        line.credit = ledgerAmount(query.value(2));
        // A debit of 500 and a credit of 300 leave 200; zero stands in where minus() gives no
        // value.
        line.balance = line.debit.minus(line.credit).value_or(Money());
        // The booking row counts only with its party, as the bill-to party is named.
        line.billToFound = !query.value(3).isNull();
        if (line.billToFound) {
            line.billToName = query.value(3).toString().trimmed();
            line.billToCode = query.value(4).toLongLong();
            line.bookingDate = query.value(5);
        }
        debit = debit.plus(line.debit).value_or(debit);
        credit = credit.plus(line.credit).value_or(credit);
        ledger.lines.rows.append(line);
    }
    // Asked after the loop, so that a failure met while reading is recorded as well as one at the
    // start.
    if (const Outcome ended = query.end(); !ended)
        ledger.lines.fail(ended);
    ledger.total = {debit, credit, debit.minus(credit).value_or(Money())};
    return ledger;
}
