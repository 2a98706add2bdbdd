/*
 * Shows the debit or credit balances of bookings by consultant, for all consultants or for one
 * code. The constructor builds the controls, reads the balance codes and lays out three empty
 * grids. A showing makes a single read that brings the booking lines, the totals per consultant
 * and the grand total, and fills the three grids from it. The consultant's code may be typed or
 * come from the search form, and both ways end in the same look-up of the name.
 */
#include "queries/frm_LstCBPTBal_ConsultWise.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/vb_grid.h"
#include "db/date_text.h"
#include "masters/master_form_parts.h"
#include "queries/consultant_balances.h"
#include "registration/frm_SearchConsultant.h"
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kConsultantCaller = 4;
}

frm_LstCBPTBal_ConsultWise::frm_LstCBPTBal_ConsultWise(AppContext &context, QWidget *parent)
    : LedgerQueryForm(context, "frm_LstCBPTBal_ConsultWise", "LIST OF CBPT BALANCES CONSULTANT WISE", parent)
{
    QGridLayout *top = topLayout();
    auto *sideLabel = new QLabel("SELECT DB/CR", topFrame());
    sideLabel->setObjectName("Label1");
    m_side = new QComboBox(topFrame());
    m_side->setObjectName("Cmb_DBCR");
    m_all = new QRadioButton("FOR &ALL CONSULTANT", topFrame());
    m_all->setObjectName("Option1");
    m_one = new QRadioButton("FOR &CONSULTANT CODE", topFrame());
    m_one->setObjectName("Option2");
    m_all->setChecked(true);
    m_code = new QLineEdit(topFrame());
    m_code->setObjectName("txt_Code");
    m_code->setMaxLength(18);
    // Letters are kept out while typing; the minus sign is let through along with the digits.
    installKeyFilter(m_code, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(m_code);
    onEnter(m_code, [this] { Show_ConsultName(); });
    // Lets eventFilter see the focus arriving in the code box.
    m_code->installEventFilter(this);
    auto *search = addButton("Cmd_SrcConsult", ":::");
    m_name = makeValueLabel(topFrame(), "lbl_ConsultName");
    auto *show = addButton("Cmd_Show", "&Show Record");
    auto *exportButton = addButton("Cmd_ExpXls", "E&xport Excel");
    top->addWidget(sideLabel, 0, 0);
    top->addWidget(m_side, 0, 1);
    top->addWidget(m_all, 1, 0);
    top->addWidget(m_one, 2, 0);
    top->addWidget(m_code, 2, 1);
    top->addWidget(search, 2, 2);
    top->addWidget(m_name, 3, 1, 1, 2);
    top->addWidget(show, 0, 3);
    top->addWidget(exportButton, 1, 3);
    m_grid3 = makeGrid("Grid3", topFrame());
    top->addWidget(m_grid3, 0, 4, 4, 1);
    top->setColumnStretch(4, 1);
    m_grid1 = makeGrid("Grid1", listFrame());
    m_grid2 = makeGrid("Grid2", listFrame());
    listLayout()->addWidget(m_grid1, 3);
    listLayout()->addWidget(m_grid2, 1);

    // Qt sets the tab order in pairs, so each control is chained to the one before it; a new
    // control goes into this list at its place in the order.
    QWidget *previous = m_side;
    for (QWidget *next : QList<QWidget *>{m_all, m_one, m_code, m_grid1, m_grid2, m_grid3, search, show, exportButton}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Choosing the option leads straight to the code box. It listens to clicked, which setChecked
    // does not emit, so checking the option from code does not move the focus.
    connect(m_one, &QRadioButton::clicked, this, [this] {
        if (m_one->isChecked())
            m_code->setFocus();
    });
    connect(search, &QPushButton::clicked, this, &frm_LstCBPTBal_ConsultWise::searchConsultant);
    connect(show, &QPushButton::clicked, this, &frm_LstCBPTBal_ConsultWise::showRecords);
    connect(exportButton, &QPushButton::clicked, this, &frm_LstCBPTBal_ConsultWise::Exp_Xls);

    // The result is not used here: the form opens either way, and showRecords asks for the codes
    // again and stops if they cannot be read.
    m_codes.read(context, this);
    Load_DBCR();
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
}

// Entering the code box by mouse, tab key or code chooses the single-consultant option, so a code
// being typed is also the one used. The event is only watched and goes on to the base class.
bool frm_LstCBPTBal_ConsultWise::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && event->type() == QEvent::FocusIn)
        m_one->setChecked(true);
    return LedgerQueryForm::eventFilter(watched, event);
}

void frm_LstCBPTBal_ConsultWise::Load_DBCR()
{
    m_side->clear();
    m_side->addItems({"DB", "CR"});
    m_side->setCurrentIndex(0);
}

