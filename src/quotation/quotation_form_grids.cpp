// The quotation form's grids of lines, the summary and the lead's other quotations.
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "app/number_text.h"
#include "quotation/frm_BusinessLeads_Quotation.h"
#include "quotation/quotation_grids.h"
#include "quotation/quotation_pricing.h"
#include "quotation/quotation_schema.h"
#include <QLabel>
#include <QLineEdit>

namespace {

void alignLeftBottom(VbGrid *grid, int firstColumn)
{
    for (int col = firstColumn; col < grid->columnCount(); ++col)
        grid->setColumnAlignment(col, Qt::AlignLeft | Qt::AlignBottom);
}

} // namespace

void frm_BusinessLeads_Quotation::layOut(VbGrid *grid, const GridLayout &layout)
{
    grid->setLayout(layout.captions, layout.widths, 1);
    for (int col = 1; col < layout.emptyRow.size(); ++col)
        grid->setTextMatrix(1, col, layout.emptyRow[col]);
    alignLeftBottom(grid, 1);
}

// One grid row per record from row 1, a blank row added after each; a cell
// that could not be read keeps what the row held.
void frm_BusinessLeads_Quotation::fill(VbGrid *grid, const GridRows &rows)
{
    int row = 1;
    for (const QStringList &cells : rows) {
        for (int col = 1; col < cells.size() && col < grid->columnCount(); ++col)
            if (!cells[col].isNull())
                grid->setTextMatrix(row, col, cells[col]);
        row = grid->addRow();
    }
    alignLeftBottom(grid, 1);
}

void frm_BusinessLeads_Quotation::LoadEmptyGridHotel()
{
    m_hotelSum->setText(" 0.00");
    layOut(m_gridHotel, quotation_grids::hotelLayout());
}

void frm_BusinessLeads_Quotation::Load_EmptyGridVeh()
{
    m_vehSum->setText(" 0.00");
    layOut(m_gridVeh, quotation_grids::vehicleLayout());
}

void frm_BusinessLeads_Quotation::Load_EmptyOthrCost()
{
    m_othrSum->setText(" 0.00");
    layOut(m_gridOthr, quotation_grids::otherChargeLayout());
    alignLeftBottom(m_gridOthr, 0);
}

void frm_BusinessLeads_Quotation::Load_EmptyGridSummary()
{
    layOut(m_gridSummary, quotation_grids::summaryLayout());
}

void frm_BusinessLeads_Quotation::Load_EmptyOthrQuotation()
{
    layOut(m_gridOthrQuotation, quotation_grids::otherQuotationLayout());
}

void frm_BusinessLeads_Quotation::Load_HotelGrid()
{
    LoadEmptyGridHotel();
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    const GridRows rows = quotation_grids::hotelLines(m_context.db, m_docNo);
    if (rows.isEmpty())
        return;
    fill(m_gridHotel, rows);
    if (const std::optional<Money> sum = quotation_grids::linesTotal(m_context.db, m_docNo, quotation_grids::kHotel))
        m_hotelSum->setText(pricing::labelAmountText(*sum));
}

void frm_BusinessLeads_Quotation::Load_GridVeh()
{
    Load_EmptyGridVeh();
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    const GridRows rows = quotation_grids::vehicleLines(m_context.db, m_docNo);
    if (rows.isEmpty())
        return;
    fill(m_gridVeh, rows);
    if (const std::optional<Money> sum = quotation_grids::linesTotal(m_context.db, m_docNo, quotation_grids::kVehicle))
        m_vehSum->setText(pricing::labelAmountText(*sum));
}

void frm_BusinessLeads_Quotation::Load_GridOthrCost()
{
    Load_EmptyOthrCost();
    if (m_docNo <= 0)
        return;
    BusyCursor busy;
    const GridRows rows = quotation_grids::otherChargeLines(m_context.db, m_docNo);
    if (rows.isEmpty())
        return;
    fill(m_gridOthr, rows);
    alignLeftBottom(m_gridOthr, 0);
    if (const std::optional<Money> sum =
            quotation_grids::linesTotal(m_context.db, m_docNo, quotation_grids::kOtherCharge))
        m_othrSum->setText(pricing::labelAmountText(*sum));
}

void frm_BusinessLeads_Quotation::Load_GridSummary()
{
    Load_EmptyGridSummary();
    m_totalAmount->setText(" 0.00");
    GridRows rows;
    std::optional<Money> total = Money();
    if (m_docNo > 0) {
        BusyCursor busy;
        rows = quotation_grids::summaryRows(m_context.db, m_docNo);
        if (!rows.isEmpty())
            total = quotation_grids::linesTotal(m_context.db, m_docNo);
    }
    if (!total)
        return;
    fill(m_gridSummary, rows);
    m_totalAmount->setText(pricing::labelAmountText(*total));
    // Priced also when the last line went, so a stale grand total is never
    // stored by the silent save that follows a deletion.
    Calc_GrandTotal();
}

void frm_BusinessLeads_Quotation::Load_OthrQuotation()
{
    Load_EmptyOthrQuotation();
    if (m_leadNo <= 0)
        return;
    BusyCursor busy;
    fill(m_gridOthrQuotation, quotation_grids::otherQuotations(m_context.db, quotation_db::kHeaderCode, m_leadNo));
}
