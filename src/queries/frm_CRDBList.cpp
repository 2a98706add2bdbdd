/*
 * Builds the listing's window and fills its four grids from four reads over one code list. The
 * constructor creates the controls, lays the grids out empty and captions the period; after that
 * showRecords drives everything. It runs the reads one after another, merges their outcomes into
 * one, and only when that is good passes each result to its Load_Grid method. Each of those lays
 * its grid out anew before writing, so no rows of an earlier period remain.
 */
#include "queries/frm_CRDBList.h"
#include "app/busy_cursor.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

frm_CRDBList::frm_CRDBList(AppContext &context, QWidget *parent)
    : LedgerQueryForm(context, "frm_CRDBList", "CRDIT - DEBIT LISTING", parent)
{
    QGridLayout *top = topLayout();
    const PeriodControls period = addPeriod("&FROM DATE", "&TO DATE");
    m_from = period.from;
    m_to = period.to;
    QPushButton *show = period.show;
    QPushButton *exportButton = period.exportButton;
    m_grid3 = makeGrid("Grid3", topFrame());
    // Grid3 stands beside the period controls over two rows, and its column takes the spare width.
    top->addWidget(m_grid3, 0, 3, 2, 1);
    top->setColumnStretch(3, 1);

    m_grid1 = makeGrid("Grid1", listFrame());
    m_grid2 = makeGrid("Grid2", listFrame());
    m_grid4 = makeGrid("Grid4", listFrame());
    m_period = new QLabel(listFrame());
    m_period->setObjectName("lbl_Msg1");
    auto *balances = new QLabel("TOTAL ACCOUNT WISE BALANCE AMOUNT /-", listFrame());
    balances->setObjectName("lbl_Msg2");
    for (QLabel *label : {m_period, balances}) {
        QFont font("Arial", 9);
        font.setBold(true);
        label->setFont(font);
        label->setStyleSheet(QString("color: %1").arg(vbColour(0x0000C0).name()));
    }
    listLayout()->addWidget(m_grid1, 3);
    auto *lower = new QGridLayout;
    lower->addWidget(m_period, 0, 0);
    lower->addWidget(m_grid2, 1, 0);
    lower->addWidget(balances, 0, 1);
    lower->addWidget(m_grid4, 1, 1);
    listLayout()->addLayout(lower, 2);

    // Each setTabOrder() call links one pair, so the chain has to be walked from the first field
    // to the last.
    QWidget *previous = m_from;
    for (QWidget *next : QList<QWidget *>{m_to, show, exportButton, m_grid1, m_grid2, m_grid3, m_grid4}) {
        setTabOrder(previous, next);
        previous = next;
    }
    connect(show, &QPushButton::clicked, this, &frm_CRDBList::showRecords);
    connect(exportButton, &QPushButton::clicked, this, &frm_CRDBList::Exp_Xls);

    // The grids and the period label must exist by now, and showPeriod() needs both date fields as
    // well.
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
    Load_EmptyGrid4();
    showPeriod();
    // The answer is not needed here, as showRecords() reads the list again and stops when that
    // fails.
    m_codes.read(context, this);
}

// Takes the dates as they stand in the fields. Changing a date alone leaves the caption as it is,
// since it is renewed only at the end of showRecords().
void frm_CRDBList::showPeriod()
{
    const QLocale locale;
    m_period->setText("ACCOUNT WISE TOTAL CREDIT-DEBIT BETWEEN " + locale.toString(m_from->date(), QLocale::ShortFormat) +
                      " AND " + locale.toString(m_to->date(), QLocale::ShortFormat));
}

void frm_CRDBList::Load_EmptyGrid1()
{
    // The last list names the amount columns, counted from 0 with the blank first column: 4 and 5
    // are the debit and the credit.
    layOutEmpty(m_grid1, {"", "SL NO", "DOC CODE", "DESCRIPTION", "DB AMOUNT /-", "CR AMOUNT"},
                {120, 900, 1200, 5000, 2000, 2000}, {4, 5});
}

void frm_CRDBList::Load_EmptyGrid2()
{
    layOutEmpty(m_grid2, {"", "A/C NAME", "STATUS", "TOTL DB AMT /-", "TOTL CR AMT /-", "BALANCE AMT /-"},
                {120, 2500, 900, 1500, 1500, 1500}, {3, 4, 5});
}

