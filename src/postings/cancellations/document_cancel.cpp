/*
 * Reads, checks, words and carries out the cancellation of a stored document, driven by one set of
 * traits for each kind. Cancel_Read turns the row found by code and number into a CancelShown,
 * Cancel_Question builds the confirmation from it, and Cancel_Document repeats Cancel_Check before
 * it hands over to ledger::cancel. Listed kinds carry their select and column names in the traits;
 * the other five kinds take them from selectFor and valuesFor. In both cases values[i] belongs to
 * fields[i], and the question relies on that pairing.
 */
#include "postings/cancellations/document_cancel.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/booking_documents/doc_text.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

CancelTraits vehicleTraits()
{
    CancelTraits t;
    t.code = "ANCP02";
    t.formName = "frm_CNCL_ANCP02";
    t.caption = "CANCEL ADV NOTE CREDIT POSTING - VEHICLE ( ANCP02 )";
    t.buttonText = "&Cancel ANCP02";
    t.question = " YOU ARE ABOUT TO CANCEL ANCP02 - VEHICLE ...";
    // These fields name no column. Their values come from valuesFor by position, so the order here
    // must stay brand, number, rate, total; moving a line here alone would put a value under the
    // wrong caption.
    t.fields = {{"VEHICLE BRAND", "lbl_VehBrand", ""},
                {"VEHICLE NOS", "lbl_VehNos", " 0"},
                {"VEHICLE RATE", "lbl_VehRate", " 0.00"},
                {"TOTAL AMOUNT /-", "lbl_TotalAmount", " 0.00"}};
    t.stampSeparator = " ";
    t.reasonWithBlank = true;
    return t;
}

CancelTraits otherChargeTraits()
{
    CancelTraits t;
    t.code = "ANCP03";
    t.formName = "frm_CNCL_ANCP03";
    t.caption = "CANCEL ADV NOTE CREDIT POSTING - OTHER ( ANCP03 )";
    t.buttonText = "&Cancel ANCP03";
    t.question = " YOU ARE ABOUT TO CANCEL ANCP03 - OTHR CHARGE ...";
    t.fields = {{"DESCRIPTION", "lbl_Desc", ""},
                {"OTHR CHRG QTY", "lbl_OthrChrg_Qty", " 0"},
                {"OTHR CHRG RATE", "lbl_OthrChrg_Rate", " 0.00"},
                {"OTHR CHRG AMOUNT", "lbl_OthrChrg_Amt", " 0.00"}};
    t.stampSeparator = " - ";
    // The reason keeps the letters as typed. No reasonLength is set, so Cancel_Check falls back to
    // kReasonColumnLength, 500 characters.
    t.reasonUpperCase = false;
    return t;
}

CancelTraits receiptTraits()
{
    CancelTraits t;
    t.code = "FRDB01";
    t.formName = "frm_CNCL_FRDB01";
    t.caption = "CANCEL FUND RECEIVE DEBIT AGAINST CBPT ( FRDB01 )";
    t.buttonText = "&Cancel Record";
    t.question = " YOU ARE ABOUT TO CANCEL FUND RECEIVE DEBIT ...";
    // The same six positions are filled by valuesFor for the receipt, the payment and the refund,
    // since transferTraits copies this list.
    t.fields = {{"DB TO BANK", "lbl_DBBank", ""},
                {"PAYMENT MODE", "lbl_PaymentMode", ""},
                {"INSTRUMENT NO", "lbl_InstrNO", ""},
                {"INSTRUMENT DT", "lbl_InstrDate", ""},
                {"AMOUNT INR /-", "lbl_Amount", " 0.00"},
                {"AMT IN WORDS", "lbl_InWords", ""}};
    t.stampSeparator = " - ";
    t.partyCodeOwnLine = true;
    t.reasonLength = 50;
    // Makes Cancel_Read count the rows under the number, so that the question can name several
    // bookings and their total.
    t.pairsPerBooking = true;
    return t;
}

