/*
 * Shows the ledger of one party for a period, with one window class serving both the party book
 * and the miscellaneous accounts. What differs between the books comes from setupOf() and the tab
 * order. Enter in the code field, the show button and a choice in the party search all lead to
 * Show_PartyName, which looks up the name and then has Load_Grid1 read and show the ledger. The
 * postings go to Grid1, the totals as at a date to Grid2 and those of the period to Grid3.
 */
#include "queries/frm_LDOP.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "queries/ledger_details.h"
#include "registration/frm_Search_Party.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace {

// Holds plain pointers to string literals, which last as long as the program, so a setup can be
// returned and copied freely.
struct BookSetup {
    const char *objectName;
    const char *caption;
    const char *listKey;
    int partyCaller;
};

// Any book other than Party gets the miscellaneous setup, so a further book would need its own
// branch here.
BookSetup setupOf(LedgerBook book)
{
    if (book == LedgerBook::Party)
        return {"frm_LDOP", "LEDGER DETAILS OF PARTY ( LDOP )", "LDOP", 12};
    return {"frm_LDMA", "LEDGER DETAILS OF MISCELLANEOUS ACCOUNTS", "LDMA", 36};
}

} // namespace

frm_LDOP::frm_LDOP(AppContext &context, LedgerBook book, QWidget *parent)
    : LedgerQueryForm(context, setupOf(book).objectName, setupOf(book).caption, parent), m_book(book),
      m_codes(setupOf(book).listKey)
{
    // Comes first, because the calls after it lay out grids that are created here.
    buildControls();
    Load_EmptyGrid1();
    Load_EmptyGrid3();
    m_codes.read(context, this);
}

