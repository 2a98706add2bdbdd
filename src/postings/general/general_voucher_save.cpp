/*
 * Turns what the form holds into a checked, described and stored pair of ledger rows.
 * Voucher_Check reads the amount and the party, Voucher_Confirmation words the question,
 * Voucher_Save writes the rows that Voucher_Document builds, and Voucher_SuccessText words the
 * report. Nothing after the check tests the entry again, so the document and the save need a
 * CheckedVoucher whose check is ok.
 */
#include "postings/general/general_voucher_save.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "postings/general/general_voucher_party.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_text.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

VoucherCheck refuse(const QString &message, const QString &field) { return {message, field}; }

// Only the verdict Amount passes. Zero and text that is no number leave the switch together and
// share the message below it.
VoucherCheck checkAmount(const PostingAmount &read)
{
    switch (read.verdict) {
    case AmountVerdict::Amount: return {};
    case AmountVerdict::TooLarge: return refuse(Money::tooLargeMessage("AMOUNT"), "txt_Amount");
    case AmountVerdict::Zero:
    case AmountVerdict::NotANumber: break;
    }
    return refuse("CANNOT PROCEED, PLS ENTER AMOUNT PROPERLY ......", "txt_Amount");
}

// Sets name only when the party is found, so a refused voucher keeps an empty partyName. A failed
// read is told apart from an unknown code, which would send the user to correct a code that may be
// right.
VoucherCheck checkParty(QSqlDatabase db, const VoucherEntry &entry, QString *name)
{
    const ReadResult<QString> party = Voucher_PartyName(db, entry.partyCode);
    if (party.isFailed())
        return refuse(party.error(), "txt_PartyCode");
    if (party.isNotFound())
        return refuse("CANNOT PROCEED, PLS ENTER PARTY CODE PROPERLY ......", "txt_PartyCode");
    *name = party.value();
    return {};
}

VoucherCheck checkTypedTexts(const VoucherTwinTraits &traits, const VoucherEntry &entry)
{
    // The instrument date is optional, so a blank box passes, but anything typed must be a real
    // date: 31/02/2024 is refused. Voucher_Document converts the same text later without testing
    // the result.
    if (!Posting_DateBlank(entry.instrumentDate) && !dialect::dateFromDayMonthYear(entry.instrumentDate).isValid())
        return refuse("CANNOT PROCEED, PLS ENTER INSTRUMENT DATE PROPERLY ......", "txt_InstrDate");
    if (const QString refused = characterRefusal(entry.instrumentNo, "INSTRUMENT NO"); !refused.isEmpty())
        return refuse(refused, "txt_InstrNO");
    if (const QString refused = characterRefusal(entry.remarks, "REMARKS"); !refused.isEmpty())
        return refuse(refused, "txt_Remarks");
    if (!traits.collectedBy)
        return {};
    if (const QString refused = characterRefusal(entry.collectedBy, "COLLECTED BY"); !refused.isEmpty())
        return refuse(refused, "txt_CollectedBy");
    return {};
}

// Lines 2 to 10 of the question, which the report after the save repeats.
QStringList summaryLines(const VoucherEntry &entry)
{
    // An amount for which there is no caption leaves the value empty; the line itself stays in the
    // summary.
    const QString words = Posting_WordsCaption(entry.amountText).value_or(QString()).trimmed();
    return {" DOCUMENT DATE : " + Posting_ShortDate(entry.docDate),
            " A/C CODE : " + entry.accountCode.trimmed(),
            " DEPOSITED TO : " + entry.bankName.trimmed(),
            " PAYMENT MODE : " + entry.modeName.trimmed(),
            " INSTRUMENT NO : " + entry.instrumentNo.trimmed(),
            " INSTRUMENT DT : " + entry.instrumentDate.trimmed(),
            " BANK NAME : " + entry.instrumentBankName.trimmed(),
            " AMOUNT : " + entry.amountText.trimmed(),
            " IN WORDS : " + words};
}

QString expenseDescription(const VoucherEntry &e, const QString &partyName, const Money &amount)
{
    return "APCM01 - RS " + amount.amountText() + " PAID TO : " + partyName.trimmed() + " REMRK :" +
           e.remarks.trimmed() + " VIDE " + e.modeName.trimmed() + ", INSTR NO : " + e.instrumentNo.trimmed() +
           ", INSTR DT : " + e.instrumentDate.trimmed() + ", BANK : " + e.instrumentBankName.trimmed() +
           " FOR A/C CODE : " + e.accountCode.trimmed();
}

QString incomeDescription(const VoucherEntry &e, const QString &partyName, const Money &amount)
{
    const QString account = " FOR A/C CODE : " + e.accountDesc.trimmed();
    return "FRDM01 - RS " + amount.amountText() + " FROM : " + partyName.trimmed() + account + " RECEIVED AS : " +
           e.remarks.trimmed() + account + " VIDE MODE : " + e.modeName.trimmed() + ", INSTR NO : " +
           e.instrumentNo.trimmed() + ", INSTR DT : " + e.instrumentDate.trimmed() + ", BANK : " +
           e.instrumentBankName.trimmed();
}

} // namespace