// The payment to a party and the refund from a party: the receipt's lines,
// the bank being the one paid from or into; no instrument bank.
CancelTraits transferTraits(bool payment)
{
    // Starting from the receipt's traits also takes over the limit of 50 characters, the party
    // code's own line, the button text and the count of bookings. A change to receiptTraits
    // therefore reaches all three forms.
    CancelTraits t = receiptTraits();
    t.code = payment ? "FTCR01" : "FTREF01";
    t.formName = payment ? "frm_CNCL_FTCR01" : "frm_CNCL_FTREF01";
    t.caption = payment ? "CANCEL PAYMENT TO PARTY ( FTCR01 )" : "CANCEL FUND TRANSFER REFUND FROM PARTY ( FTREF01)";
    t.question = payment ? " YOU ARE ABOUT TO CANCEL PAYMENT TO PARTY ..." : " YOU ARE ABOUT TO CANCEL REFUND FROM PARTY ...";
    // Position 0 must remain the bank line of receiptTraits; a field put before it there would get
    // this caption instead.
    t.fields[0].caption = payment ? "CR FROM BANK" : "DB TO BANK";
    return t;
}

// The lines of the general vouchers' and bank postings' forms share these.
void generalFrame(CancelTraits &t)
{
    // Sends Cancel_Read to the traits' own select and to fillListed. This frame has to be applied
    // before a kind sets its own values, because it overwrites whatever stands in the members it
    // assigns.
    t.listed = true;
    t.buttonText = "&Cancel Document";
    t.question = " YOU ARE ABOUT TO CANCEL DOCUMENT ...";
    t.stampSeparator = " ON DATE : ";
    t.reasonLength = 100;
    t.reasonName = "txt_Reason";
    t.notShownText = "PLEASE ENTER DOCUMENT NO PROPERLY .....";
    t.noReasonText = "PLEASE ENTER REASON FOR CANCELLATION ....";
    // Four entries are required, in the order number, date, fourth line, amount: Cancel_Question
    // and amountLines pick them by index.
    t.questionPrefixes = {" DOCUMENT NO : ", " DOCUMENT DT : ", " A/C DESC : ", " AMOUNT : "};
    t.lastLine = " CANCELLATION IS IR-REVERSIBLE WANT TO PROCEED (Y/N) ?";
    t.rereadAtButton = true;
    t.keepTypedReason = true;
}

// A field with an empty column is allowed and shows nothing, because columnText returns before it
// asks the query for a name.
CancelField textField(const QString &caption, const QString &name, const QString &column)
{
    return {caption, name, "", column};
}
CancelField formatted(const QString &caption, const QString &name, const QString &column, CancelFormat format)
{
    // The text for an empty form depends on the format: an amount starts as 0.00 after one blank,
    // a date starts empty.
    return {caption, name, format == CancelFormat::Amount ? " 0.00" : "", column, format};
}
// Derives both columns from one prefix: CNCL gives CNCL_BY for the user and CNCL_ON for the time.
// A prefix fits only if the table has both columns.
CancelField stamp(const QString &caption, const QString &name, const QString &prefix)
{
    return {caption, name, "", prefix + "_BY", CancelFormat::Stamp, prefix + "_ON"};
}
// Has no column, because the stored reason travels in CancelShown::reason. The field still takes a
// place in the list, which sets where the box stands and keeps the values aligned.
CancelField reasonBox(const QString &caption, const QString &name)
{
    return {caption, name, "", "", CancelFormat::Reason};
}

