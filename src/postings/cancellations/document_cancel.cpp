#include "postings/cancellations/document_cancel.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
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
    t.fields = {{"DB TO BANK", "lbl_DBBank", ""},
                {"PAYMENT MODE", "lbl_PaymentMode", ""},
                {"INSTRUMENT NO", "lbl_InstrNO", ""},
                {"INSTRUMENT DT", "lbl_InstrDate", ""},
                {"AMOUNT INR /-", "lbl_Amount", " 0.00"},
                {"AMT IN WORDS", "lbl_InWords", ""}};
    t.stampSeparator = " - ";
    t.partyCodeOwnLine = true;
    t.reasonLength = 50;
    return t;
}

QString text(const QSqlQuery &query, const char *column) { return query.value(column).toString().trimmed(); }

Money money(const QVariant &value) { return Money::fromValue(value).value_or(Money()); }

// The stored number as plain text: no decimals for a whole amount.
QString plainNumber(const Money &amount)
{
    QString shown = amount.amountText();
    if (shown.contains('.')) {
        while (shown.endsWith('0'))
            shown.chop(1);
        if (shown.endsWith('.'))
            shown.chop(1);
    }
    return shown;
}

QString dateText(const QVariant &value)
{
    const QDate date = dialect::dateFrom(value);
    return date.isValid() ? BookingDoc_DateText(date) : QString();
}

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
    }
    return {};
}

QStringList valuesFor(CancelKind kind, const QSqlQuery &query)
{
    const Money total = money(query.value("GRAND_TOTAL"));
    switch (kind) {
    case CancelKind::VehicleNote:
        return {text(query, "VEH_BRAND"), QString::number(query.value("VEH_NOS").toLongLong()),
                money(query.value("VEH_RATE")).amountText(), total.amountText()};
    case CancelKind::OtherChargeNote:
        return {text(query, "ACCOUNT_DESC"), QString::number(query.value("OTHRCHRG_QTY").toLongLong()),
                money(query.value("OTHRCHRG_RATE")).amountText(), plainNumber(total)};
    case CancelKind::MoneyReceipt:
        return {text(query, "DB_BANK"),    text(query, "PAY_MODE"),  text(query, "INSTR_NO"),
                dateText(query.value("INSTR_DATE")), total.amountText(), text(query, "AMT_INWORDS")};
    }
    return {};
}

} // namespace

const CancelTraits &cancelTraits(CancelKind kind)
{
    static const CancelTraits vehicle = vehicleTraits();
    static const CancelTraits other = otherChargeTraits();
    static const CancelTraits receipt = receiptTraits();
    switch (kind) {
    case CancelKind::VehicleNote: return vehicle;
    case CancelKind::OtherChargeNote: return other;
    case CancelKind::MoneyReceipt: return receipt;
    }
    return vehicle;
}

ReadResult<CancelShown> Cancel_Read(QSqlDatabase db, CancelKind kind, qint64 number)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, selectFor(kind), {number}); !ran)
        return ReadResult<CancelShown>::failed(ran);
    if (!query.next())
        return ReadResult<CancelShown>::notFound();
    const CancelTraits &traits = cancelTraits(kind);
    CancelShown s;
    s.number = number;
    s.docDate = dateText(query.value("DOC_DATE"));
    s.partyCode = query.value("PARTY_CODE").toLongLong();
    s.partyName = text(query, "PARTY_NAME");
    s.values = valuesFor(kind, query);
    s.amount = money(query.value("GRAND_TOTAL"));
    s.status = text(query, "DOC_STATUS");
    s.created = BookingDoc_Stamp(query.value("CREATED_BY"), query.value("CREATED_ON"), traits.stampSeparator);
    s.cancelled = BookingDoc_Stamp(query.value("CNCL_BY"), query.value("CNCL_ON"), traits.stampSeparator);
    s.reason = text(query, "REASON_CNCL");
    return ReadResult<CancelShown>::found(s);
}

CancelCheck Cancel_Check(CancelKind kind, bool documentShown, const QString &reason)
{
    if (!documentShown)
        return {"PLEASE ENTER DOCUMENT NO PROPERLY ...", "txt_DocNO"};
    if (reason.trimmed().isEmpty())
        return {"MENTION REASON FOR CANCELLATION...", "txt_ReasonCNCL"};
    const int limit = cancelTraits(kind).reasonLength > 0 ? cancelTraits(kind).reasonLength : kReasonColumnLength;
    if (const QString refusal = BookingDoc_TextRefusal(reason, "REASON FOR CANCELLATION", limit); !refusal.isEmpty())
        return {refusal, "txt_ReasonCNCL"};
    return {};
}

QString Cancel_Question(CancelKind kind, const CancelShown &shown)
{
    return QStringList{cancelTraits(kind).question,
                       " DOCUMNT NO : " + QString::number(shown.number),
                       " DOCUMNT DT : " + shown.docDate.trimmed(),
                       " PARTY NAME : " + shown.partyName.trimmed(),
                       " AMOUNT INR : " + shown.amount.amountText(),
                       " ARE YOU SURE WANT TO PROCEED WITH CANCELLATION (Y/N) ?"}
        .join(kLineBreak);
}

Outcome Cancel_Document(QSqlDatabase db, CancelKind kind, qint64 number, const QString &reason, const QString &user)
{
    if (const CancelCheck check = Cancel_Check(kind, number != 0, reason); !check.message.isEmpty())
        return Outcome::failed(check.message);
    return ledger::cancel(db, cancelTraits(kind).code, number, reason.trimmed(), user);
}