void frm_LDOP::buildControls()
{
    QGridLayout *top = topLayout();
    m_from = addDate("txt_FrmDate");
    m_to = addDate("txt_ToDate");
    m_partyCode = new QLineEdit(topFrame());
    m_partyCode->setObjectName("txt_PartyCode");
    // Eighteen digits fit a qint64, whose largest value has nineteen.
    m_partyCode->setMaxLength(18);
    installKeyFilter(m_partyCode, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(m_partyCode);
    onEnter(m_partyCode, [this] { Show_PartyName(); });
    auto *search = addButton("Cmd_SrcCustomer", ":::");
    m_partyName = makeValueLabel(topFrame(), "lbl_PartyName");
    m_partyName->setFrameShape(QFrame::Box);
    auto *show = addButton("Cmd_Show", "&Show Record");
    auto *exportButton = addButton("Cmd_ExpXls", "E&xport to Excel");

    int row = 0;
    for (const auto &[caption, field] : QList<QPair<QString, QWidget *>>{
             {"&FROM DATE", m_from}, {"&TO DATE", m_to}, {"PARTY &CODE", m_partyCode}}) {
        auto *label = new QLabel(caption, topFrame());
        // The buddy lets the letter marked with & in the caption move the focus to the field.
        label->setBuddy(field);
        top->addWidget(label, row, 0);
        top->addWidget(field, row, 1);
        ++row;
    }
    top->addWidget(search, 2, 2);
    top->addWidget(new QLabel("PARTY NAME", topFrame()), 3, 0);
    top->addWidget(m_partyName, 3, 1, 1, 2);
    top->addWidget(show, 4, 0);
    top->addWidget(exportButton, 4, 1);
    m_grid2 = makeGrid("Grid2", topFrame());
    top->addWidget(m_grid2, 0, 3, 5, 1);
    top->setColumnStretch(3, 1);

    m_grid1 = makeGrid("Grid1", listFrame());
    m_grid1->setWordWrap(true);
    VbRowHeights heights;
    // Column 5 is DESCRIPTION, counted from 0 with the blank first column; it has to move along if
    // columns are added before it.
    heights.column = 5;
    heights.wrap = true;
    heights.padding = twipsToPixels(50);
    heights.blank = twipsToPixels(255);
    m_grid1->setRowHeights(heights);
    m_grid3 = makeGrid("Grid3", listFrame());
    listLayout()->addWidget(m_grid1, 4);
    listLayout()->addWidget(m_grid3, 1);

    QWidget *chain[] = {m_from, m_to, m_partyCode};
    setTabOrder(chain[0], chain[1]);
    setTabOrder(chain[1], chain[2]);
    // From the party code, the party book goes straight to the ledger grid, the other book to the
    // search button first.
    QList<QWidget *> after = m_book == LedgerBook::Party
                                 ? QList<QWidget *>{m_grid1, exportButton, show, search, m_grid2, m_grid3}
                                 : QList<QWidget *>{search, show, exportButton, m_grid2, m_grid1, m_grid3};
    QWidget *previous = m_partyCode;
    for (QWidget *next : after) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(show, &QPushButton::clicked, this, &frm_LDOP::Show_PartyName);
    connect(exportButton, &QPushButton::clicked, this, &frm_LDOP::Exp_Xls);
    connect(search, &QPushButton::clicked, this, &frm_LDOP::searchParty);
}

// Lays out Grid2 along with Grid1, so this call and Load_EmptyGrid3() together reset all three
// grids.
void frm_LDOP::Load_EmptyGrid1()
{
    layOutEmpty(m_grid1,
                {"", "SLNO", "CODE", "DOCUMNT DT", "DOCUMNT NO", "DESCRIPTION", "OP BALANCE", "DB AMT /-", "CR AMT /-",
                 "CL BALANCE /-", "UPDATE ON - BY"},
                {120, 800, 1000, 1200, 1500, 5000, 1500, 1500, 1500, 1500, 4500}, {6, 7, 8, 9});
    // Descriptions start at the top of their row, while the other cells are centred in its height.
    for (int c = 1; c <= 10; ++c)
        m_grid1->setColumnAlignment(c, Qt::AlignLeft | (c == 5 ? Qt::AlignTop : Qt::AlignVCenter));
    layOutEmpty(m_grid2, {"", "TOTL DB AMT /-", "TOTL CR AMT /-", "BALANCE AMT /-"}, {120, 2000, 2000, 2000},
                {1, 2, 3});
}

void frm_LDOP::Load_EmptyGrid3()
{
    layOutEmpty(m_grid3, {"", "TOTL DB AMT /-", "TOTL CR AMT /-", "BALANCE AMT /-"}, {120, 2000, 2000, 2000},
                {1, 2, 3});
}

// Looks the name up first and shows it only after Load_Grid1() has succeeded, so that a new name
// never stands above another party's ledger.
void frm_LDOP::Show_PartyName()
{
    ReadResult<QString> name = whileBusy([&] { return Ledger_PartyName(context().db, m_partyCode->text()); });
    // A read that failed or that the user cancelled leaves the party and its ledger shown.
    if (name.isFailed()) {
        showReadError(name.error());
        return;
    }
    // A code that names no party leaves the last ledger shown.
    if (!name.isFound()) {
        m_partyName->clear();
        return;
    }
    if (Load_Grid1(ledgerCode(m_partyCode->text()).value_or(0)))
        m_partyName->setText(" " + *name);
}

// Writes to row 1, columns 1 to 3, so it suits only grids with the headings debit, credit and
// balance in that order, as Grid2 and Grid3 have.
void frm_LDOP::fillTotals(VbGrid *grid, const LedgerTotals &totals)
{
    grid->setTextMatrix(1, 1, amountCell(totals.debit));
    grid->setTextMatrix(1, 2, amountCell(totals.credit));
    grid->setTextMatrix(1, 3, amountCell(totals.balance));
}

// Returns true only once all three grids show this party's ledger; the caller relies on that to
// set the name.
bool frm_LDOP::Load_Grid1(qint64 party)
{
    if (!m_codes.read(context(), this))
        return false;
    // Not const, since the loop below empties each posting's cells.
    PartyLedger ledger = whileBusy(
        [&] { return LedgerDetails_Load(context().db, m_codes.codes(), party, m_from->date(), m_to->date()); });
    if (!gridsTakeRead(ledger.postings.outcome(), [this] {
            Load_EmptyGrid1();
            Load_EmptyGrid3();
        }))
        return false;
    fillTotals(m_grid2, ledger.asAt);
    std::vector<VbGridModel::Row> rows;
    rows.reserve(size_t(ledger.postings.rows.size()) + 1); // and the blank row after them
    // Each posting's cells let go of once packed as the grid keeps them.
    for (LedgerPosting &p : ledger.postings.rows) {
        rows.push_back(gridRow(p.cells));
        p.cells = {};
    }
    // The rows are moved into the grid and must not be used afterwards.
    fillRows(m_grid1, std::move(rows));
    fillTotals(m_grid3, ledger.period);
    return true;
}

void frm_LDOP::Exp_Xls() { exportGrid(m_grid1); }

void frm_LDOP::searchParty()
{
    // The search may answer after this form is gone; QPointer turns null when the form is
    // destroyed, and the answer is then dropped.
    QPointer<frm_LDOP> self(this);
    frm_Search_Party::open(context(), this, setupOf(m_book).partyCaller, [self](const QString &code) {
        if (!self)
            return;
        self->m_partyCode->setText(code.trimmed());
        // Goes the same way as a typed code, so the name and the ledger are read alike.
        self->Show_PartyName();
    });
}