CancelTraits generalVoucherTraits(bool expense)
{
    CancelTraits t;
    generalFrame(t);
    t.code = expense ? "APCM01" : "FRDM01";
    t.formName = expense ? "frm_CNCL_APCM01" : "frm_CNCL_FRDM01";
    t.caption = expense ? "CANCEL AMOUNT PAYMENT CREDIT FOR MISC EXPENSE ( APCM01 )" : "CANCEL FRDM01 DOCUMENTS";
    // MST_BANK is joined twice, for the bank of the posting and for the instrument's bank, so each
    // BANK_NAME needs its own alias to be read by name. Nothing is selected from D; that join only
    // requires the code to be in the master table. Cancel_Read takes the first row by ROW_ID.
    t.select = "SELECT T.*, A.ACCOUNT_DESC, B.BANK_NAME AS DEP_BANK, M.PAY_MODE, I.BANK_NAME AS INSTR_BANKNAME, "
               "P.PARTY_NAME FROM M_TBL_TRANSACTION T "
               "INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB A ON A.DOC_CODE = T.DOC_CODE AND A.ACC_CODE = T.TO_ACC "
               "INNER JOIN MST_DOCUMENTCODES D ON D.DOC_CODE = T.DOC_CODE "
               "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
               "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
               "INNER JOIN MST_BANK I ON I.BANK_ID = T.BANK_ID "
               "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
               "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID";
    // Both names must match the account field below letter for letter. The comparison in
    // Cancel_Question is case-sensitive, and on a mismatch the question would show the party name
    // on its A/C line.
    t.foundWhen = "lbl_AccDESC";
    t.questionField = "lbl_AccDESC";
    CancelField party = textField("PARTY NAME", "lbl_PartyName", "PARTY_NAME");
    party.besideName = "lbl_PartyCode";
    party.besideColumn = "PARTY_CODE";
    t.fields = {formatted("DOCUMENT DATE", "lbl_DocDate", "DOC_DATE", CancelFormat::DateTime),
                party,
                textField("A/C CODE DESC", "lbl_AccDESC", "ACCOUNT_DESC"),
                textField("TO BANK", "lbl_DepBank", "DEP_BANK"),
                textField("PAYMENT MODE", "lbl_PayMode", "PAY_MODE"),
                textField("INSTRUMENT NO", "lbl_InstrNO", "INSTR_NO"),
                formatted("INSTRUMENT DATE", "lbl_InstrDT", "INSTR_DATE", CancelFormat::DateTime),
                textField("BANK NAME", "lbl_Bank", "INSTR_BANKNAME"),
                formatted("AMOUNT INR /-", "lbl_Amount", "GRAND_TOTAL", CancelFormat::Amount),
                textField("AMOUNT IN WORD", "lbl_AmountInWords", "AMT_INWORDS"),
                textField("REMARKS", "lbl_Remarks", "REMARKS")};
    // Only the expense has this line, so every later field stands one place further down than on
    // the income form. Look fields up by name, not by a fixed index.
    if (expense)
        t.fields << textField("COLLECTED BY", "lbl_CollectedBy", "COLL_BY");
    // No column holds the instrument's clearance: its two lines stay empty.
    t.fields << textField("INSTR CLD (Y/N)", "lbl_InstrCL", "") << textField("CLEARANCE DATE", "lbl_InstrCLDT", "")
             << textField("DOCUMNT STATUS ", "lbl_Status", "DOC_STATUS") << stamp("CREATED BY/ ON", "lbl_CreatedBy", "CREATED")
             << stamp("UPDATED BY/ ON", "lbl_UpdatedBy", "UPDATE") << stamp("CNCLD BY/ ON", "lbl_CNCLBy", "CNCL")
             << reasonBox("&REASON", "txt_Reason");
    return t;
}

CancelTraits bankPostingTraits(bool credit)
{
    CancelTraits t;
    generalFrame(t);
    t.code = credit ? "BCAP01" : "BDAP01";
    t.formName = credit ? "frm_CNCL_BCAP01" : "frm_CNCL_BDAP01";
    t.caption = credit ? "CANCEL BANK CREDIT AMOUNT POSTINGS ( BCAP01 )" : "CANCEL BANK DEBIT AMOUNT POSTING ( BDAP01 )";
    t.numberCaption = "DOCUMENT NO";
    // An account is found by document code and account code together, so the same account code can
    // have another description under another document.
    t.select = "SELECT T.*, B.BANK_NAME, A.ACCOUNT_DESC FROM M_TBL_TRANSACTION T "
               "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
               "INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB A ON A.DOC_CODE = T.DOC_CODE AND A.ACC_CODE = T.TO_ACC "
               "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC, T.ROW_ID";
    t.foundWhen = "lbl_AccDesc";
    // Written lbl_AccDesc here but lbl_AccDESC on the voucher forms. No field of this form reads
    // PARTY_NAME, so if the name stopped matching, the fourth line of the question would be blank.
    t.questionField = "lbl_AccDesc";
    t.fields = {formatted("DOCUMENT DATE", "lbl_DocDate", "DOC_DATE", CancelFormat::DateTime),
                textField("A/C DESCRIPTION", "lbl_AccDesc", "ACCOUNT_DESC"),
                textField(credit ? "CREDITED TO BANK" : "DEBITED TO BANK", "lbl_BankName", "BANK_NAME"),
                textField("REMARKS", "lbl_Remarks", "REMARKS"),
                formatted("AMOUNT INR /-", "lbl_Amount", "GRAND_TOTAL", CancelFormat::Amount),
                textField("AMOUNT IN WORD", "lbl_AmtInWords", "AMT_INWORDS"),
                textField("DOCUMNT STATUS", "lbl_Status", "DOC_STATUS"),
                stamp("UPDATE BY", "lbl_UpdBy", "UPDATE"),
                stamp("CANCELLED BY", "lbl_CNCLDBY", "CNCL"),
                reasonBox("&REASON", "txt_Reason")};
    return t;
}

