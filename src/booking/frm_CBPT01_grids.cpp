// The booking form's grids: the quotation's lines and the accounts view.
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "booking/booking_accounts.h"
#include "booking/booking_accounts_grids.h"
#include "booking/framed_grid_view.h"
#include "booking/frm_CBPT01.h"
#include <QHeaderView>
#include <QLabel>

namespace {

// Column 0 keeps its own alignment: the loop starts at 1, as the fill loops below do. It reads
// columnCount(), so the grid must already have its layout; on a grid with one column or none it
// does nothing.
void alignLeftBottom(VbGrid *grid)
{
    for (int col = 1; col < grid->columnCount(); ++col)
        grid->setColumnAlignment(col, Qt::AlignLeft | Qt::AlignBottom);
}

// A line's row follows its remarks wrapped at the remarks column's width in
// the grid's font, with a little room; a fixed height without remarks.
VbRowHeights remarksHeights(int remarksColumn)
{
    // The second length is the height of a row that has no remarks. Both lengths are kept in twips
    // and turned into pixels here, because the grid measures its rows in pixels.
    return {remarksColumn, true, twipsToPixels(booking_grids::kRemarksPaddingTwips),
            twipsToPixels(booking_grids::kPlainRowTwips)};
}

} // namespace

// Puts a grid into its empty state: captions and widths first, then the placeholder texts in row
// 1, then the alignment, which needs the columns to exist. Entry 0 of emptyRow is skipped, and an
// emptyRow of one entry or none writes no text.
void frm_CBPT01::layOut(VbGrid *grid, const GridLayout &layout)
{
    grid->setLayout(layout.captions, layout.widths, 1);
    for (int col = 1; col < layout.emptyRow.size(); ++col)
        grid->setTextMatrix(1, col, layout.emptyRow[col]);
    alignLeftBottom(grid);
}

// One row per line from row 1, its height from its remarks, a blank row
// added after each.
GridLayout frm_CBPT01::quotationLayout(GridLayout layout, int remarksColumn) const
{
    // The sales desk loses the remarks column here and the matching cell in fillLines; the two
    // must go together, or captions and cells would drift apart. With the remarks in column 5, for
    // example, both caption 6 and cell 6 move to 5.
    return isSales() ? booking_grids::withoutColumn(std::move(layout), remarksColumn) : layout;
}

// Expects a grid that layOut has just emptied, since it clears nothing itself. A failed read is
// reported, and a failed or not-found read leaves the empty row as it stands.
void frm_CBPT01::fillLines(VbGrid *grid, const ReadResult<booking_grids::LineRows> &lines, int remarksColumn)
{
    if (lines.isFailed()) {
        showFailure(lines.error());
        return;
    }
    if (!lines.isFound())
        return;
    // The layout already provides row 1, so the first line goes there and a row is added only
    // after a line is written. Three lines fill rows 1, 2 and 3 and leave row 4 blank.
    int row = 1;
    for (const booking_grids::LineRow &line : lines.value()) {
        // The sales desk's grids show no remarks: every row keeps one height.
        const QStringList cells = isSales() ? booking_grids::withoutCell(line.cells, remarksColumn) : line.cells;
        // The null text for the sales desk selects the plain height. It also makes the width
        // passed above it unimportant there: with the remarks taken out, remarksColumn points at
        // the column that followed them.
        grid->setRowHeight(row, rowHeightOfText(remarksHeights(remarksColumn), grid->font(),
                                                grid->columnWidth(remarksColumn),
                                                isSales() ? QString() : line.remarks,
                                                grid->verticalHeader()->defaultSectionSize()));
        // Stops at the shorter of the cells and the grid's columns. A null cell is skipped, so in
        // row 1 the layout's placeholder text survives; an empty cell that is not null is written
        // and replaces it.
        for (int col = 1; col < cells.size() && col < grid->columnCount(); ++col)
            if (!cells[col].isNull())
                grid->setTextMatrix(row, col, cells[col]);
        row = grid->addRow();
    }
    alignLeftBottom(grid);
}

// ---- the quotation's lines --------------------------------------------------------

