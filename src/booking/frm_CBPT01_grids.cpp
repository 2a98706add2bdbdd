// The booking form's grids: the quotation's lines and the accounts view.
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "booking/booking_accounts_grids.h"
#include "booking/frm_CBPT01.h"
#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr int kTwipsPerPixel = 15;

void alignLeftBottom(VbGrid *grid)
{
    for (int col = 1; col < grid->columnCount(); ++col)
        grid->setColumnAlignment(col, Qt::AlignLeft | Qt::AlignBottom);
}

// The height of a line's row: its remarks wrapped at the width of the
// remarks column in the grid's font, and a little room; a fixed height
// without remarks.
int rowHeightPixels(const VbGrid *grid, int remarksColumn, const QString &remarks)
{
    if (remarks.isEmpty())
        return booking_grids::kPlainRowTwips / kTwipsPerPixel;
    const int width = grid->columnWidth(remarksColumn);
    const QRect wrapped =
        QFontMetrics(grid->font()).boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, remarks);
    return (wrapped.height() * kTwipsPerPixel + booking_grids::kRemarksPaddingTwips) / kTwipsPerPixel;
}

} // namespace

void frm_CBPT01::layOut(VbGrid *grid, const GridLayout &layout)
{
    grid->setLayout(layout.captions, layout.widths, 1);
    for (int col = 1; col < layout.emptyRow.size(); ++col)
        grid->setTextMatrix(1, col, layout.emptyRow[col]);
    alignLeftBottom(grid);
}

// One row per line from row 1, its height from its remarks, a blank row
// added after each.
void frm_CBPT01::fillLines(VbGrid *grid, const ReadResult<booking_grids::LineRows> &lines, int remarksColumn)
{
    if (lines.isFailed()) {
        showFailure(lines.error());
        return;
    }
    if (!lines.isFound())
        return;
    int row = 1;
    for (const booking_grids::LineRow &line : lines.value()) {
        grid->setRowHeight(row, rowHeightPixels(grid, remarksColumn, line.remarks));
        for (int col = 1; col < line.cells.size() && col < grid->columnCount(); ++col)
            if (!line.cells[col].isNull())
                grid->setTextMatrix(row, col, line.cells[col]);
        row = grid->addRow();
    }
    alignLeftBottom(grid);
}

// ---- the quotation's lines --------------------------------------------------------

void frm_CBPT01::LoadEmptyGridHotel() { layOut(m_gridHotel, booking_grids::hotelLayout()); }
void frm_CBPT01::Load_EmptyGridVeh() { layOut(m_gridVeh, booking_grids::vehicleLayout()); }
void frm_CBPT01::Load_EmptyOthrCost() { layOut(m_gridOthr, booking_grids::otherChargeLayout()); }
void frm_CBPT01::Load_EmptyGridSummary() { layOut(m_gridSumm, booking_grids::summaryLayout()); }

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
        for (int col = 1; col < cells.size() && col < m_gridSumm->columnCount(); ++col)
            m_gridSumm->setTextMatrix(row, col, cells[col]);
        row = m_gridSumm->addRow();
    }
    alignLeftBottom(m_gridSumm);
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
// Each grid is laid out empty here; its rows come with the documents that
// write them (receipts, advice notes, payments, refunds, adjustments).

void frm_CBPT01::Load_EmptyFRGrid() { layOut(m_frGrid, booking_accounts::moneyReceiptLayout()); }
void frm_CBPT01::Load_EmptyGridFAAN() { layOut(m_gridFaan, booking_accounts::fundAdjustmentLayout()); }
void frm_CBPT01::Load_EmptyGridOutStanding() { layOut(m_gridOutstanding, booking_accounts::outstandingLayout()); }
void frm_CBPT01::Load_EmptyFTGrid() { layOut(m_ftGrid, booking_accounts::paymentLayout()); }
void frm_CBPT01::Load_EmptyRFGrid() { layOut(m_rfGrid, booking_accounts::paymentLayout()); }

void frm_CBPT01::Load_Empty_GridOutstanding_Summ()
{
    layOut(m_gridOutstandingSumm, booking_accounts::outstandingSummaryLayout());
}

void frm_CBPT01::Load_EmptyANCPHotel()
{
    layOut(m_gridAncpHotel, booking_accounts::hotelNoteLayout());
    m_hotelAncpSum->setText(" 0.00");
}

void frm_CBPT01::Load_EmptyANCPVehicle()
{
    layOut(m_gridAncpVeh, booking_accounts::vehicleNoteLayout());
    m_vehAncpSum->setText(" 0.00");
}

void frm_CBPT01::Load_EmptyANCPOthrChrg()
{
    layOut(m_gridAncpOthr, booking_accounts::otherChargeNoteLayout());
    m_othrAncpSum->setText(" 0.00");
}

void frm_CBPT01::Load_FRGrid() { Load_EmptyFRGrid(); }
void frm_CBPT01::Load_ANCPHotel() { Load_EmptyANCPHotel(); }
void frm_CBPT01::Load_ANCPVehicle() { Load_EmptyANCPVehicle(); }
void frm_CBPT01::Load_ANCPOthrChrg() { Load_EmptyANCPOthrChrg(); }
void frm_CBPT01::Load_FTGrid() { Load_EmptyFTGrid(); }
void frm_CBPT01::Load_RFGrid() { Load_EmptyRFGrid(); }
void frm_CBPT01::Load_GridFAAN() { Load_EmptyGridFAAN(); }

void frm_CBPT01::Load_Outstanding()
{
    Load_EmptyGridOutStanding();
    Load_Empty_GridOutstanding_Summ();
}