CancelTraits bankTransferTraits()
{
    CancelTraits t;
    generalFrame(t);
    // Rows are read and cancelled under BTCR01; FTCB01 stands only in the form's name and caption.
    t.code = "BTCR01";
    t.formName = "frm_CNCL_FTCB01";
    t.caption = "CANCEL FUND TRANSFER CREDIT FROM BANK ( FTCB01 )";
    t.select = "SELECT T.*, B.BANK_NAME FROM M_TBL_TRANSACTION T INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
               "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID";
    // Replaces the default lbl_PartyName, as this form has no party line that could tell whether a
    // document is shown.
    t.foundWhen = "lbl_DocDate";
    // Has to follow generalFrame, which assigns the whole list and would put the A/C prefix back.
    // The bank name named as questionField is the value that goes with this prefix.
    t.questionPrefixes[2] = " BANK NAME  : ";
    t.questionField = "lbl_BankName";
    t.fields = {formatted("DOCUMENT DATE", "lbl_DocDate", "DOC_DATE", CancelFormat::DateTime),
                textField("CREDIT TO  BANK", "lbl_BankName", "BANK_NAME"),
                textField("DESCRIPTION", "lbl_Description", "REMARKS"),
                formatted("AMOUNT INR /-", "lbl_Amount", "GRAND_TOTAL", CancelFormat::Amount),
                textField("AMT IN WORDS", "lbl_AmtInWords", "AMT_INWORDS"),
                textField("DOCUMNT STATUS", "lbl_Status", "DOC_STATUS"),
                stamp("UPDATE BY / ON", "lbl_UpdBy", "UPDATE"),
                stamp("CNCLD BY / ON", "lbl_CNCLDBY", "CNCL"),
                reasonBox("&REASON", "txt_Reason")};
    return t;
}

// The misc notes and the fund adjustment: read again at the button, too.
void noteFrame(CancelTraits &t)
{
    // The listed layout without the wording of generalFrame: the notes keep the default prefixes,
    // texts and reason box name. They also keep lbl_PartyName as foundWhen, so their fields must
    // include a label of that name.
    t.listed = true;
    t.select = "SELECT T.*, P.PARTY_NAME FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
               "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID";
    t.stampSeparator = " - ";
    t.rereadAtButton = true;
    t.keepTypedReason = true;
}

CancelTraits miscNoteTraits(bool credit)
{
    CancelTraits t;
    noteFrame(t);
    t.code = credit ? "ANCP08" : "ANDP08";
    t.formName = credit ? "frm_CNCL_ANCP08" : "frm_CNCL_ANDP08";
    t.caption = credit ? "ADVICE NOTE CREDIT POSTING - MISC ( ANCP08 )" : "ADVICE NOTE DEBIT POSTING - MISC ( ANDP08 )";
    t.buttonText = credit ? "&Cancel ANCP" : "&Cancel ANDP";
    t.question = credit ? " YOU ARE ABOUT TO CANCEL ANCP08 ..." : " YOU ARE ABOUT TO CANCEL ANDP08 ...";
    t.numberCaption = "DOCUMENT NO";
    t.reasonLength = 50;
    // The party code stands beside the name on the same line. It is filled through besides, not
    // values, and so takes no index of its own.
    CancelField party = textField("PARTY NAME", "lbl_PartyName", "PARTY_NAME");
    party.besideName = "lbl_Code";
    party.besideColumn = "PARTY_CODE";
    t.fields = {formatted("DOCUMENT DATE", "lbl_DocDate", "DOC_DATE", CancelFormat::Date),
                party,
                textField("DESCRIPTION", "lbl_Desc", "DOC_DESC"),
                formatted(credit ? "ANCP AMOUNT" : "ANDP AMOUNT", "lbl_Amount", "GRAND_TOTAL", CancelFormat::Amount),
                textField("DOC STATUS", "lbl_Status", "DOC_STATUS"),
                stamp("CREATED BY - ON", "lbl_CreatedByOn", "CREATED"),
                stamp("CNCL BY - ON", "lbl_CNCLByOn", "CNCL"),
                reasonBox("REASON &CNCL", "txt_ReasonCNCL")};
    return t;
}

