/*
 * Reads one invoice by number in two steps, the header with its joined party, state, booking and
 * lead, then the invoice's lines, and returns them as printable texts. The kind of invoice picks
 * the document codes and the source of the buyer's name. The invoice joins the result only after
 * the lines have been read to their end without failure, so a failed read leaves the list empty.
 */
#include "reports/invoice_report_command.h"
#include "app/query_cells.h"
#include "app/money.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// The five inner joins: invoice, party, party's state, booking, lead.
QString headerCommand(InvoicePrint which)
{
    const QString partyName = which == InvoicePrint::Tax ? "A.PARTY_ALIASNAME" : "B.PARTY_ALIASNAME";
    // headerFrom looks the columns up by name, so the aliases CBPT_NO, PARTY_NAME and MASTER_NAME
    // must match there. PARTY_NAME carries the chosen alias column; the party's own name comes as
    // MASTER_NAME.
    return "SELECT A.DOC_NO, A.DOC_DATE, A.IN_DOCNO AS CBPT_NO, " + partyName +
           " AS PARTY_NAME, B.PARTY_NAME AS MASTER_NAME, B.GSTIN_NO, B.PARTY_ADDRESS, C.STATE_NAME, C.STATE_CODE2, "
           "D.TOURIST_NAME, A.SAC_CODE, "
           "A.TOTAL_AMOUNT, A.DISC_AMT, A.TAXIBLE_AMT, A.CGST_AMT, A.SGST_AMT, A.IGST_AMT, A.GRAND_TOTAL, "
           "A.AMT_INWORDS, A.GST_INVNO, A.BOOKED_BY, E.FILENO, A.GST_DESC FROM M_TBL_TRANSACTION A "
           "INNER JOIN M_TBL_PARTY B ON B.PARTY_CODE = A.PARTY_CODE "
           "INNER JOIN M_TBL_CSP_STATE C ON C.STATE_CODE = B.STATE_CODE "
           "INNER JOIN M_TBL_TRANSACTION D ON D.DOC_CODE = A.IN_DOCCODE AND D.DOC_NO = A.IN_DOCNO "
           "INNER JOIN M_TBL_TRANSACTION E ON E.DOC_CODE = 'BLFC01' AND E.DOC_NO = A.LEAD_NO "
           "WHERE A.DOC_CODE = ? AND A.DOC_NO = ? ORDER BY A.ROW_ID, D.ROW_ID, E.ROW_ID";
}

QString codeOf(InvoicePrint which) { return which == InvoicePrint::Tax ? "INV001" : "INV006"; }
// Lines have a document code of their own and point back to the header through IN_DOCCODE and
// IN_DOCNO: for tax invoice 42 the header is INV001 number 42, and its lines are the INV002 rows
// with IN_DOCCODE INV001 and IN_DOCNO 42.
QString linesCodeOf(InvoicePrint which) { return which == InvoicePrint::Tax ? "INV002" : "INV007"; }

PrintedInvoice headerFrom(const QSqlQuery &q)
{
    PrintedInvoice p;
    p.docNo = cellText(q, "DOC_NO");
    p.docDate = DateText::workstation().dateTime(q.value("DOC_DATE"));
    p.bookingNo = cellText(q, "CBPT_NO");
    // The buyer is always named: a blank alias gives way to the party's name.
    p.partyName = cellText(q, "PARTY_NAME");
    if (p.partyName.isEmpty())
        p.partyName = cellText(q, "MASTER_NAME");
    p.gstin = cellText(q, "GSTIN_NO");
    p.address = cellText(q, "PARTY_ADDRESS");
    p.stateName = cellText(q, "STATE_NAME");
    p.stateCode = cellText(q, "STATE_CODE2");
    p.touristName = cellText(q, "TOURIST_NAME");
    p.sacCode = cellText(q, "SAC_CODE");
    p.gstInvoiceNo = cellText(q, "GST_INVNO");
    p.bookedBy = cellText(q, "BOOKED_BY");
    p.fileNo = cellText(q, "FILENO");
    p.gstDescription = cellText(q, "GST_DESC");
    // The amount in words is taken as stored, not worked out from the grand total.
    p.words = cellText(q, "AMT_INWORDS");
    p.total = cellAmount(q, "TOTAL_AMOUNT");
    p.discount = cellAmount(q, "DISC_AMT");
    p.taxable = cellAmount(q, "TAXIBLE_AMT");
    p.cgst = cellAmount(q, "CGST_AMT");
    p.sgst = cellAmount(q, "SGST_AMT");
    p.igst = cellAmount(q, "IGST_AMT");
    p.grand = cellAmount(q, "GRAND_TOTAL");
    return p;
}

} // namespace

PrintedInvoiceRead readPrintedInvoice(QSqlDatabase db, InvoicePrint which, qint64 number)
{
    PrintedInvoiceRead read;
    sql::Query header(db);
    read.outcome = header.run(headerCommand(which), {codeOf(which), number});
    if (!read.outcome)
        return read;
    // No row can mean an unknown number, a missing joined record or a failed read; end() supplies
    // the outcome, and the list stays empty in each case.
    if (!header.next()) {
        read.outcome = header.end();
        return read;
    }
    PrintedInvoice invoice = headerFrom(header);

    sql::Query lines(db);
    read.outcome = lines.run("SELECT INV_DETSLNO, DOC_DESC, INV_RATE, INV_QTY, INV_AMT FROM M_TBL_TRANSACTION "
                            "WHERE DOC_CODE = ? AND IN_DOCCODE = ? AND IN_DOCNO = ? ORDER BY INV_DETSLNO, ROW_ID",
                            {linesCodeOf(which), codeOf(which), number});
    if (!read.outcome)
        return read;
    while (lines.next())
        invoice.lines.append({cellText(lines, "INV_DETSLNO"), cellText(lines, "DOC_DESC"), cellAmount(lines, "INV_RATE"),
                              cellText(lines, "INV_QTY"), cellAmount(lines, "INV_AMT")});
    if (read.outcome = lines.end(); !read.outcome)
        return read;
    read.invoices.append(invoice);
    return read;
}
