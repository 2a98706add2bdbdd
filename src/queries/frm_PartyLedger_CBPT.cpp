/*
 * Shows one party's balance split by booking, with the grand totals in a second grid. Pressing
 * Enter in the code box goes through Show_PartyName, which looks up the name and then calls
 * Load_Grid1; the Show button calls Load_Grid1 directly. Load_Grid1 needs the code list in
 * m_codes, reads the ledger for the typed code, and reports whether it succeeded so that the name
 * is changed only together with the bookings.
 */
#include "queries/frm_PartyLedger_CBPT.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/vb_grid.h"
#include "db/date_text.h"
#include "masters/master_form_parts.h"
#include "queries/party_ledger_cbpt.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_PartyLedger_CBPT::frm_PartyLedger_CBPT(AppContext &context, QWidget *parent)
    : LedgerQueryForm(context, "frm_PartyLedger_CBPT", "PARTY LEDGER CBPT WISE", parent)
{
    QGridLayout *top = topLayout();
    auto *codeLabel = new QLabel("PARTY CODE", topFrame());
    codeLabel->setObjectName("Label1");
    m_partyCode = new QLineEdit(topFrame());
    m_partyCode->setObjectName("txt_PartyCode");
    // A number of 18 digits always fits a signed 64-bit integer, whose largest value,
    // 9223372036854775807, has 19.
    m_partyCode->setMaxLength(18);
    installKeyFilter(m_partyCode, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(m_partyCode);
    onEnter(m_partyCode, [this] { Show_PartyName(); });
    auto *nameLabel = new QLabel("PARTY NAME", topFrame());
    nameLabel->setObjectName("Label2");
    m_partyName = makeValueLabel(topFrame(), "lbl_PartyName");
    auto *show = addButton("Cmd_Show", "&Show Record");
    auto *exportButton = addButton("Cmd_ExpXls", "E&xport Excel");
    top->addWidget(codeLabel, 0, 0);
    top->addWidget(m_partyCode, 0, 1);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(m_partyName, 1, 1);
    top->addWidget(show, 2, 0);
    top->addWidget(exportButton, 2, 1);
    m_grid2 = makeGrid("Grid2", topFrame());
    // Grid2 takes the third column and spans the three rows of labels and buttons; the stretch on
    // that column gives it the spare width.
    top->addWidget(m_grid2, 0, 2, 3, 1);
    top->setColumnStretch(2, 1);
    m_grid1 = makeGrid("Grid1", listFrame());
    listLayout()->addWidget(m_grid1);

    setTabOrder(m_partyCode, m_grid1);
    setTabOrder(m_grid1, show);
    setTabOrder(show, exportButton);
    setTabOrder(exportButton, m_grid2);
    connect(show, &QPushButton::clicked, this, &frm_PartyLedger_CBPT::Load_Grid1);
    connect(exportButton, &QPushButton::clicked, this, &frm_PartyLedger_CBPT::Exp_Xls);

    Load_EmptyGrid1();
    Load_EmptyGrid2();
    // The grids are laid out before this read, so the form has its headings even if the codes
    // cannot be read. Load_Grid1 asks for them again.
    m_codes.read(context, this);
}

void frm_PartyLedger_CBPT::Load_EmptyGrid1()
{
    // The indexes 3, 4 and 5 are the debit, credit and balance columns, counting the blank one as
    // 0.
    layOutEmpty(m_grid1,
                {"", "SLNO", "CBPT NO", "TOTL DB AMT", "TOTL CR AMT", "BALANCE AMT", "BILL TO PARTY", "PARTY CODE",
                 "CBPT DATE"},
                {120, 800, 1500, 2000, 2000, 2000, 3000, 1500, 1200}, {3, 4, 5});
}

void frm_PartyLedger_CBPT::Load_EmptyGrid2()
{
    layOutEmpty(m_grid2, {"", "TOTAL DB AMT", "TOTAL CR AMT", "TOTAL BALANCE"}, {120, 2000, 2000, 2000}, {1, 2, 3});
}

// Three outcomes are kept apart: a failed read reports its error and changes nothing, an unknown
// code clears the name, and a known one loads the bookings.
void frm_PartyLedger_CBPT::Show_PartyName()
{
    const ReadResult<QString> name =
        whileBusy([&] { return Ledger_PartyName(context().db, m_partyCode->text()); });
    // A read that failed or that the user cancelled leaves the party and its bookings shown.
    if (name.isFailed()) {
        showReadError(name.error());
        return;
    }
    if (!name.isFound()) {
        m_partyName->clear();
        return;
    }
    // The name is written only after the bookings have loaded. Setting it earlier would put a new
    // name over another party's bookings whenever the ledger read failed.
    if (Load_Grid1())
        m_partyName->setText(" " + *name);
}

bool frm_PartyLedger_CBPT::Load_Grid1()
{
    // This check comes before the grids are touched, so a missing code list leaves the shown
    // bookings as they were.
    if (!m_codes.read(context(), this))
        return false;
    const PartyBookingLedger ledger =
        whileBusy([&] { return PartyLedgerCbpt_Load(context().db, m_codes.codes(), m_partyCode->text()); });
    // The callback empties both grids, so the old totals go with the old rows.
    if (!gridsTakeRead(ledger.lines.outcome(), [this] {
            Load_EmptyGrid1();
            Load_EmptyGrid2();
        }))
        return false;
    const DateText &dates = DateText::workstation();
    QList<QStringList> rows;
    int number = 0;
    // A booking whose bill-to party was not found still gets its row and amounts, but its name,
    // code and date cells stay blank. Otherwise they would show default values, such as a party
    // code that belongs to nobody.
    for (const PartyBookingLine &line : ledger.lines.rows)
        rows << QStringList{QString::number(++number),
                            QString::number(line.booking),
                            amountCell(line.debit),
                            amountCell(line.credit),
                            amountCell(line.balance),
                            line.billToFound ? line.billToName : QString(),
                            line.billToFound ? QString::number(line.billToCode) : QString(),
                            line.billToFound ? dates.dateTime(line.bookingDate) : QString()};
    fillRows(m_grid1, rows);
    // A party without open bookings leaves the totals row as Load_EmptyGrid2 laid it out, and the
    // method still returns true because the read itself succeeded.
    if (!rows.isEmpty()) {
        m_grid2->setTextMatrix(1, 1, amountCell(ledger.total.debit));
        m_grid2->setTextMatrix(1, 2, amountCell(ledger.total.credit));
        m_grid2->setTextMatrix(1, 3, amountCell(ledger.total.balance));
    }
    return true;
}

void frm_PartyLedger_CBPT::Exp_Xls() { exportGrid(m_grid1); }
