/*
 * Serves two outstanding lists with one class, the book given to the constructor deciding the
 * window name, caption, code list, tab order and sort order. Load_Grid1 reads the balances on the
 * chosen side over the codes in m_codes, fills the grid and puts the grand total in the label
 * below. The label is reset along with the grid, so the two are to be changed together.
 */
#include "queries/frm_LstPO.h"
#include "app/busy_cursor.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "queries/outstanding_list.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frm_LstPO::frm_LstPO(AppContext &context, OutstandingBook book, QWidget *parent)
    : LedgerQueryForm(context, book == OutstandingBook::Party ? "frm_LstPO" : "frm_LstPO_MA",
                      book == OutstandingBook::Party ? "PARTY OUTSTANDING LIST" : "LIST PARTY OUTSTANDING FOR MISC ACCOUNT",
                      parent),
      m_book(book), m_codes(book == OutstandingBook::Party ? "LDOP" : "LDMA")
{
    // The book is fixed for the life of the form: m_codes is built from it once, with LDOP for the
    // party book and LDMA otherwise.
    QGridLayout *top = topLayout();
    m_side = new QComboBox(topFrame());
    m_side->setObjectName("Cmb_DBCR");
    auto *show = addButton("Cmd_Show", "&Show List");
    auto *exportButton = addButton("Cmd_ExpXls", "E&xport to Excel");
    top->addWidget(m_side, 0, 0);
    top->addWidget(show, 0, 1);
    top->addWidget(exportButton, 0, 2);
    top->setColumnStretch(3, 1);
    m_grid1 = makeGrid("Grid1", listFrame());
    m_grid1->setFont(QFont("Arial", 8));
    m_total = new QLabel(listFrame());
    m_total->setObjectName("lbl_GrandTotal");
    QFont font("Bookman Old Style", 14);
    font.setWeight(QFont::DemiBold);
    m_total->setFont(font);
    m_total->setAutoFillBackground(true);
    m_total->setStyleSheet(QString("color: %1; background: %2")
                               .arg(vbColour(0x0000C0).name(), vbColour(kApprovedColour).name()));
    listLayout()->addWidget(m_grid1, 1);
    listLayout()->addWidget(m_total);

    // The two books differ in tab order: after the grid, the party list goes to Show List first
    // and the other to the export button. The loop links each neighbouring pair, so four controls
    // take three calls.
    QList<QWidget *> order = book == OutstandingBook::Party ? QList<QWidget *>{m_grid1, show, m_side, exportButton}
                                                            : QList<QWidget *>{m_grid1, exportButton, m_side, show};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    connect(show, &QPushButton::clicked, this, &frm_LstPO::Load_Grid1);
    connect(exportButton, &QPushButton::clicked, this, &frm_LstPO::Exp_Xls);

    // The result is not checked here, since Load_Grid1 asks for the codes again before it uses
    // them.
    m_codes.read(context, this);
    // The leading blank matches the text Load_Grid1 writes, which keeps the figure off the edge of
    // the coloured label.
    m_total->setText(" 0.00");
    Load_EmptyGrid1();
    Load_DBCR();
    m_grid1->setFocus();
}

void frm_LstPO::Load_EmptyGrid1()
{
    layOutEmpty(m_grid1, {"", "SLNO", "PARTY CODE", "PARTY NAME", "TYPE", "BALANCE"}, {120, 800, 1300, 3500, 1600, 3000},
                {5});
}

void frm_LstPO::Load_DBCR()
{
    // Clearing first lets the method run again without doubling the entries. The texts matter, as
    // Load_Grid1 compares the current one with CR.
    m_side->clear();
    m_side->addItems({"DB", "CR"});
    m_side->setCurrentIndex(0);
}

void frm_LstPO::Load_Grid1()
{
    // Without the codes there is no telling which entries to sum, so the list and total shown are
    // left alone.
    if (!m_codes.read(context(), this))
        return;
    // Only the exact text CR selects credit balances; anything else counts as debit.
    const BalanceSide side = m_side->currentText() == "CR" ? BalanceSide::Credit : BalanceSide::Debit;
    // The party ledger lists the highest balance first; the miscellaneous
    // accounts by credits less debits, highest first: the lowest balance first.
    const OutstandingOrder order =
        m_book == OutstandingBook::Party ? OutstandingOrder::HighestFirst : OutstandingOrder::LowestFirst;
    const OutstandingList list = whileBusy([&] { return Outstanding_Load(context().db, m_codes.codes(), side, order); });
    // The callback resets the label too, so an empty result ends with no rows and a total of 0.00.
    if (!gridsTakeRead(list.lines.outcome(), [this] {
            Load_EmptyGrid1();
            m_total->setText(" 0.00");
        }))
        return;
    QList<QStringList> rows;
    int number = 0;
    // Rows are numbered from 1 in the order the read returned them, so SLNO is also the rank by
    // balance.
    for (const OutstandingLine &l : list.lines.rows)
        rows << QStringList{QString::number(++number), QString::number(l.partyCode), l.partyName, l.partyType,
                            amountCell(l.balance)};
    fillRows(m_grid1, rows);
    if (!rows.isEmpty())
        m_total->setText(" " + amountCell(list.total));
}

void frm_LstPO::Exp_Xls() { exportGrid(m_grid1); }