void frm_LstCBPTBal_ConsultWise::Load_EmptyGrid1()
{
    // The last list holds the columns of TOTL DB, TOTL CR and BALANCE, counted from 0 with the
    // blank first column.
    layOutEmpty(m_grid1,
                {"", "SLNO", "CBPT DT", "CBPT NO", "CONSULTANT", "PARTY NAME", "TOTL DB", "TOTL CR", "BALANCE",
                 "QUOT NO", "LEAD NO", "TOUR DT", "DURATION", "TOURIST NAME"},
                {120, 800, 1200, 1500, 2000, 2500, 1500, 1500, 1500, 1500, 1500, 2500, 1200, 3000}, {6, 7, 8});
}

void frm_LstCBPTBal_ConsultWise::Load_EmptyGrid2()
{
    layOutEmpty(m_grid2, {"", "CONSULTANT", "TOTAL BALANCES"}, {120, 2500, 2000}, {2});
}

void frm_LstCBPTBal_ConsultWise::Load_EmptyGrid3()
{
    layOutEmpty(m_grid3, {"", "TOTAL BALANCES"}, {120, 3000}, {1});
}

void frm_LstCBPTBal_ConsultWise::Show_ConsultName()
{
    const ReadResult<QString> name = whileBusy([&] { return Ledger_ConsultantName(context().db, m_code->text()); });
    // A read that failed or that the user cancelled leaves the name shown.
    if (name.isFailed()) {
        showReadError(name.error());
        return;
    }
    // Reached only after a completed read, so a code that matches no consultant blanks the name
    // instead of leaving the previous one beside it.
    m_name->clear();
    if (name.isFound())
        m_name->setText(" " + *name);
}

void frm_LstCBPTBal_ConsultWise::showRecords()
{
    const QString side = m_side->currentText().trimmed();
    // Only the two sides offered are accepted; with nothing chosen in the box the text is empty
    // and no read is made.
    if (side != "DB" && side != "CR")
        return;
    if (!m_codes.read(context(), this))
        return;
    // The typed code goes along in both cases; the flag in front of it says whether a single
    // consultant was asked for.
    const ConsultantFilter filter{m_one->isChecked(), m_code->text()};
    const ConsultantBalances balances = whileBusy([&] {
        return ConsultantBalances_Load(context().db, m_codes.codes(),
                                       side == "DB" ? BalanceSide::Debit : BalanceSide::Credit, filter);
    });
    // Emptying the grids is handed over as a callback and not done beforehand, so what was shown
    // is not lost before the outcome is known.
    if (!gridsTakeRead(balances.lines.outcome(), [this] {
            Load_EmptyGrid1();
            Load_EmptyGrid2();
            Load_EmptyGrid3();
        }))
        return;
    const DateText &dates = DateText::workstation();
    QList<QStringList> rows;
    int number = 0;
    // Each row has 13 values for 14 headings, as the blank first column is left out. Their order
    // must follow Load_EmptyGrid1 from SLNO on, with the start and end dates joined into the one
    // TOUR DT cell.
    for (const ConsultantBookingLine &l : balances.lines.rows)
        rows << QStringList{QString::number(++number),
                            dates.date(l.bookingDate),
                            QString::number(l.booking),
                            l.consultantName,
                            l.partyName,
                            amountCell(l.debit),
                            amountCell(l.credit),
                            amountCell(l.balance),
                            l.quotation,
                            l.lead,
                            dates.date(l.startDate) + " - " + dates.date(l.endDate),
                            l.tourDays,
                            l.touristName};
    fillRows(m_grid1, rows);
    QList<QStringList> consultants;
    // The code follows the name in brackets, so two consultants of the same name stay apart: name
    // A with code 12 reads "A(12)".
    for (const ConsultantTotal &c : balances.consultants)
        consultants << QStringList{c.name + "(" + QString::number(c.code) + ")", amountCell(c.balance)};
    fillRows(m_grid2, consultants);
    // Row 1 is the first below the heading, the place for the one grand total.
    m_grid3->setTextMatrix(1, 1, amountCell(balances.grandTotal));
}

void frm_LstCBPTBal_ConsultWise::Exp_Xls() { exportGrid(m_grid1); }

// Checks the single-consultant option before the search opens, so it stays chosen even if no
// consultant is picked.
void frm_LstCBPTBal_ConsultWise::searchConsultant()
{
    m_one->setChecked(true);
    // The callback may run after this form has been closed and deleted; the guarded pointer is
    // then null and the answer is dropped.
    QPointer<frm_LstCBPTBal_ConsultWise> self(this);
    frm_SearchConsultant::open(context(), this, kConsultantCaller, [self](const QString &code) {
        if (!self)
            return;
        // Setting the text from code does not count as pressing Enter, so the name has to be
        // looked up explicitly afterwards.
        self->m_code->setText(code.trimmed());
        self->Show_ConsultName();
    });
}