void frm_CBPT01::LoadEmptyGridHotel()
{
    // The hotel grid has a remarks column number of its own; the vehicle and other charge grids
    // share kLineRemarksColumn. Each number must be the same here and in the matching fill,
    // because both remove or measure that column.
    layOut(m_gridHotel, quotationLayout(booking_grids::hotelLayout(), booking_grids::kHotelRemarksColumn));
}
void frm_CBPT01::Load_EmptyGridVeh()
{
    layOut(m_gridVeh, quotationLayout(booking_grids::vehicleLayout(), booking_grids::kLineRemarksColumn));
}
void frm_CBPT01::Load_EmptyOthrCost()
{
    layOut(m_gridOthr, quotationLayout(booking_grids::otherChargeLayout(), booking_grids::kLineRemarksColumn));
}
// The summary has no remarks column to drop, so both desks get the same layout.
void frm_CBPT01::Load_EmptyGridSummary() { layOut(m_gridSumm, booking_grids::summaryLayout()); }

// Empties the grid before looking for a quotation, so a form without one shows the blank layout
// and not the previous quotation's lines. The vehicle and other charge loaders follow the same
// steps.
void frm_CBPT01::Load_HotelGrid()
{
    LoadEmptyGridHotel();
    if (!m_quotation)
        return;
    BusyCursor busy;
    fillLines(m_gridHotel, booking_grids::hotelLines(m_context.db, m_quotation->number),
              booking_grids::kHotelRemarksColumn);
}

void frm_CBPT01::Load_GridVeh()
{
    Load_EmptyGridVeh();
    if (!m_quotation)
        return;
    BusyCursor busy;
    fillLines(m_gridVeh, booking_grids::vehicleLines(m_context.db, m_quotation->number),
              booking_grids::kLineRemarksColumn);
}

void frm_CBPT01::Load_GridOthrCost()
{
    Load_EmptyOthrCost();
    if (!m_quotation)
        return;
    BusyCursor busy;
    fillLines(m_gridOthr, booking_grids::otherChargeLines(m_context.db, m_quotation->number),
              booking_grids::kLineRemarksColumn);
}

// The texts start with a space, as the values set by Load_GridSummary do, so the figures do not
// shift when they are filled. The markup is a text and not an amount, so it is cleared and not set
// to zero.
void frm_CBPT01::resetQuotationFigures()
{
    for (QLabel *label : {m_qtTotal, m_qtCommPer, m_qtCommAmt, m_qtTaxPer, m_qtTaxAmt, m_qtGrandTotal})
        label->setText(" 0.00");
    m_qtMarkup->clear();
}

// The totals by kind of line; the seven figures show the header's values only
// for a quotation that has lines.
void frm_CBPT01::Load_GridSummary()
{
    Load_EmptyGridSummary();
    resetQuotationFigures();
    if (!m_quotation)
        return;
    // Declared outside the block so that the result outlives the busy cursor, which ends with the
    // block, before a failure is shown.
    ReadResult<GridRows> rows = ReadResult<GridRows>::notFound();
    {
        BusyCursor busy;
        rows = booking_grids::summaryRows(m_context.db, m_quotation->number);
    }
    if (rows.isFailed()) {
        showFailure(rows.error());
        return;
    }
    if (rows.value().isEmpty())
        return;
    int row = 1;
    for (const QStringList &cells : rows.value()) {
        // Unlike fillLines, this writes null cells too, so the placeholder text in row 1 is
        // replaced by whatever the query gave.
        for (int col = 1; col < cells.size() && col < m_gridSumm->columnCount(); ++col)
            m_gridSumm->setTextMatrix(row, col, cells[col]);
        row = m_gridSumm->addRow();
    }
    alignLeftBottom(m_gridSumm);
    // The figures come from the quotation's header and are not added up from the rows above.
    const BookingQuotation &q = *m_quotation;
    m_qtTotal->setText(" " + q.total.amountText());
    m_qtMarkup->setText(" " + q.markupOn);
    m_qtCommPer->setText(" " + storedNumberText(q.commPer));
    m_qtCommAmt->setText(" " + q.commAmount.amountText());
    m_qtTaxPer->setText(" " + storedNumberText(q.taxPer));
    m_qtTaxAmt->setText(" " + q.taxAmount.amountText());
    m_qtGrandTotal->setText(" " + q.grandTotal.amountText());
}

// ---- the accounts view ------------------------------------------------------------
// Every list is laid out empty first, so that rows never stay from an earlier
// booking; a read that fails is shown and leaves its grid empty.