CancelTraits fundAdjustmentTraits()
{
    CancelTraits t;
    noteFrame(t);
    t.code = "FAAN01";
    t.formName = "frm_CNCL_FAAN01";
    t.caption = "CANCEL - FUND ADJ ADVICE NOTE ( FAAN01 )";
    t.buttonText = "&Cancel FAAN01";
    t.question = " YOU ARE ABOUT TO CANCEL FUND ADJ ADV ( FAAN01 ) ...";
    t.reasonUpperCase = false;
    t.reasonWithBlank = true;
    // Fields are laid out in this order, so the reason box comes before the two stamps here, while
    // the misc notes have it last. Without a reasonLength the limit is the column's 500
    // characters.
    t.fields = {formatted("DOCUMENT DATE", "lbl_DocDate", "DOC_DATE", CancelFormat::Date),
                textField("PARTY CODE", "lbl_PartyCode", "PARTY_CODE"),
                textField("PARTY NAME", "lbl_PartyName", "PARTY_NAME"),
                textField("CBPT NO", "lbl_CBPTNO", "IN_DOCNO"),
                textField("FUND ADJ TYPE", "lbl_AdjType", "ADJ_TYPE"),
                formatted("ADJ AMOUNT /-", "lbl_Amount", "GRAND_TOTAL", CancelFormat::Amount),
                textField("STATUS", "lbl_Status", "DOC_STATUS"),
                reasonBox("CNCL REASON ", "txt_ReasonCNCL"),
                stamp("CREATED BY - ON", "lbl_CreatedByOn", "CREATED"),
                stamp("CNCL BY - ON", "lbl_CNCLByOn", "CNCL")};
    return t;
}

QString text(const QSqlQuery &query, const char *column) { return query.value(column).toString().trimmed(); }

// A value that Money cannot take becomes a default Money, so one unreadable amount does not stop
// the document from being shown.
Money money(const QVariant &value) { return Money::fromValue(value).value_or(Money()); }

// The stored number as plain text: no decimals for a whole amount.
QString plainNumber(const Money &amount)
{
    QString shown = amount.amountText();
    // Zeros are cut only behind a decimal point; without this test 1200 would shrink to 12. With
    // it, 1250.50 becomes 1250.5.
    if (shown.contains('.')) {
        while (shown.endsWith('0'))
            shown.chop(1);
        // The point is left at the end only when all decimals were zeros: 1250.00 is cut to 1250.
        // and then to 1250.
        if (shown.endsWith('.'))
            shown.chop(1);
    }
    return shown;
}

// A value that gives no valid date, such as an instrument date never filled in, is shown as empty
// text.
QString dateText(const QVariant &value)
{
    const QDate date = dialect::dateFrom(value);
    return date.isValid() ? BookingDoc_DateText(date) : QString();
}

// Gives the read of a kind that is not listed. Each text binds the number alone and holds the
// document code as a literal, while the count of bookings and the cancellation use the code in the
// traits, so the two must agree. The inner joins also decide what is found: a row without its
// party, bank or other joined master gives no result.
QString selectFor(CancelKind kind)
{
    switch (kind) {
    case CancelKind::VehicleNote:
        return "SELECT T.*, P.PARTY_NAME, V.VEH_BRAND FROM M_TBL_TRANSACTION T "
               "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
               "INNER JOIN MST_VEHICLEBRANDTYPE V ON V.VEH_BRANDID = T.VEH_BRANDID "
               "WHERE T.DOC_CODE = 'ANCP02' AND T.DOC_NO = ? ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC";
    case CancelKind::OtherChargeNote:
        return "SELECT T.*, P.PARTY_NAME, H.ACCOUNT_DESC FROM M_TBL_TRANSACTION T "
               "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
               "INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB H ON H.DOC_CODE = T.DOC_CODE AND H.ACC_CODE = T.TO_ACC "
               "WHERE T.DOC_CODE = 'ANCP03' AND T.DOC_NO = ? ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC";
    case CancelKind::MoneyReceipt:
        return "SELECT T.*, P.PARTY_NAME, B.BANK_NAME AS DB_BANK, M.PAY_MODE, I.BANK_NAME AS INSTR_BANK "
               "FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
               "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
               "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
               "INNER JOIN MST_BANK I ON I.BANK_ID = T.BANK_ID "
               "WHERE T.DOC_CODE = 'FRDB01' AND T.DOC_NO = ? ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC, T.ROW_ID";
    case CancelKind::Payment:
        // The receiving or paying bank gets the alias DB_BANK in all three money reads, which lets
        // valuesFor treat them in one case.
        return "SELECT T.*, P.PARTY_NAME, B.BANK_NAME AS DB_BANK, M.PAY_MODE "
               "FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
               "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
               "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
               "WHERE T.DOC_CODE = 'FTCR01' AND T.DOC_NO = ? ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC, T.ROW_ID";
    case CancelKind::Refund:
        return "SELECT T.*, P.PARTY_NAME, B.BANK_NAME AS DB_BANK, M.PAY_MODE "
               "FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
               "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
               "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
               "WHERE T.DOC_CODE = 'FTREF01' AND T.DOC_NO = ? ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC, T.ROW_ID";
    default:  // the listed kinds read by their traits' select
        break;
    }
    return {};
}

