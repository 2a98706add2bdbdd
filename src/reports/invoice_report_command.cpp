#include "reports/invoice_report_command.h"
#include "app/money.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// The five inner joins: invoice, party, party's state, booking, lead.
QString headerCommand(InvoicePrint which)
{
    const QString partyName = which == InvoicePrint::Tax ? "A.PARTY_ALIASNAME" : "B.PARTY_ALIASNAME";
    return "SELECT A.DOC_NO, A.DOC_DATE, A.IN_DOCNO AS CBPT_NO, " + partyName +
           " AS PARTY_NAME, B.GSTIN_NO, B.PARTY_ADDRESS, C.STATE_NAME, C.STATE_CODE2, D.TOURIST_NAME, A.SAC_CODE, "
           "A.TOTAL_AMOUNT, A.DISC_AMT, A.TAXIBLE_AMT, A.CGST_AMT, A.SGST_AMT, A.IGST_AMT, A.GRAND_TOTAL, "
           "A.AMT_INWORDS, A.GST_INVNO, A.BOOKED_BY, E.FILENO, A.GST_DESC FROM M_TBL_TRANSACTION A "
           "INNER JOIN M_TBL_PARTY B ON B.PARTY_CODE = A.PARTY_CODE "
           "INNER JOIN M_TBL_CSP_STATE C ON C.STATE_CODE = B.STATE_CODE "
           "INNER JOIN M_TBL_TRANSACTION D ON D.DOC_CODE = A.IN_DOCCODE AND D.DOC_NO = A.IN_DOCNO "
           "INNER JOIN M_TBL_TRANSACTION E ON E.DOC_CODE = 'BLFC01' AND E.DOC_NO = A.LEAD_NO "
           "WHERE A.DOC_CODE = ? AND A.DOC_NO = ? ORDER BY A.ROW_ID, D.ROW_ID, E.ROW_ID";
}

QString codeOf(InvoicePrint which) { return which == InvoicePrint::Tax ? "INV001" : "INV006"; }
QString linesCodeOf(InvoicePrint which) { return which == InvoicePrint::Tax ? "INV002" : "INV007"; }

QString text(const QSqlQuery &q, const char *column) { return q.value(column).toString().trimmed(); }

QString amount(const QSqlQuery &q, const char *column)
{
    const std::optional<Money> value = Money::fromValue(q.value(column));
    return value ? value->amountText() : text(q, column);
}

PrintedInvoice headerFrom(const QSqlQuery &q)
{
    PrintedInvoice p;
    p.docNo = text(q, "DOC_NO");
    p.docDate = DateText::workstation().dateTime(q.value("DOC_DATE"));
    p.bookingNo = text(q, "CBPT_NO");
    p.partyName = text(q, "PARTY_NAME");
    p.gstin = text(q, "GSTIN_NO");
    p.address = text(q, "PARTY_ADDRESS");
    p.stateName = text(q, "STATE_NAME");
    p.stateCode = text(q, "STATE_CODE2");
    p.touristName = text(q, "TOURIST_NAME");
    p.sacCode = text(q, "SAC_CODE");
    p.gstInvoiceNo = text(q, "GST_INVNO");
    p.bookedBy = text(q, "BOOKED_BY");
    p.fileNo = text(q, "FILENO");
    p.gstDescription = text(q, "GST_DESC");
    p.words = text(q, "AMT_INWORDS");
    p.total = amount(q, "TOTAL_AMOUNT");
    p.discount = amount(q, "DISC_AMT");
    p.taxable = amount(q, "TAXIBLE_AMT");
    p.cgst = amount(q, "CGST_AMT");
    p.sgst = amount(q, "SGST_AMT");
    p.igst = amount(q, "IGST_AMT");
    p.grand = amount(q, "GRAND_TOTAL");
    return p;
}

} // namespace

PrintedInvoiceRead readPrintedInvoice(QSqlDatabase db, InvoicePrint which, qint64 number)
{
    PrintedInvoiceRead read;
    QSqlQuery header(db);
    read.outcome = sql::run(header, headerCommand(which), {codeOf(which), number});
    if (!read.outcome)
        return read;
    if (!header.next()) {
        read.outcome = sql::fetchEnd(header);
        return read;
    }
    PrintedInvoice invoice = headerFrom(header);

    QSqlQuery lines(db);
    read.outcome = sql::run(lines,
                            "SELECT INV_DETSLNO, DOC_DESC, INV_RATE, INV_QTY, INV_AMT FROM M_TBL_TRANSACTION "
                            "WHERE DOC_CODE = ? AND IN_DOCCODE = ? AND IN_DOCNO = ? ORDER BY INV_DETSLNO, ROW_ID",
                            {linesCodeOf(which), codeOf(which), number});
    if (!read.outcome)
        return read;
    while (lines.next())
        invoice.lines.append({text(lines, "INV_DETSLNO"), text(lines, "DOC_DESC"), amount(lines, "INV_RATE"),
                              text(lines, "INV_QTY"), amount(lines, "INV_AMT")});
    if (read.outcome = sql::fetchEnd(lines); !read.outcome)
        return read;
    read.invoices.append(invoice);
    return read;
}
