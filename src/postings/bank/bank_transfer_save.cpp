/*
 * Turns a fund transfer between two banks into a pair of ledger rows that are saved as one
 * document. Transfer_Check comes first and yields the parsed amount that both rows carry; the
 * caller shows the confirmation before Transfer_Save and the success text after it, since only
 * then is the number known. Transfer_Document puts the shared fields in both rows and adds
 * account, bank and amount side to each.
 */
#include "postings/bank/bank_transfer_save.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_text.h"

namespace {

const QString kTransferLineBreak = QStringLiteral("\r\n");
// The same 1000 is registered for both rows by transfer() in bank_posting_kinds.cpp, so a change
// to one needs the other looked at too.
constexpr int kDescriptionLimit = 1000;

} // namespace

CheckedTransfer Transfer_Check(const TransferEntry &entry)
{
    CheckedTransfer checked;
    // Compares ids, not names, and returns before the amount is parsed: 7 and 7 are refused, and
    // so are 0 and 0. On this path checked.amount keeps its default.
    if (entry.fromBankId == entry.toBankId) {
        checked.check = {"FUND TRANSFER CANNOT BE DONE WITH SAME BANK ....", QString()};
        return checked;
    }
    // True asks for the whole-rupee reading: 0.50 goes to the even rupee 0 and is refused as no
    // proper amount. The tests below form one chain, so only the first refusal is reported.
    const PostingAmount read = Posting_ReadAmount(entry.amountText, true);
    checked.amount = read.amount;
    if (read.verdict == AmountVerdict::TooLarge)
        checked.check = {Money::tooLargeMessage("AMOUNT"), "txt_Amount"};
    else if (read.verdict != AmountVerdict::Amount)
        checked.check = {"CANNOT PROCEED, PLS ENTER AMOUNT PROPERLY ......", "txt_Amount"};
    else if (entry.instrumentNo.trimmed().isEmpty())
        checked.check = {"CANNOT PROCEED, PLS ENTER INTRUMENT NO .......", "txt_InstrNO"};
    else if (const QString number = characterRefusal(entry.instrumentNo, "INSTRUMENT NO"); !number.isEmpty())
        checked.check = {number, "txt_InstrNO"};
    else if (const QString remarks = characterRefusal(entry.remarks, "REMARKS"); !remarks.isEmpty())
        checked.check = {remarks, "txt_Remarks"};
    return checked;
}

QString Transfer_Confirmation(const TransferEntry &entry)
{
    return QStringList{" YOU ARE ABOUT TO TRANSFER FUND ....",
                       QString(33, QLatin1Char('-')),
                       " DOCUMNT DT : " + Posting_ShortDate(entry.docDate),
                       " FROM BANK :" + entry.fromBankName.trimmed(),
                       " TO BANK :" + entry.toBankName.trimmed(),
                       " AMOUNT INR /- :" + entry.amountText.trimmed(),
                       " DO YOU WANT TO PROCEED (Y/N) ?"}
        .join(kTransferLineBreak);
}

QString Transfer_SuccessText(const TransferEntry &entry)
{
    // The account and bank named here are those of the side the money leaves; the receiving bank
    // appears only in the confirmation and the description.
    return QStringList{"BANK TRANSFER SUCCESSFULLY DONE .... ",
                       " " + QString(30, QLatin1Char('-')) + " ",
                       " DOCUMNT NO : " + QString::number(entry.number),
                       " DOCUMNT DT : " + Posting_ShortDate(entry.docDate),
                       " A/C DESC : " + entry.fromAccountDesc.trimmed(),
                       " BANK NAME : " + entry.fromBankName.trimmed(),
                       " AMOUNT INR /- : " + entry.amountText.trimmed()}
        .join(kTransferLineBreak);
}

QString Transfer_Description(const TransferEntry &entry, const Money &amount)
{
    const QString text = "FUND TRANSFER OF RS " + amount.amountText() + " FROM BANK : " +
                         entry.fromBankName.trimmed() + " TO BANK : " + entry.toBankName.trimmed();
    return text.trimmed().left(kDescriptionLimit);
}

ledger::Document Transfer_Document(const TransferEntry &entry, const CheckedTransfer &checked)
{
    // Both rows take their totals and their side's amount from this one value, so the pair
    // balances.
    const QVariant amount = checked.amount.toValue();
    const QString date = dialect::toStored(entry.docDate);
    // The ledger adds IN_DOCCODE and IN_DOCNO, each row naming the other.
    const FieldValues common = {{"DOC_DATE", date},
                                {"IN_DOCDATE", date},
                                {"DOC_DESC", Transfer_Description(entry, checked.amount)},
                                {"PAY_MODEID", entry.modeId},
                                {"INSTR_NO", entry.instrumentNo.trimmed()},
                                {"TOTAL_AMOUNT", amount},
                                {"GRAND_TOTAL", amount},
                                {"AMT_INWORDS", Posting_StoredWords(checked.amount)},
                                {"REMARKS", entry.remarks.trimmed()}};
    // Each row starts as a copy of the common fields. A transfer of 5000 puts 5000 in CR_AMT of
    // the BTCR01 row and 5000 in DB_AMT of the BTDB01 row, while both carry 5000 as TOTAL_AMOUNT
    // and GRAND_TOTAL.
    ledger::Row from{"BTCR01", common};
    from.fields += FieldValues{{"TO_ACC", entry.fromAccount.trimmed()}, {"TO_BANKID", entry.fromBankId}, {"CR_AMT", amount}};
    ledger::Row to{"BTDB01", common};
    to.fields += FieldValues{{"TO_ACC", entry.toAccount.trimmed()}, {"TO_BANKID", entry.toBankId}, {"DB_AMT", amount}};

    ledger::Document doc;
    doc.number = entry.number;
    // The leaving side goes first, in line with the kind's registration, where BTCR01 is the code
    // and BTDB01 the paired code.
    doc.rows = {from, to};
    doc.write = ledger::Write::FindOrAdd;
    return doc;
}

Outcome Transfer_Save(QSqlDatabase db, TransferEntry &entry, const CheckedTransfer &checked, const QString &user,
                      const QDateTime &now)
{
    ledger::Document doc = Transfer_Document(entry, checked);
    const Outcome saved = ledger::save(db, doc, user, now);
    // Copied back on failure as well, so the caller's next attempt passes the number already drawn
    // instead of 0.
    entry.number = doc.number;
    return saved;
}