void frm_CBPT01::Load_EmptyFRGrid() { showFramed(m_frGrid, booking_accounts::moneyReceiptLayout()); }
void frm_CBPT01::Load_EmptyGridFAAN() { showFramed(m_gridFaan, booking_accounts::fundAdjustmentLayout()); }
void frm_CBPT01::Load_EmptyGridOutStanding()
{
    showFramed(m_gridOutstanding, booking_accounts::outstandingLayout());
}
// Payments and refunds share one layout; a change to paymentLayout alters both grids.
void frm_CBPT01::Load_EmptyFTGrid() { showFramed(m_ftGrid, booking_accounts::paymentLayout()); }
void frm_CBPT01::Load_EmptyRFGrid() { showFramed(m_rfGrid, booking_accounts::paymentLayout()); }

void frm_CBPT01::Load_Empty_GridOutstanding_Summ()
{
    // One row of figures, no running number.
    layOut(m_gridOutstandingSumm, booking_accounts::outstandingSummaryLayout());
}

// The sum is reset together with its grid because showList touches the label only when there are
// rows. Without this an earlier booking's sum would stay beside an empty grid. The vehicle and
// other charge notes work the same way.
void frm_CBPT01::Load_EmptyANCPHotel()
{
    m_hotelAncpSum->setText(" 0.00");
    showFramed(m_gridAncpHotel, booking_accounts::hotelNoteLayout());
}

void frm_CBPT01::Load_EmptyANCPVehicle()
{
    m_vehAncpSum->setText(" 0.00");
    showFramed(m_gridAncpVeh, booking_accounts::vehicleNoteLayout());
}

void frm_CBPT01::Load_EmptyANCPOthrChrg()
{
    m_othrAncpSum->setText(" 0.00");
    showFramed(m_gridAncpOthr, booking_accounts::otherChargeNoteLayout());
}

// Takes the flag and the text apart from the result, so that one method serves reads of different
// value types. True means only that the read did not fail: a not-found result passes too, and
// callers must still test isFound() before using the value.
bool frm_CBPT01::readShown(bool failed, const QString &error)
{
    if (!failed)
        return true;
    showFailure(error);
    return false;
}

// Changes the grid only when there are rows, so the caller must have emptied it first. The order
// of the tests matters: the rows are looked at only once the read is known to have found
// something.
void frm_CBPT01::showRows(VbGrid *grid, const GridLayout &layout, const ReadResult<GridRows> &rows)
{
    if (readShown(rows.isFailed(), rows.error()) && rows.isFound() && !rows->isEmpty())
        showFramed(grid, layout, rows.value());
}

// Like showRows, with a total beside the grid. The label is written only when there are rows, so
// the caller sets its zero text beforehand. The caption is put directly before the amount and must
// bring its own space.
void frm_CBPT01::showList(VbGrid *grid, const GridLayout &layout,
                          const ReadResult<booking_accounts::DocumentList> &list, QLabel *total,
                          const QString &totalCaption)
{
    if (!readShown(list.isFailed(), list.error()) || !list.isFound() || list->rows.isEmpty())
        return;
    showFramed(grid, layout, list->rows);
    total->setText(totalCaption + list->total.amountText());
}

// Without a saved booking, m_docNo at 0 or below, no query runs and the label shows a default
// Money.
void frm_CBPT01::Show_CBPTBalance()
{
    Money figure;
    if (m_docNo > 0) {
        // Without its code list neither the balance nor the outstanding
        // amounts are known: none is shown.
        if (!m_ldopCodes.read(m_context, this)) {
            m_balance->setText("BALANCE AMOUNT : ");
            return;
        }
        ReadResult<Money> read = ReadResult<Money>::notFound();
        {
            BusyCursor busy;
            read = booking_accounts::balance(m_context.db, m_ldopCodes.codes(), m_docNo, m_storedParty);
        }
        if (readShown(read.isFailed(), read.error()) && read.isFound())
            figure = read.value();
    }
    m_balance->setText("BALANCE AMOUNT : " + figure.amountText());
}

void frm_CBPT01::fillMoneyReceipts()
{
    Load_EmptyFRGrid();
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    showRows(m_frGrid, booking_accounts::moneyReceiptLayout(), booking_accounts::moneyReceipts(m_context.db, m_docNo));
}

void frm_CBPT01::fillPayments()
{
    Load_EmptyFTGrid();
    m_totalFtcr->setText("TOTAL AMOUNT : 0.00");
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    showList(m_ftGrid, booking_accounts::paymentLayout(), booking_accounts::payments(m_context.db, m_docNo),
             m_totalFtcr, "TOTAL AMOUNT : ");
}

