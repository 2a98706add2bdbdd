/*
 * Turns dates, typed codes and amounts into the forms the ledger reads share, and looks up the
 * name behind a party or consultant code.
 */
#include "queries/ledger_common.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/read_result.h"

LedgerPeriod ledgerPeriod(const QDate &from, const QDate &to)
{
    return {dialect::toStored(from), ledgerAsAt(to)};
}

QString ledgerAsAt(const QDate &to) { return dialect::endOfDay(to); }

std::optional<qint64> ledgerCode(const QString &typed) { return wholeNumber(typed.trimmed()); }

Money ledgerAmount(const QVariant &value) { return Money::fromValue(value).value_or(Money()).amount(); }

// The scale is divided by 100 first, in whole numbers, so it must be a multiple of 100 for a paisa
// to keep its worth.
Money ledgerPaise(qint64 paise) { return Money::fromUnits(paise * (Money::kScale / 100)).value_or(Money()); }

QString ledgerSumSql(const QString &column)
{
    // The inner COALESCE counts a null amount as 0; the outer one covers SUM giving null over no
    // rows.
    return QString("COALESCE(ROUND(SUM(COALESCE(%1, 0)), 2), 0)").arg(column);
}

namespace {

ReadResult<QString> nameOf(QSqlDatabase db, const QString &statement, const QString &typedCode)
{
    const std::optional<qint64> code = ledgerCode(typedCode);
    // Text that is no whole number ends here as not found, without a query.
    if (!code)
        return ReadResult<QString>::notFound();
    return readLedgerRow(db, statement, {*code}, [](const RowCursor &rows) { return ledgerText(rows, 0); });
}

} // namespace

ReadResult<QString> Ledger_PartyName(QSqlDatabase db, const QString &typedCode)
{
    return nameOf(db, "SELECT PARTY_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = ?", typedCode);
}

ReadResult<QString> Ledger_ConsultantName(QSqlDatabase db, const QString &typedCode)
{
    return nameOf(db, "SELECT CONSULTANT_NAME FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = ?", typedCode);
}