void frm_CRDBList::Load_EmptyGrid3()
{
    layOutEmpty(m_grid3, {"", " TOTAL ACCOUNT BALANCE AMOUNT /-"}, {120, 4000}, {1}, " 0.00");
}

void frm_CRDBList::Load_EmptyGrid4()
{
    layOutEmpty(m_grid4, {"", "A/C NAME", "TOTAL BALANCE /-"}, {120, 2500, 2000}, {2});
}

void frm_CRDBList::showRecords()
{
    if (!m_codes.read(context(), this))
        return;
    // The lists of the period, all read before any is laid out anew, so that
    // a read that fails or that the user cancels leaves them as they were.
    const QSqlDatabase db = context().db;
    const CodeList &codes = m_codes.codes();
    const QDate from = m_from->date();
    const QDate to = m_to->date();
    const auto heads = whileBusy([&] { return Crdb_HeadTotals(db, codes, from, to); });
    LedgerRows<CrdbBankLine> banks;
    // Not found is a state that has not failed, so a balance that was never read does not hide or
    // replace an earlier failure.
    ReadResult<Money> balance = ReadResult<Money>::notFound();
    LedgerRows<CrdbBankBalance> balances;
    // Each read starts only when those before it succeeded, so a cancelled first read does not
    // make the user wait for three more.
    if (!heads.failed())
        banks = whileBusy([&] { return Crdb_BankTotals(db, codes, from, to); });
    if (!heads.failed() && !banks.failed())
        balance = whileBusy([&] { return Crdb_GrandBalance(db, codes); });
    if (!heads.failed() && !banks.failed() && !balance.isFailed())
        balances = whileBusy([&] { return Crdb_BankBalances(db, codes); });
    Outcome read = heads.outcome();
    // Keeps the first failure. If the bank totals fail, the two later reads never ran, and the
    // bank totals' outcome is the one reported.
    for (const Outcome &next : {banks.outcome(), balance.outcome(), balances.outcome()})
        if (read && !next)
            read = next;
    if (!gridsTakeRead(read, {}))
        return;
    Load_Grid1(heads);
    Load_Grid2(banks);
    Load_Grid3(balance);
    Load_Grid4(balances);
    showPeriod();
}

void frm_CRDBList::Load_Grid1(const LedgerRows<CrdbHeadLine> &lines)
{
    Load_EmptyGrid1();
    QList<QStringList> rows;
    int number = 0;
    for (const CrdbHeadLine &l : lines.rows)
        rows << QStringList{QString::number(++number), l.docCode, l.description, amountCell(l.debit),
                            amountCell(l.credit)};
    // The query counts approved rows only, so every row gets the approved colour; the list needs
    // one colour per row.
    fillRows(m_grid1, rows, QList<QColor>(rows.size(), vbColour(kApprovedColour)));
}

void frm_CRDBList::Load_Grid2(const LedgerRows<CrdbBankLine> &lines)
{
    Load_EmptyGrid2();
    QList<QStringList> rows;
    QList<QColor> colours;
    for (const CrdbBankLine &l : lines.rows) {
        rows << QStringList{l.bankName, l.status, amountCell(l.debit), amountCell(l.credit),
                            amountCell(l.wholeBalance)};
        // Added in step with the rows, so that colour and row share an index.
        colours << (l.status == "APPRV" ? vbColour(kApprovedColour) : QColor());
    }
    fillRows(m_grid2, rows, colours);
}

// With no balance found, the grid stays as Load_EmptyGrid3() laid it out.
void frm_CRDBList::Load_Grid3(const ReadResult<Money> &balance)
{
    Load_EmptyGrid3();
    if (balance.isFound())
        m_grid3->setTextMatrix(1, 1, amountCell(*balance));
}

void frm_CRDBList::Load_Grid4(const LedgerRows<CrdbBankBalance> &lines)
{
    Load_EmptyGrid4();
    QList<QStringList> rows;
    for (const CrdbBankBalance &l : lines.rows)
        rows << QStringList{l.bankName, amountCell(l.balance)};
    fillRows(m_grid4, rows);
}

// The export the list was left without: Grid1, as the other lists export theirs.
void frm_CRDBList::Exp_Xls() { exportGrid(m_grid1); }
