/*
 * Maintains the account heads that belong to a document code and tells whether a head is already
 * used by documents. Codes and descriptions are trimmed on the way in and out, so look-ups, checks
 * and stored values agree. save runs check itself, but save and remove consult neither
 * isReadOnlyCode nor usage: a caller has to ask those first.
 */
#include "admin/account_heads.h"
#include "admin/admin_columns.h"
#include "db/schema.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace account_heads {

namespace {
// The one document code for which usage also searches the quotation lines.
const QString kQuotationCharges = "QFOC01";
}

bool isReadOnlyCode(const QString &docCode)
{
    static const QStringList codes{"ESSLP01", "LIDB01", "LRCR01", "LRCR02"};
    return codes.contains(docCode.trimmed());
}

// A failed query gives an empty list, which the caller cannot tell from an empty table.
QStringList documentCodes(QSqlDatabase db)
{
    QStringList codes;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query, "SELECT DOC_CODE FROM MST_DOCUMENTCODES ORDER BY DOC_CODE"))
        return codes;
    while (query.next())
        codes << query.value(0).toString().trimmed();
    return codes;
}

QString documentDescription(QSqlDatabase db, const QString &docCode)
{
    return sql::scalar(db, "SELECT DOC_DESCRIPTION FROM MST_DOCUMENTCODES WHERE DOC_CODE = ?", {docCode.trimmed()})
        .toString()
        .trimmed();
}

QList<Head> headsOf(QSqlDatabase db, const QString &docCode)
{
    QList<Head> heads;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query,
                  "SELECT DOC_CODE, ACC_CODE, ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? "
                  "ORDER BY ACC_CODE",
                  {docCode.trimmed()}))
        return heads;
    while (query.next())
        heads << Head{query.value(0).toString().trimmed(), query.value(1).toString().trimmed(),
                      query.value(2).toString().trimmed()};
    return heads;
}

// Judges the trimmed values, the same ones save writes, and stops at the first refusal. Blank
// tests for both boxes come before either column test, so a blank description is reported ahead of
// an overlong code.
FieldCheck check(const Head &head)
{
    if (head.accCode.trimmed().isEmpty())
        return {"SORRY ACCOUNT CODE CANNOT BE BLANK....", "txt_AccCode"};
    if (head.description.trimmed().isEmpty())
        return {"SORRY ACCOUNT DESCRIPTION CANNOT BE BLANK....", "txt_AccDesc"};
    if (FieldCheck code = checkText(head.accCode.trimmed(), admin_columns::accountCode(), "ACCOUNT CODE", "txt_AccCode");
        !code.ok())
        return code;
    return checkText(head.description.trimmed(), admin_columns::accountDescription(), "ACCOUNT DESCRIPTION",
                     "txt_AccDesc");
}

Outcome save(QSqlDatabase db, const Head &head)
{
    if (const FieldCheck refused = check(head); !refused.ok())
        return Outcome::failed(refused.message);
    const QVariantList key{head.docCode.trimmed(), head.accCode.trimmed()};
    Outcome read;
    const QVariant found = sql::scalar(
        db, "SELECT 1 FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? AND ACC_CODE = ?", key, &read);
    // A failed look-up must end here: taken for "no such head", it would lead on to the INSERT.
    if (!read)
        return read;
    // The SELECT yields 1 when the pair exists and an invalid value when it does not, which
    // decides between UPDATE and INSERT. The UPDATE binds the description first, because its SET
    // comes before the key.
    if (found.isValid())
        return sql::run(db, "UPDATE M_TBL_DOCUMENTACCOUNT_COMB SET ACCOUNT_DESC = ? WHERE DOC_CODE = ? AND ACC_CODE = ?",
                        {head.description.trimmed(), key[0], key[1]});
    return sql::run(db, "INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES (?, ?, ?)",
                    {key[0], key[1], head.description.trimmed()});
}

// Each early return leaves `checked` false, so inUse == false means "free" only together with
// checked == true.
Usage usage(QSqlDatabase db, const QString &docCode, const QString &accCode)
{
    Usage result;
    Outcome read;
    const QVariant posted = sql::scalar(db,
                                        "SELECT 1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND TO_ACC = ? "
                                        "AND DOC_STATUS IN ('APPRV', 'NC')",
                                        {docCode.trimmed(), accCode.trimmed()}, &read);
    if (!read)
        return result;
    result.inUse = posted.isValid();
    // The second look-up runs only if the ledger found nothing. Asking for the table first
    // matters: a query on an absent table would fail and leave the whole answer unchecked.
    if (!result.inUse && docCode.trimmed() == kQuotationCharges && tableExists(db, "M_TBL_QUOTATION")) {
        const QVariant quoted = sql::scalar(db, "SELECT 1 FROM M_TBL_QUOTATION WHERE OTHRCHRG_CODE = ?",
                                            {accCode.trimmed()}, &read);
        if (!read)
            return result;
        result.inUse = quoted.isValid();
    }
    result.checked = true;
    return result;
}

Outcome remove(QSqlDatabase db, const QString &docCode, const QString &accCode)
{
    return sql::run(db, "DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? AND ACC_CODE = ?",
                    {docCode.trimmed(), accCode.trimmed()});
}

} // namespace account_heads