// Returns the values in the order of the kind's fields in its traits; a field added there needs
// its value at the same position here. The query must stand on a row.
QStringList valuesFor(CancelKind kind, const QSqlQuery &query)
{
    const Money total = money(query.value("GRAND_TOTAL"));
    switch (kind) {
    case CancelKind::VehicleNote:
        return {text(query, "VEH_BRAND"), QString::number(query.value("VEH_NOS").toLongLong()),
                money(query.value("VEH_RATE")).amountText(), total.amountText()};
    case CancelKind::OtherChargeNote:
        // The total drops its trailing zeros while the rate keeps them: a total of 1250.00 is
        // shown as 1250. The question uses the amount itself and still shows it in full.
        return {text(query, "ACCOUNT_DESC"), QString::number(query.value("OTHRCHRG_QTY").toLongLong()),
                money(query.value("OTHRCHRG_RATE")).amountText(), plainNumber(total)};
    case CancelKind::MoneyReceipt:
    case CancelKind::Payment:
    case CancelKind::Refund:
        return {text(query, "DB_BANK"),    text(query, "PAY_MODE"),  text(query, "INSTR_NO"),
                dateText(query.value("INSTR_DATE")), total.amountText(), text(query, "AMT_INWORDS")};
    default:  // the listed kinds fill their values from their fields
        break;
    }
    return {};
}

QString columnText(const QSqlQuery &query, const QString &column)
{
    return column.isEmpty() ? QString() : query.value(column).toString().trimmed();
}

// Returns a text for every format, empty for the reason, so that fillListed adds exactly one value
// for each field.
QString listedValue(const QSqlQuery &query, const CancelField &field, const QString &stampSeparator)
{
    const QVariant value = field.column.isEmpty() ? QVariant() : query.value(field.column);
    switch (field.format) {
    case CancelFormat::Text: return columnText(query, field.column);
    case CancelFormat::Amount: return money(value).amountText();
    case CancelFormat::Date: return dateText(value);
    case CancelFormat::DateTime: return dateTimeText(value);
    // For a stamp the field's column holds the user and onColumn the time. The separator comes
    // from the traits, for example ON DATE on the general forms.
    case CancelFormat::Stamp: return BookingDoc_Stamp(value, query.value(field.onColumn), stampSeparator);
    case CancelFormat::Reason: return {};
    }
    return {};
}

// Every row of the code under the number: one per booking's pair.
Outcome readBookingPairs(QSqlDatabase db, const QString &code, qint64 number, CancelShown &s)
{
    // Only the document's own code is read, so the counterpart rows, such as FRCR01 for a receipt,
    // do not double the count. Rows count whatever their status.
    const ReadResult<QList<Money>> amounts =
        sql::readList(db, "SELECT GRAND_TOTAL FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?",
                      {code, number}, [](const QSqlQuery &row) { return money(row.value(0)); });
    if (amounts.isFailed())
        return amounts.outcome();
    s.bookings = int(amounts->size());
    // Cancel_Read has already put the first row's amount into the total. Without this reset,
    // bookings of 100 and 250 would add up to 450 instead of 350.
    s.total = Money();
    for (const Money &amount : amounts.value())
        s.total = s.total.plus(amount).value_or(s.total);
    return Outcome::done();
}

