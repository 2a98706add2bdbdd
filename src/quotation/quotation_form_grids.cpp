// The quotation form's grids of lines, the summary and the lead's other quotations.
#include "app/busy_cursor.h"
#include "app/message_service.h"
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

// The lines of one kind from row 1, and their sum in `sum`; a failed read is
// shown and leaves the grid empty.
void frm_BusinessLeads_Quotation::fillLines(VbGrid *grid, QLabel *sum, const ReadResult<GridRows> &rows,
                                            const QString &kind)
{
    if (rows.isFailed()) {
        m_context.messages->info(this, rows.error());
        return;
    }
    if (rows.value().isEmpty())
        return;
    fill(grid, rows.value());
    const ReadResult<Money> total = whileBusy([&] { return quotation_grids::linesTotal(m_context.db, m_docNo, kind); });
    if (total.isFailed())
        m_context.messages->info(this, total.error());
    else if (total.isFound())
        sum->setText(pricing::labelAmountText(total.value()));
}

void frm_BusinessLeads_Quotation::Load_HotelGrid()
{
    LoadEmptyGridHotel();
    if (m_docNo <= 0)
        return;
    fillLines(m_gridHotel, m_hotelSum, whileBusy([&] { return quotation_grids::hotelLines(m_context.db, m_docNo); }),
              quotation_grids::kHotel);
}

void frm_BusinessLeads_Quotation::Load_GridVeh()
{
    Load_EmptyGridVeh();
    if (m_docNo <= 0)
        return;
    fillLines(m_gridVeh, m_vehSum, whileBusy([&] { return quotation_grids::vehicleLines(m_context.db, m_docNo); }),
              quotation_grids::kVehicle);
}

void frm_BusinessLeads_Quotation::Load_GridOthrCost()
{
    Load_EmptyOthrCost();
    if (m_docNo <= 0)
        return;
    fillLines(m_gridOthr, m_othrSum,
              whileBusy([&] { return quotation_grids::otherChargeLines(m_context.db, m_docNo); }),
              quotation_grids::kOtherCharge);
    alignLeftBottom(m_gridOthr, 0);
}

void frm_BusinessLeads_Quotation::Load_GridSummary()
{
    Load_EmptyGridSummary();
    m_totalAmount->setText(" 0.00");
    GridRows rows;
    Money total;
    if (m_docNo > 0) {
        // Until both reads succeed the zero on the form is no total: the saves refuse.
        m_totalRead = false;
        const ReadResult<GridRows> kinds = whileBusy([&] { return quotation_grids::summaryRows(m_context.db, m_docNo); });
        if (kinds.isFailed()) {
            m_context.messages->info(this, kinds.error());
            return;
        }
        rows = kinds.value();
        if (!rows.isEmpty()) {
            const ReadResult<Money> sum = whileBusy([&] { return quotation_grids::linesTotal(m_context.db, m_docNo); });
            if (sum.isFailed()) {
                m_context.messages->info(this, sum.error());
                return;
            }
            if (sum.isNotFound())
                return;
            total = sum.value();
        }
    }
    m_totalRead = true;
    fill(m_gridSummary, rows);
    m_totalAmount->setText(pricing::labelAmountText(total));
    // Priced also when the last line went, so a stale grand total is never
    // stored by the silent save that follows a deletion.
    Calc_GrandTotal();
}

void frm_BusinessLeads_Quotation::Load_OthrQuotation()
{
    Load_EmptyOthrQuotation();
    if (m_leadNo <= 0)
        return;
    const ReadResult<GridRows> quotations = whileBusy(
        [&] { return quotation_grids::otherQuotations(m_context.db, quotation_db::kHeaderCode, m_leadNo); });
    if (quotations.isFailed()) {
        m_context.messages->info(this, quotations.error());
        return;
    }
    fill(m_gridOthrQuotation, quotations.value());
}
