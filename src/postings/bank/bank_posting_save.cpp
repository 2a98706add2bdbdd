/*
 * Turns a filled-in bank posting into one ledger row and reads that row back for display.
 * BankPosting_Check has to run first, because the Money it parses, not the typed text, is what
 * BankPosting_Document stores. The form then asks with the confirmation text, saves, and reports
 * with the success text, which needs the number the save wrote into the entry. The twin's traits
 * supply code, amount column, wording and description limit, so debit and credit share one path.
 */
#include "postings/bank/bank_posting_save.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_text.h"
#include <QSqlQuery>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kRule = QStringLiteral(" ------------------------------ ");

} // namespace

CheckedBankPosting BankPosting_Check(const BankPostingEntry &entry)
{
    CheckedBankPosting checked;
    // Returns at once, so when description and amount are both blank the user hears of the
    // description first, and checked.amount keeps its default.
    if (entry.remarks.trimmed().isEmpty()) {
        checked.check = {"CANNOT PROCEED, PLEASE ENTER DESCRIPTION ....", "txt_Remarks"};
        return checked;
    }
    // False here but true in Transfer_Check: a posting of 0.00 goes through, while a transfer that
    // comes to 0 in whole rupees is refused.
    const PostingAmount read = Posting_ReadAmount(entry.amountText, false);
    // Copied before the verdict is looked at, so the amount may be used only once check.ok()
    // holds.
    checked.amount = read.amount;
    if (read.verdict == AmountVerdict::TooLarge)
        checked.check = {Money::tooLargeMessage("AMOUNT"), "txt_Amount"};
    else if (read.verdict != AmountVerdict::Amount)
        checked.check = {"CANNOT PROCEED, PLEASE AMOUNT ....", "txt_Amount"};
    else if (const QString refused = characterRefusal(entry.remarks, "DESCRIPTION"); !refused.isEmpty())
        checked.check = {refused, "txt_Remarks"};
    return checked;
}

QString BankPosting_Confirmation(const BankPostingEntry &entry)
{
    return QStringList{"YOU ARE ABOUT TO POST AMOUNT .... ",
                       kRule,
                       " A/C DESC : " + entry.accountDesc.trimmed(),
                       " BANK NAME : " + entry.bankName.trimmed(),
                       " AMOUNT INR /- : " + entry.amountText.trimmed(),
                       " WANT TO PROCEED (Y/N) ?"}
        .join(kLineBreak);
}

// Call it after BankPosting_Save, which fills entry.number. The amount shown is the text as typed,
// not the stored Money.
QString BankPosting_SuccessText(const BankPostingEntry &entry)
{
    return QStringList{"POSTING OF AMOUNT SUCCESSFULLY DONE .... ",
                       kRule,
                       " DOCUMNT NO : " + QString::number(entry.number),
                       " DOCUMNT DT : " + Posting_ShortDate(entry.docDate),
                       " A/C DESC : " + entry.accountDesc.trimmed(),
                       " BANK NAME : " + entry.bankName.trimmed(),
                       " AMOUNT INR /- : " + entry.amountText.trimmed()}
        .join(kLineBreak);
}

QString BankPosting_Description(const BankTwinTraits &traits, const BankPostingEntry &entry, const Money &amount)
{
    // For the debit twin this gives "BDAP01 - RS ", the amount, " DEBITED TO BANK : " and the
    // bank's name, then account and remarks. The remarks come last, so they are the first to lose
    // characters to the cut.
    const QString text = traits.code + " - RS " + amount.amountText() + traits.bankWords + entry.bankName.trimmed() +
                         ", FOR A/C CODE : " + entry.accountDesc.trimmed() + ", REMARKS : " + entry.remarks.trimmed();
    // The cut can leave a space at the end: if character 500 of a debit text is a space, left(500)
    // keeps it and the last trim leaves 499 characters or fewer.
    return text.trimmed().left(traits.descriptionLimit).trimmed();
}

ledger::Document BankPosting_Document(const BankTwinTraits &traits, const BankPostingEntry &entry,
                                      const CheckedBankPosting &checked, const QDate &today)
{
    // One value feeds TOTAL_AMOUNT, GRAND_TOTAL and the twin's own amount column, so the three
    // cannot disagree. The column of the other side is not named in the row at all.
    const QVariant amount = checked.amount.toValue();
    ledger::Row row{traits.code,
                    {{"CREATED_ON", dialect::toStored(today)},
                     {"DOC_DATE", dialect::toStored(entry.docDate)},
                     {"DOC_DESC", BankPosting_Description(traits, entry, checked.amount)},
                     {"TO_ACC", entry.accountCode.trimmed()},
                     {"TO_BANKID", entry.bankId},
                     {"TOTAL_AMOUNT", amount},
                     {"GRAND_TOTAL", amount},
                     {"AMT_INWORDS", Posting_StoredWords(checked.amount)},
                     {traits.amountColumn, amount},
                     {"REMARKS", entry.remarks.trimmed()}}};
    ledger::Document doc;
    doc.number = entry.number;
    doc.rows = {row};
    doc.write = ledger::Write::FindOrAdd;
    return doc;
}

Outcome BankPosting_Save(QSqlDatabase db, const BankTwinTraits &traits, BankPostingEntry &entry,
                         const CheckedBankPosting &checked, const QString &user, const QDateTime &now)
{
    ledger::Document doc = BankPosting_Document(traits, entry, checked, now.date());
    const Outcome saved = ledger::save(db, doc, user, now);
    // ledger::save works on the local document, so a number it drew would be lost without this
    // copy. It is made whatever the outcome, which lets a retry use the same number.
    entry.number = doc.number;
    return saved;
}

ReadResult<StoredBankPosting> BankPosting_Read(QSqlDatabase db, const BankTwinTraits &traits, qint64 number)
{
    sql::Query query(db);
    // Only the first row is fetched, so the order by ROW_ID decides which one is shown if several
    // share a code and number.
    const Outcome ran = query.run("SELECT T.DOC_NO, T.DOC_DATE, T.TO_ACC, B.BANK_NAME, T.AMT_INWORDS, T.GRAND_TOTAL, "
                                 "T.REMARKS, T.DOC_STATUS, T.UPDATE_BY, T.UPDATE_ON FROM M_TBL_TRANSACTION T "
                                 "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
                                 "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID",
                                 {traits.code, number});
    if (!ran)
        return ReadResult<StoredBankPosting>::failed(ran);
    if (!query.next())
        return sql::missingRow<StoredBankPosting>(query.row());
    StoredBankPosting p;
    p.number = query.value("DOC_NO").toLongLong();
    p.docDate = dialect::dateFrom(query.value("DOC_DATE"));
    p.accountCode = query.value("TO_ACC").toString().trimmed();
    p.bankName = query.value("BANK_NAME").toString().trimmed();
    p.words = query.value("AMT_INWORDS").toString().trimmed();
    const std::optional<Money> amount = Money::fromValue(query.value("GRAND_TOTAL"));
    // A total that Money cannot read is shown as the column's raw text instead of leaving the
    // amount blank.
    p.amount = amount ? amount->amountText() : query.value("GRAND_TOTAL").toString();
    p.remarks = query.value("REMARKS").toString().trimmed();
    p.status = query.value("DOC_STATUS").toString().trimmed();
    p.updated = Posting_Stamp(query.value("UPDATE_BY"), query.value("UPDATE_ON"));
    return ReadResult<StoredBankPosting>::found(p);
}