// The amount line of the question; a number holding several bookings' pairs
// names how many and their total, since all of them are cancelled.
QStringList amountLines(const CancelTraits &traits, const CancelShown &shown)
{
    const QString &prefix = traits.questionPrefixes[3];
    // Kinds that do not count their bookings keep the default of 1 and always take this branch.
    if (shown.bookings <= 1)
        return {prefix + shown.amount.amountText()};
    // The prefix begins with a blank, so it can follow TOTAL directly: three bookings give NO OF
    // CBPT : 3 and then TOTAL AMOUNT INR : with the sum.
    return {QString(" NO OF CBPT : %1").arg(shown.bookings), " TOTAL" + prefix + shown.total.amountText()};
}

void fillListed(const CancelTraits &traits, const QSqlQuery &query, CancelShown &s)
{
    for (const CancelField &field : traits.fields) {
        // Both lists grow by one entry for each field, even when the text is empty. That keeps the
        // index of a value equal to the index of its field.
        s.values << listedValue(query, field, traits.stampSeparator);
        s.besides << columnText(query, field.besideColumn);
        // The date and the party name for the question are picked from the fields just filled, the
        // date by label name and the party by column. The question thus shows the date in the
        // field's own format, with the time where that is DateTime.
        if (field.name == "lbl_DocDate")
            s.docDate = s.values.last();
        if (field.column == "PARTY_NAME")
            s.partyName = s.values.last();
    }
}

} // namespace

// The first call builds the traits of all kinds; later calls return the same objects, so a
// reference stays valid until the program ends. A new kind needs its static and its case here, its
// entry in the form registry and, if it is not listed, its cases in selectFor and valuesFor.
const CancelTraits &cancelTraits(CancelKind kind)
{
    static const CancelTraits vehicle = vehicleTraits();
    static const CancelTraits other = otherChargeTraits();
    static const CancelTraits receipt = receiptTraits();
    static const CancelTraits expense = generalVoucherTraits(true);
    static const CancelTraits income = generalVoucherTraits(false);
    static const CancelTraits bankCredit = bankPostingTraits(true);
    static const CancelTraits bankDebit = bankPostingTraits(false);
    static const CancelTraits transfer = bankTransferTraits();
    static const CancelTraits creditNote = miscNoteTraits(true);
    static const CancelTraits debitNote = miscNoteTraits(false);
    static const CancelTraits adjustment = fundAdjustmentTraits();
    static const CancelTraits payment = transferTraits(true);
    static const CancelTraits refund = transferTraits(false);
    switch (kind) {
    case CancelKind::VehicleNote: return vehicle;
    case CancelKind::OtherChargeNote: return other;
    case CancelKind::MoneyReceipt: return receipt;
    case CancelKind::Expense: return expense;
    case CancelKind::Income: return income;
    case CancelKind::BankCredit: return bankCredit;
    case CancelKind::BankDebit: return bankDebit;
    case CancelKind::BankTransfer: return transfer;
    case CancelKind::MiscCreditNote: return creditNote;
    case CancelKind::MiscDebitNote: return debitNote;
    case CancelKind::FundAdjustment: return adjustment;
    case CancelKind::Payment: return payment;
    case CancelKind::Refund: return refund;
    }
    return vehicle;
}

ReadResult<CancelShown> Cancel_Read(QSqlDatabase db, CancelKind kind, qint64 number)
{
    const CancelTraits &traits = cancelTraits(kind);
    sql::Query query(db);
    // A listed select has two placeholders, code and number in that order, while the others have
    // only the number. The count of bound values must follow the text that is run.
    const Outcome ran = traits.listed ? query.run(traits.select, {traits.code, number})
                                      : query.run(selectFor(kind), {number});
    if (!ran)
        return ReadResult<CancelShown>::failed(ran);
    if (!query.next())
        return sql::missingRow<CancelShown>(query.row());
    CancelShown s;
    s.number = number;
    // Listed kinds end here. Their stamps are already among the values, so created and cancelled
    // stay empty, and with bookings left at 1 the question never uses the total.
    if (traits.listed) {
        fillListed(traits, query, s);
        s.partyCode = query.value("PARTY_CODE").toLongLong();
        s.amount = money(query.value("GRAND_TOTAL"));
        s.status = text(query, "DOC_STATUS");
        s.reason = text(query, "REASON_CNCL");
        return ReadResult<CancelShown>::found(s);
    }
    s.docDate = dateText(query.value("DOC_DATE"));
    s.partyCode = query.value("PARTY_CODE").toLongLong();
    s.partyName = text(query, "PARTY_NAME");
    s.values = valuesFor(kind, query);
    s.amount = money(query.value("GRAND_TOTAL"));
    s.status = text(query, "DOC_STATUS");
    s.created = BookingDoc_Stamp(query.value("CREATED_BY"), query.value("CREATED_ON"), traits.stampSeparator);
    s.cancelled = BookingDoc_Stamp(query.value("CNCL_BY"), query.value("CNCL_ON"), traits.stampSeparator);
    s.reason = text(query, "REASON_CNCL");
    // Covers the vehicle and other-charge notes, whose bookings are not counted; for the money
    // kinds readBookingPairs replaces it.
    s.total = s.amount;
    // All columns must be read before this line, since a finished query gives no more values. It
    // releases the result before the second query runs on the same connection.
    query.finish();
    // If the count fails, the whole read fails. Otherwise the question would name one booking
    // while the cancellation marks every pair under the number.
    if (traits.pairsPerBooking)
        if (const Outcome pairs = readBookingPairs(db, traits.code, number, s); !pairs)
            return ReadResult<CancelShown>::failed(pairs);
    return ReadResult<CancelShown>::found(s);
}