void frm_CBPT01::fillRefunds()
{
    Load_EmptyRFGrid();
    m_totalFtrf->setText("TOTAL AMOUNT : 0.00");
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    showList(m_rfGrid, booking_accounts::paymentLayout(), booking_accounts::refunds(m_context.db, m_docNo),
             m_totalFtrf, "TOTAL AMOUNT : ");
}

// The documents' saves reload their grid with the balance and the outstanding amounts.
void frm_CBPT01::Load_FRGrid()
{
    // Emptied before the balance and outstanding reads, which may report failures, so the old rows
    // are already gone by then.
    Load_EmptyFRGrid();
    // This must come before Load_Outstanding: it reads the code list into m_ldopCodes, and
    // Load_Outstanding only tests whether that list is there. The payments and refunds loaders
    // keep the same order.
    Show_CBPTBalance();
    Load_Outstanding();
    fillMoneyReceipts();
}

void frm_CBPT01::Load_FTGrid()
{
    Load_EmptyFTGrid();
    Show_CBPTBalance();
    Load_Outstanding();
    fillPayments();
}

void frm_CBPT01::Load_RFGrid()
{
    Load_EmptyRFGrid();
    Show_CBPTBalance();
    Load_Outstanding();
    fillRefunds();
}

void frm_CBPT01::Load_ANCPHotel()
{
    Load_EmptyANCPHotel();
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    // The caption is a single space, so the label shows the bare sum in the same form as its "
    // 0.00" when empty.
    showList(m_gridAncpHotel, booking_accounts::hotelNoteLayout(), booking_accounts::hotelNotes(m_context.db, m_docNo),
             m_hotelAncpSum, " ");
}

void frm_CBPT01::Load_ANCPVehicle()
{
    Load_EmptyANCPVehicle();
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    showList(m_gridAncpVeh, booking_accounts::vehicleNoteLayout(),
             booking_accounts::vehicleNotes(m_context.db, m_docNo), m_vehAncpSum, " ");
}

void frm_CBPT01::Load_ANCPOthrChrg()
{
    Load_EmptyANCPOthrChrg();
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    showList(m_gridAncpOthr, booking_accounts::otherChargeNoteLayout(),
             booking_accounts::otherChargeNotes(m_context.db, m_docNo), m_othrAncpSum, " ");
}

// There is no total beside this grid, so showRows is enough.
void frm_CBPT01::Load_GridFAAN()
{
    Load_EmptyGridFAAN();
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    showRows(m_gridFaan, booking_accounts::fundAdjustmentLayout(),
             booking_accounts::fundAdjustments(m_context.db, m_docNo));
}

void frm_CBPT01::Load_Outstanding()
{
    if (!m_gridOutstanding)  // the sales desk shows no outstanding amounts
        return;
    Load_EmptyGridOutStanding();
    Load_Empty_GridOutstanding_Summ();
    if (m_docNo <= 0)
        return;
    // Does not read the code list itself. Without one the party rows stay empty, while the summary
    // below is still loaded.
    if (m_ldopCodes.codes().outcome) {
        BusyCursor busy;
        showRows(m_gridOutstanding, booking_accounts::outstandingLayout(),
                 booking_accounts::outstanding(m_context.db, m_ldopCodes.codes(), m_docNo));
    }
    // The summary is its own query: it stands whether or not a party row was found.
    Load_GridOutstanding_Summ();
}

// Does not test m_docNo; Load_Outstanding calls it only after finding it above 0. It lays the grid
// out again, so a failed or not-found read leaves the empty row.
void frm_CBPT01::Load_GridOutstanding_Summ()
{
    if (!m_gridOutstandingSumm)
        return;
    Load_Empty_GridOutstanding_Summ();
    ReadResult<booking_accounts::ReceivedPaid> read = ReadResult<booking_accounts::ReceivedPaid>::notFound();
    {
        BusyCursor busy;
        read = booking_accounts::receivedPaid(m_context.db, m_docNo);
    }
    if (!readShown(read.isFailed(), read.error()) || !read.isFound())
        return;
    // Row 1 holds the only figures. The third column is worked out from the other two by balance()
    // and not read separately.
    m_gridOutstandingSumm->setTextMatrix(1, 1, read->received.amountText());
    m_gridOutstandingSumm->setTextMatrix(1, 2, read->paid.amountText());
    m_gridOutstandingSumm->setTextMatrix(1, 3, read->balance().amountText());
}