CheckedVoucher Voucher_Check(QSqlDatabase db, const VoucherTwinTraits &traits, const VoucherEntry &entry)
{
    CheckedVoucher checked;
    const PostingAmount read = Posting_ReadAmount(entry.amountText, true);
    checked.amount = read.amount;
    // Each refusal returns at once. The checks that need no database come before the party, so an
    // entry refused for its amount, remarks or account costs no query.
    checked.check = checkAmount(read);
    if (!checked.check.ok())
        return checked;
    if (entry.remarks.trimmed().isEmpty()) {
        checked.check = refuse("CANNOT PROCEED, PLS ENTER REMARKS PROPERLY ......", "txt_Remarks");
        return checked;
    }
    if (entry.accountCode.trimmed().isEmpty()) {
        checked.check = refuse("CANNOT PROCEED, PLEASE SELECT A/C CODE PROPERLY ......", "Cmb_AccCode");
        return checked;
    }
    checked.check = checkParty(db, entry, &checked.partyName);
    if (checked.check.ok())
        checked.check = checkTypedTexts(traits, entry);
    return checked;
}

QString Voucher_Confirmation(const VoucherEntry &entry)
{
    return (QStringList{"YOU ARE ABOUT TO UPDATE RECORDS .... "} + summaryLines(entry) +
            QStringList{" DO WANT TO WANT PROCEED (Y/N) ?"})
        .join(kLineBreak);
}

// Call it after Voucher_Save, which puts the drawn number into the entry; before that a new
// voucher would be reported as number 0.
QString Voucher_SuccessText(const VoucherEntry &entry)
{
    return (QStringList{"UPDATE SUCCESSFULLY COMPLETED  .... ", " DOCUMENT NO : " + QString::number(entry.number)} +
            summaryLines(entry))
        .join(kLineBreak);
}

QString Voucher_Description(const VoucherTwinTraits &traits, const VoucherEntry &entry, const QString &partyName,
                            const Money &amount)
{
    const QString text = traits.twin == VoucherTwin::Expense ? expenseDescription(entry, partyName, amount)
                                                             : incomeDescription(entry, partyName, amount);
    // Trimming comes first, so outer blanks do not use up the limit. Long remarks push out the end
    // of the text: the account code for an expense, the instrument's bank for an income.
    return text.trimmed().left(ledger::kDescriptionLimit);
}

ledger::Document Voucher_Document(const VoucherTwinTraits &traits, const VoucherEntry &entry,
                                  const CheckedVoucher &checked)
{
    const QVariant amount = checked.amount.toValue();
    // These fields go into both rows alike. toLongLong would turn a bad party code into 0, but the
    // check has already refused a code that is no number.
    FieldValues common = {{"DOC_DATE", dialect::toStored(entry.docDate)},
                          {"PARTY_CODE", entry.partyCode.trimmed().toLongLong()},
                          {"DOC_DESC", Voucher_Description(traits, entry, checked.partyName, checked.amount)},
                          {"TO_ACC", entry.accountCode.trimmed()},
                          {"TO_BANKID", entry.bankId},
                          {"PAY_MODEID", entry.modeId},
                          {"BANK_ID", entry.instrumentBankId}};
    // A blank box leaves INSTR_DATE out of the row, so no invalid date is handed to toStored.
    if (!Posting_DateBlank(entry.instrumentDate))
        common.append({"INSTR_DATE", dialect::toStored(dialect::dateFromDayMonthYear(entry.instrumentDate))});
    common += FieldValues{{"INSTR_NO", entry.instrumentNo.trimmed()},
                          {"TOTAL_AMOUNT", amount},
                          {"GRAND_TOTAL", amount},
                          {"AMT_INWORDS", Posting_StoredWords(checked.amount)},
                          {"REMARKS", entry.remarks.trimmed()}};
    if (traits.collectedBy)
        common.append({"COLL_BY", entry.collectedBy.trimmed()});

    // The same amount stands as a credit in one row and a debit in the other, so the pair
    // balances. An expense of 500 puts 500 in CR_AMT under APCM01 and in DB_AMT under APCM02; an
    // income of 500 puts it in DB_AMT under FRDM01 and in CR_AMT under FRDM02.
    ledger::Row first{traits.code, common};
    first.fields.append({traits.firstRowCredit ? "CR_AMT" : "DB_AMT", amount});
    ledger::Row second{traits.partnerCode, common};
    second.fields.append({traits.firstRowCredit ? "DB_AMT" : "CR_AMT", amount});

    ledger::Document doc;
    doc.number = entry.number;
    doc.rows = {first, second};
    // A voucher is never edited: both rows are always added, the unique
    // number keeping a second pair out.
    doc.write = ledger::Write::AddOnly;
    return doc;
}

Outcome Voucher_Save(QSqlDatabase db, const VoucherTwinTraits &traits, VoucherEntry &entry,
                     const CheckedVoucher &checked, const QString &user, const QDateTime &now)
{
    ledger::Document doc = Voucher_Document(traits, entry, checked);
    // With stampsDateOnly a save at 14:35 is stamped 00:00 of the same day.
    const QDateTime stamp = traits.stampsDateOnly ? QDateTime(now.date(), QTime(0, 0)) : now;
    const Outcome saved = ledger::save(db, doc, user, stamp);
    // Copied whatever the outcome, because the number drawn sits in doc, a local that ends with
    // this call.
    entry.number = doc.number;
    return saved;
}
