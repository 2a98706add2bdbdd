/*
 * Shows what each tour received, paid out and left over, with a coloured profit or loss mark per
 * row and one totals row beneath. Load_Grid1 does the work: it reads the tours for the two dates,
 * turns each line into cells and a colour, and fills grid 1, then writes the sums from the same
 * read into grid 2. Both grids are laid out empty by the constructor and again before new results
 * go in.
 */
#include "queries/frm_LstPLTourwise.h"
#include "app/busy_cursor.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "db/date_text.h"
#include "queries/pl_tourwise.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The red and blue parts are both C0, so this value gives the same pale green whichever of the two
// comes first.
constexpr quint32 kProfitColour = 0xC0FFC0;

// The colour follows the mark that PlTourwise_Mark gives, not a test of its own on the balance, so
// the P/L cell and the row colour cannot disagree. Any mark other than P gets the colour used for
// cancelled entries.
QColor markColour(const Money &balance)
{
    return vbColour(PlTourwise_Mark(balance) == "P" ? kProfitColour : kCancelledColour);
}

} // namespace

frm_LstPLTourwise::frm_LstPLTourwise(AppContext &context, QWidget *parent)
    : LedgerQueryForm(context, "frm_LstPLTourwise", "LIST OF PROFIT LOSS TOUR WISE", parent)
{
    QGridLayout *top = topLayout();
    const PeriodControls period = addPeriod("&FROM TOUR DT", "&TO TOUR DT");
    m_from = period.from;
    m_to = period.to;
    QPushButton *show = period.show;
    QPushButton *exportButton = period.exportButton;
    top->setColumnStretch(3, 1);
    m_grid1 = makeGrid("Grid1", listFrame());
    m_grid2 = makeGrid("Grid2", listFrame());
    listLayout()->addWidget(m_grid1, 5);
    listLayout()->addWidget(m_grid2, 1);
    // Each pass links one control to the next, so the tab order is the order of this list,
    // starting from the first date.
    QWidget *previous = m_from;
    for (QWidget *next : QList<QWidget *>{m_to, show, exportButton, m_grid1, m_grid2}) {
        setTabOrder(previous, next);
        previous = next;
    }
    connect(show, &QPushButton::clicked, this, &frm_LstPLTourwise::Load_Grid1);
    connect(exportButton, &QPushButton::clicked, this, &frm_LstPLTourwise::Exp_Xls);
    Load_EmptyGrid1();
    Load_EmptyGrid2();
}

void frm_LstPLTourwise::Load_EmptyGrid1()
{
    // The last list names the amount columns, counted from 0 with the blank one: 5 is TOTAL FR, 6
    // TOTAL CR and 7 BALANCE.
    layOutEmpty(m_grid1,
                {"", "SLNO", "TOUR DATE", "CBPT NO", "PARTY NAME", "TOTAL FR", "TOTAL CR", "BALANCE", "P/L", "LEAD NO",
                 "QUOT NO", "CONSULTANT", "TOURIST NAME", "ITINERARY NAME"},
                {120, 800, 1200, 1500, 3000, 1800, 1800, 1800, 1000, 1500, 1500, 2000, 2000, 4500}, {5, 6, 7});
}

void frm_LstPLTourwise::Load_EmptyGrid2()
{
    layOutEmpty(m_grid2, {"", "TOTAL FUND RECV", "TOTAL PAYMENT", "BALANCE", "P/L"}, {120, 2000, 2000, 2000, 1000},
                {1, 2, 3});
}

void frm_LstPLTourwise::Load_Grid1()
{
    const TourProfits profits = whileBusy([&] { return PlTourwise_Load(context().db, m_from->date(), m_to->date()); });
    // The callback empties both grids together, so the totals of an earlier period do not stay
    // under a new list.
    if (!gridsTakeRead(profits.lines.outcome(), [this] {
            Load_EmptyGrid1();
            Load_EmptyGrid2();
        }))
        return;
    // With no tours there is nothing to fill, and the totals row stays as Load_EmptyGrid2 laid it
    // out.
    if (profits.lines.rows.isEmpty())
        return;
    const DateText &dates = DateText::workstation();
    QList<QStringList> rows;
    QList<QColor> colours;
    int number = 0;
    for (const TourProfitLine &l : profits.lines.rows) {
        // The cells start at SLNO: 13 values for 14 headings, as the blank first column is not
        // given. Their order must match Load_EmptyGrid1.
        rows << QStringList{QString::number(++number),
                            dates.date(l.tourDate),
                            QString::number(l.booking),
                            l.partyName,
                            amountCell(l.received),
                            amountCell(l.paid),
                            amountCell(l.balance),
                            PlTourwise_Mark(l.balance),
                            l.lead,
                            l.quotation,
                            l.consultantName,
                            l.touristName,
                            l.itineraryName};
        // One colour is added per row, so both lists keep the same length and index.
        colours << markColour(l.balance);
    }
    fillRows(m_grid1, rows, colours);
    m_grid2->setTextMatrix(1, 1, amountCell(profits.received));
    m_grid2->setTextMatrix(1, 2, amountCell(profits.paid));
    m_grid2->setTextMatrix(1, 3, amountCell(profits.balance));
    m_grid2->setTextMatrix(1, 4, PlTourwise_Mark(profits.balance));
    m_grid2->setRowColour(1, markColour(profits.balance));
}

void frm_LstPLTourwise::Exp_Xls() { exportGrid(m_grid1); }