// The first refusal wins: the missing document, then the empty reason, then its length or
// characters. A reason of blanks alone counts as empty. The second member names the input the
// refusal is about.
CancelCheck Cancel_Check(CancelKind kind, bool documentShown, const QString &reason)
{
    const CancelTraits &traits = cancelTraits(kind);
    if (!documentShown)
        return {traits.notShownText, "txt_DocNO"};
    if (reason.trimmed().isEmpty())
        return {traits.noReasonText, traits.reasonName};
    // The limit is 50 for receipts, payments, refunds and misc notes, 100 for the general forms,
    // and 500 where the traits leave it at 0.
    const int limit = traits.reasonLength > 0 ? traits.reasonLength : kReasonColumnLength;
    // The message needs the caption without its access key and spare blanks: REASON &CNCL becomes
    // REASON CNCL.
    const QString caption = Cancel_ReasonCaption(kind).remove(QLatin1Char('&')).simplified();
    if (const QString refusal = BookingDoc_TextRefusal(reason, caption, limit); !refusal.isEmpty())
        return {refusal, traits.reasonName};
    return {};
}

QString Cancel_ReasonCaption(CancelKind kind)
{
    const CancelTraits &traits = cancelTraits(kind);
    if (traits.listed) {
        for (const CancelField &field : traits.fields)
            if (field.format == CancelFormat::Reason)
                return field.caption;
        return "REASON";
    }
    // The five kinds that are not listed have no Reason field, so their caption depends on the
    // layout: the three money forms share one, the two notes the other.
    const bool moneyLayout =
        kind == CancelKind::MoneyReceipt || kind == CancelKind::Payment || kind == CancelKind::Refund;
    return moneyLayout ? "REASON FOR CNCL" : "REASON CNCL";
}

// Builds six lines, or seven when several bookings stand under the number: the opening, number,
// date, fourth line, one or two amount lines and the closing question.
QString Cancel_Question(CancelKind kind, const CancelShown &shown)
{
    const CancelTraits &traits = cancelTraits(kind);
    QString fourth = shown.partyName;
    // The fourth line is the party name unless the traits name a field; an expense, for example,
    // shows its account description. The second bound keeps the loop inside values when they are
    // fewer than the fields, as in a CancelShown that was never filled.
    for (int i = 0; i < traits.fields.size() && i < shown.values.size(); ++i)
        if (!traits.questionField.isEmpty() && traits.fields[i].name == traits.questionField)
            fourth = shown.values[i];
    const QStringList &prefix = traits.questionPrefixes;
    return (QStringList{traits.question, prefix[0] + QString::number(shown.number), prefix[1] + shown.docDate.trimmed(),
                        prefix[2] + fourth.trimmed()} +
            amountLines(traits, shown) + QStringList{traits.lastLine})
        .join(kLineBreak);
}

Outcome Cancel_Document(QSqlDatabase db, CancelKind kind, qint64 number, const QString &reason, const QString &user)
{
    // The check runs again here, so a caller that skipped it is still refused before anything is
    // written. Number 0, the default in CancelShown, stands for no document shown.
    if (const CancelCheck check = Cancel_Check(kind, number != 0, reason); !check.message.isEmpty())
        return Outcome::failed(check.message);
    // Only the kind's own code is passed on; marking the counterpart rows rests with
    // ledger::cancel. The reason is stored without blanks at its ends.
    return ledger::cancel(db, cancelTraits(kind).code, number, reason.trimmed(), user);
}
