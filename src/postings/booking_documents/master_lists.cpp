/*
 * Serves the master lists by two reads: the names to choose from, and the code behind a chosen
 * name. Both take their statement from one switch over the list, so a list's two queries stand
 * side by side. Failures and absences travel back in the ReadResult.
 */
#include "postings/booking_documents/master_lists.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

struct ListSql {
    QString names;  // the list, in its order
    QString code;   // the code of one name, bound once
};

// Fixed statements: nothing in them comes from input but the bound name.
ListSql listSql(MasterList list)
{
    // When rows share a name, ORDER BY puts the first in BANK_ID order on top, and Master_Code
    // reads just that row.
    const QString bankCode = "SELECT BANK_ID FROM MST_BANK WHERE UPPER(LTRIM(RTRIM(BANK_NAME))) = ? ORDER BY BANK_ID";
    const QString modeCode = "SELECT MODE_ID FROM MST_PAYMODE WHERE UPPER(LTRIM(RTRIM(PAY_MODE))) = ? ORDER BY MODE_ID";
    switch (list) {
    case MasterList::VehicleBrands:
        return {"SELECT VEH_BRAND FROM MST_VEHICLEBRANDTYPE ORDER BY VEH_BRAND",
                "SELECT VEH_BRANDID FROM MST_VEHICLEBRANDTYPE WHERE UPPER(LTRIM(RTRIM(VEH_BRAND))) = ? "
                "ORDER BY VEH_BRANDID"};
    case MasterList::OtherChargeHeads:
        return {"SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = 'ANCP03' ORDER BY ACCOUNT_DESC",
                "SELECT ACC_CODE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = 'ANCP03' AND "
                "UPPER(LTRIM(RTRIM(ACCOUNT_DESC))) = ? ORDER BY ACC_CODE"};
    case MasterList::DepositBanks:
        return {"SELECT BANK_NAME FROM MST_BANK WHERE LTRIM(RTRIM(BANK_NAME)) <> '.' ORDER BY BANK_NAME", bankCode};
    case MasterList::InstrumentBanks:
        return {"SELECT BANK_NAME FROM MST_BANK ORDER BY BANK_NAME", bankCode};
    case MasterList::PaymentBanks:
        return {"SELECT BANK_NAME FROM MST_BANK WHERE BANK_ID <> 0 ORDER BY BANK_NAME", bankCode};
    case MasterList::PayModesByName:
        return {"SELECT PAY_MODE FROM MST_PAYMODE ORDER BY PAY_MODE", modeCode};
    case MasterList::PayModesByCode:
        return {"SELECT PAY_MODE FROM MST_PAYMODE ORDER BY MODE_ID", modeCode};
    }
    // Reached only for a value outside the enumerators; both statements are then empty.
    return {};
}

} // namespace

ReadResult<QStringList> Master_Names(QSqlDatabase db, MasterList list)
{
    return sql::readTexts(db, listSql(list).names);
}

ReadResult<QString> Master_Code(QSqlDatabase db, MasterList list, const QString &name)
{
    // Must mirror the UPPER(LTRIM(RTRIM(...))) of the statements: a name typed as " Cash " is
    // compared as "CASH" on both sides.
    const QString wanted = name.trimmed().toUpper();
    // A blank name is not found without a query, even if a master row has a blank name.
    if (wanted.isEmpty())
        return ReadResult<QString>::notFound();
    sql::Query query(db);
    if (const Outcome ran = query.run(listSql(list).code, {wanted}); !ran)
        return ReadResult<QString>::failed(ran);
    if (!query.next())
        return sql::missingRow<QString>(query.row());
    return ReadResult<QString>::found(query.value(0).toString().trimmed());
}
