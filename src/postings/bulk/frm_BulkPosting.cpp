/*
 * Runs the entry form on which amounts are posted to several bookings of one party under one
 * number. A booking must first show an open balance, which opens the amount box; the amount then
 * goes through Bulk_CheckLine into m_list, and the posting grid, total and words are rebuilt from
 * that list. Saving passes the fields and the list through Bulk_Check and Bulk_Save, then reads
 * the stored batch back. The text of the status label governs editing: blank is open, APPRV and
 * CNCL are locked. m_number links saving and showing, and 0 stands for a new batch.
 */
#include "postings/bulk/frm_BulkPosting.h"
#include "app/captioned_cell.h"
#include "app/busy_cursor.h"
#include "app/check_refusal.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/masked_date_box.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/number_text.h"
#include "app/off_button.h"
#include "app/vb_grid.h"
#include "app/why_off.h"
#include "postings/bulk/bulk_batch.h"
#include "postings/bulk/bulk_masters.h"
#include "postings/bulk/frm_Search_BulkPosting.h"
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "postings/voucher_parts/posting_lookups.h"
#include "postings/voucher_parts/posting_text.h"
#include "registration/frm_Search_Party.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSaveButton = 3;
constexpr int kSearchButton = 4;
constexpr int kCodeLength = 18;
constexpr int kAmountLength = 17;  // "-9999999999999.99"
const QString kBookingFirst = QStringLiteral("Type the party and a booking of his with a balance first");
constexpr int kInstrNoLength = 50;

// Statuses are compared by their bare text, so padding around a label's text is cut off here.
QString shownText(const QLabel *label) { return label->text().trimmed(); }

} // namespace

// The setup is kept by reference and must outlive the form, as the two static setups do. The
// controls have to be built before the lists are filled and the fields reset.
frm_BulkPosting::frm_BulkPosting(AppContext &context, const BulkSetup &setup, QWidget *parent)
    : QWidget(parent), m_context(context), m_setup(setup)
{
    setObjectName(setup.formName);
    setWindowTitle(setup.caption);
    buildControls();
    // The first read that fails is told; the reads after it would fail alike.
    const bool read = Load_DBBank() && Load_PaymentMode();
    // The reset leaves the bank and payment mode lists alone, so the preset bank survives it.
    Load_Init(true);
    if (read)
        m_codes.read(m_context, this);
}

frm_BulkPosting::~frm_BulkPosting()
{
    // Closing moves the focus: the leave handlers must not run on a form half
    // destroyed.
    m_amount->disconnect(this);
    // Goes while the form is still whole, before QWidget's destructor takes down the children.
    delete m_toolbar;
}

void frm_BulkPosting::buildControls()
{
    QList<ToolButtonDef> buttons = recordButtons(3);
    // Actions are addressed by place, so the search, appended after the three record buttons, has
    // to come out as number 4 (kSearchButton).
    buttons << ToolButtonDef{"Search Record { F4 }", QString(), QKeySequence(Qt::Key_F4)};
    m_toolbar = new FormToolbar(this, buttons);
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(kSaveButton), &QAction::triggered, this, &frm_BulkPosting::Save_Record);
    connect(m_toolbar->action(kSearchButton), &QAction::triggered, this, &frm_BulkPosting::searchBatch);

    auto *balances = new QGroupBox("CBPT BALANCES", this);
    balances->setObjectName("Frame_Balances");
    m_grid2 = new VbGrid(balances);
    m_grid2->setObjectName("Grid2");
    (new QVBoxLayout(balances))->addWidget(m_grid2);

    auto *top = new QHBoxLayout;
    top->addWidget(buildFields());
    top->addWidget(balances, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addLayout(top);
    layout->addWidget(buildPostingArea(), 1);
    resize(1100, 680);
}

QWidget *frm_BulkPosting::buildFields()
{
    QGroupBox *frame = Posting_NoteFrame(this);
    auto *grid = new QGridLayout(frame);
    m_head = makePartyNoteHead(frame, kCodeLength);
    m_bank = Posting_MakeList(frame, "Cmb_DBBank");
    m_bankId = Posting_MakeLabel(frame, "lbl_DBBankID");
    m_payMode = Posting_MakeList(frame, "Cmb_PaymentMode");
    m_payModeId = Posting_MakeLabel(frame, "lbl_PayModeID");
    m_instrNo = Posting_MakeBox(frame, "txt_InstrNO", kInstrNoLength);
    m_instrDate = new MaskedDateBox(frame);
    m_instrDate->setObjectName("txt_InstrDt");
    m_total = Posting_MakeLabel(frame, "lbl_Amount");
    m_words = Posting_MakeLabel(frame, "lbl_InWords");
    m_words->setWordWrap(true);
    m_words->setMinimumHeight(40);
    m_status = Posting_MakeLabel(frame, "lbl_Status");
    m_createdByOn = Posting_MakeLabel(frame, "lbl_CreatedByOn");
    m_cancelledByOn = Posting_MakeLabel(frame, "lbl_CNCLByOn");

    // The head reports the next free grid row and the helper below counts on from it, so the order
    // of the line calls is the order on screen.
    int row = addPartyNoteHead(grid, m_head);
    auto line = [&](const QString &caption, const QList<QWidget *> &widgets) {
        addCaptionedCell(grid, row++, 0, caption, widgets);
    };
    line(m_setup.bankCaption, {m_bank, m_bankId});
    line("PA&YMENT MODE", {m_payMode, m_payModeId});
    line("&INSTRUMNT NO", {m_instrNo});
    line("INSTR&UMNT DATE", {m_instrDate});
    line("AMO&UNT INR /-", {m_total});
    line("AMNT IN WORDS", {m_words});
    line("DOCMNT STATUS", {m_status});
    line("CREATED BY - ON", {m_createdByOn});
    line("CNCL BY - ON", {m_cancelledByOn});
    frame->setMinimumWidth(460);

    connect(m_head.srcParty, &QPushButton::clicked, this, &frm_BulkPosting::searchParty);
    connect(m_head.partyCode, &QLineEdit::returnPressed, this, &frm_BulkPosting::Show_PartyName);
    // This signal also fires when code changes the choice, which is why Load_DBBank silences the
    // box while it fills it.
    connect(m_bank, &QComboBox::currentIndexChanged, this, &frm_BulkPosting::Show_DBBankCode);
    connect(m_payMode, &QComboBox::currentIndexChanged, this, &frm_BulkPosting::Show_PaymentCode);
    return frame;
}

QWidget *frm_BulkPosting::buildPostingArea()
{
    auto *area = new QGroupBox(this);
    area->setObjectName("Frame_Posting");
    auto *grid = new QGridLayout(area);
    m_bookingNo = Posting_MakeBox(area, "txt_CBPTNo", kCodeLength);
    installKeyFilter(m_bookingNo, KeyFilterKind::DigitsMinus);
    m_balance = Posting_MakeLabel(area, "lbl_CBPTBalance");
    m_amount = Posting_MakeBox(area, "txt_Amount", kAmountLength);
    installKeyFilter(m_amount, KeyFilterKind::DigitsMinus);
    m_add = new QPushButton("Add To &List", area);
    m_add->setObjectName("Cmd_Add");
    // Inside a dialog an auto-default button would be pressed by Enter, while Enter in the booking
    // box is meant to look up the balance.
    m_add->setAutoDefault(false);
    m_grid1 = new VbGrid(area);
    m_grid1->setObjectName("Grid1");
    m_grid1->installEventFilter(this);

    auto caption = [area](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, area);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption("CBPT &NO", m_bookingNo), 0, 0);
    grid->addWidget(m_bookingNo, 0, 1);
    grid->addWidget(caption("CBPT BALANCE", m_balance), 0, 2);
    grid->addWidget(m_balance, 0, 3);
    grid->addWidget(caption(m_setup.amountCaption, m_amount), 1, 0);
    grid->addWidget(m_amount, 1, 1);
    grid->addWidget(m_add, 1, 3);
    grid->addWidget(m_grid1, 2, 0, 1, 4);
    grid->setRowStretch(2, 1);

    connect(m_bookingNo, &QLineEdit::returnPressed, this, &frm_BulkPosting::Show_CBPTBalance);
    // Leaving the box writes the amount with two decimals (a blank box 0.00).
    connect(m_amount, &QLineEdit::editingFinished, this,
            [this] { m_amount->setText(Posting_LeftText(m_amount->text())); });
    connect(m_add, &QPushButton::clicked, this, &frm_BulkPosting::Add_ToList);
    return area;
}

// With newBatch true the number returns to 0, so the next save is for a new batch. With false it
// is kept, because Show_Record clears the fields and then reads the batch by that number. The
// status has to be cleared before Chk_DocStatus runs at the end, since a blank status is what
// opens the fields again.
void frm_BulkPosting::Load_Init(bool newBatch)
{
    if (newBatch) {
        m_number = 0;
        m_head.docNo->setText(Posting_Shown(0));
    }
    m_head.docCode->setText(Posting_Shown(m_setup.docCode));
    m_head.docDate->setDate(QDate::currentDate());
    m_head.partyCode->clear();
    m_head.partyName->clear();
    m_instrNo->clear();
    m_instrDate->clearDate();
    m_total->setText(Posting_Shown("0.00"));
    m_words->clear();
    m_status->clear();
    m_createdByOn->clear();
    m_cancelledByOn->clear();
    m_bookingNo->clear();
    m_amount->setText("0.00");
    m_balance->setText(Posting_Shown("0.00"));
    m_list.clear();
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Chk_DocStatus();
}

bool frm_BulkPosting::Load_DBBank()
{
    // Declared outside the inner block so that the result outlives the busy cursor, which is gone
    // before a message can open. The other reads follow the same pattern.
    ReadResult<QStringList> names = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        names = Bulk_BankNames(m_context.db);
    }
    const QStringList entries = Posting_ListEntries(m_context, this, names);
    // With signals blocked, the bank id is not looked up for each index passed through while
    // filling. findText gives -1 when the preset bank is not listed; nothing is then chosen, and
    // the single lookup below is skipped.
    const QSignalBlocker quiet(m_bank);
    m_bank->clear();
    m_bank->addItems(entries);
    m_bank->setCurrentIndex(m_bank->findText(kBulkPresetBank));
    if (m_bank->currentIndex() >= 0)
        Show_DBBankCode();
    return !names.isFailed();
}

bool frm_BulkPosting::Load_PaymentMode()
{
    ReadResult<QStringList> modes = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        modes = Bulk_PayModes(m_context.db);
    }
    Posting_FillList(m_payMode, Posting_ListEntries(m_context, this, modes));
    return !modes.isFailed();
}

void frm_BulkPosting::Show_DBBankCode() { Posting_ShowBankId(m_context, this, m_bank, m_bankId); }

void frm_BulkPosting::Show_PaymentCode() { Posting_ShowModeId(m_context, this, m_payMode, m_payModeId); }

// Runs on Enter in the party box and from the party search. The old name is cleared before the
// read, so a code that finds nobody does not stand beside another party's name.
void frm_BulkPosting::Show_PartyName()
{
    m_head.partyName->clear();
    ReadResult<QString> name = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        name = Bulk_PartyName(m_context.db, m_head.partyCode->text());
    }
    if (name.isFailed())
        m_context.messages->info(this, name.error());
    if (!name.isFound())
        return;
    m_head.partyName->setText(Posting_Shown(*name));
    Load_Grid2();
}

// Row 0 holds the headings, so row 1 is the first data row. An empty list shows that one row with
// 0.00 and no serial number, and deleteLine relies on the missing number to tell it from a real
// line.
void frm_BulkPosting::Load_EmptyGrid1()
{
    m_grid1->setLayout({"", "SLNO", "CBPT NO", "AMOUNT /-"}, {120, 800, 2000, 3000}, 1);
    m_grid1->setTextMatrix(1, 3, "0.00");
}

void frm_BulkPosting::Load_EmptyGrid2()
{
    m_grid2->setLayout({"", "SLNO", "CBPT NO", "BALANCE /-", "GUEST NAME", "START DT", "END DT"},
                       {120, 800, 1600, 2000, 2500, 1200, 1200}, 1);
    m_grid2->setTextMatrix(1, 3, "0.00");
}

// Lists the bookings of the typed party that have an open balance. The grid is blanked first, so
// each early return leaves it empty and not filled with another party's bookings.
void frm_BulkPosting::Load_Grid2()
{
    Load_EmptyGrid2();
    const std::optional<qint64> party = wholeNumber(m_head.partyCode->text().trimmed());
    // A party code that is no whole number ends here without a read. The code list must have been
    // read before codes() is handed to the balance query.
    if (!party || !m_codes.read(m_context, this))
        return;
    ReadResult<QList<OpenBooking>> open = ReadResult<QList<OpenBooking>>::notFound();
    {
        BusyCursor busy;
        open = BookingBalance_Open(m_context.db, m_codes.codes(), *party);
    }
    if (open.isFailed()) {
        m_context.messages->info(this, open.error());
        return;
    }
    if (!open.isFound() || open->isEmpty())
        return;
    std::vector<VbGridModel::Row> rows;
    int slno = 0;
    for (const OpenBooking &booking : *open)
        rows.emplace_back(QStringList{QString(), QString::number(++slno), QString::number(booking.bookingNo),
                                      booking.balance.amountText(), booking.guestName,
                                      Posting_ShortDate(booking.startDate), Posting_ShortDate(booking.endDate)});
    // A blank row closes the list, one empty cell for each of the seven columns. Cutting the grid
    // to its heading row then drops the 0.00 placeholder, so three bookings fill rows 1 to 3 and
    // row 4 is blank.
    rows.emplace_back(QStringList(7, QString()));
    m_grid2->setRowCount(1);
    m_grid2->appendRows(std::move(rows));
}

// The amount box and the Add button open and close together; Add_ToList depends on this when it
// tests only the button.
void frm_BulkPosting::setAmountOpen(bool open, const QString &whyOff)
{
    Posting_SetReadOnly(m_amount, !open);
    setButtonEnabled(m_add, open, whyOff);
}

// Runs on Enter in the booking box. Amount entry is closed before anything is read and opens only
// once a balance has arrived, so a bad number, a failed read or a booking without a balance leaves
// it closed.
void frm_BulkPosting::Show_CBPTBalance()
{
    if (locked()) {
        setAmountOpen(false, why_off::byStatus(shownText(m_status)));
        return;
    }
    setAmountOpen(false, kBookingFirst);
    const std::optional<qint64> party = wholeNumber(m_head.partyCode->text().trimmed());
    const std::optional<qint64> booking = wholeNumber(m_bookingNo->text().trimmed());
    if (!party || !booking || !m_codes.read(m_context, this))
        return;
    ReadResult<QList<OpenBooking>> open = ReadResult<QList<OpenBooking>>::notFound();
    {
        BusyCursor busy;
        // The booking number narrows the read, so the first entry returned is taken as the balance
        // of that booking.
        open = BookingBalance_Open(m_context.db, m_codes.codes(), *party, *booking);
    }
    if (open.isFailed()) {
        m_context.messages->info(this, open.error());
        return;
    }
    if (!open.isFound() || open->isEmpty())
        return;
    m_balance->setText(Posting_Shown(open->first().balance.amountText()));
    setAmountOpen(true, {});
    m_amount->setFocus();
    m_amount->selectAll();
}

void frm_BulkPosting::Add_ToList()
{
    // The method is public and may be called while the button is off; an enabled button stands for
    // a booking whose balance has been shown.
    if (!m_add->isEnabled())
        return;
    // Written out with two decimals before the check reads it, in case the box was not left first.
    m_amount->setText(Posting_LeftText(m_amount->text()));
    if (!m_codes.read(m_context, this))
        return;
    BulkLineCheck check;
    {
        BusyCursor busy;
        check = Bulk_CheckLine(m_context.db, m_setup, m_codes.codes(), m_head.partyCode->text(), m_bookingNo->text(), m_amount->text());
    }
    // The list can still refuse a line that passed the check, when the total would grow too large.
    // The message set here sends it through the same refusal as a failed check.
    if (check.ok() && !m_list.add(check.line))
        check.message = Money::tooLargeMessage("AMOUNT INR");
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        // If the booking itself is refused, its balance must be shown again before another try.
        // Other refusals leave the amount open for correction.
        if (check.field == QLatin1String("txt_CBPTNo"))
            setAmountOpen(false, kBookingFirst);
        // check.field is the object name of a control, so renaming a control in the build methods
        // breaks this jump.
        focusNamed(this, check.field);
        return;
    }
    // Leaving the amount box writes a blank amount as 0.00, so the focus moves away before the box
    // is cleared.
    m_bookingNo->setFocus();
    m_bookingNo->selectAll();
    m_amount->clear();
    setAmountOpen(false, kBookingFirst);
    Calc_Total();
}

// Rebuilds the grid, total and words from m_list, the only place the lines are kept. Grid row n is
// therefore line n - 1 of the list. Lines of 500 and 250 give rows 1 and 2, a blank row 3 and a
// total of 750.
void frm_BulkPosting::Calc_Total()
{
    Load_EmptyGrid1();
    std::vector<VbGridModel::Row> rows;
    int slno = 0;
    for (const BulkLine &line : m_list.lines())
        rows.emplace_back(QStringList{QString(), QString::number(++slno), QString::number(line.bookingNo),
                                      line.amount.amountText()});
    rows.emplace_back(QStringList(4, QString()));
    m_grid1->setRowCount(1);
    m_grid1->appendRows(std::move(rows));
    m_total->setText(Posting_Shown(m_list.total().amountText()));
    m_words->setText(m_list.isEmpty() ? QString() : m_list.wordsLabel());
}

bool frm_BulkPosting::locked() const
{
    const QString status = shownText(m_status);
    return status == QLatin1String("APPRV") || status == QLatin1String("CNCL");
}

// Opens or locks the form by the status label. Blank opens it, APPRV and CNCL lock it, and another
// status returns at once with the fields as they were.
void frm_BulkPosting::Chk_DocStatus()
{
    const QString status = shownText(m_status);
    if (!status.isEmpty() && !locked())
        return;
    const bool open = status.isEmpty();
    const QString whyOff = why_off::byStatus(status);
    m_toolbar->setEnabled(kSaveButton, open, whyOff);
    Posting_SetOpen(m_head.docDate, open);
    for (QLineEdit *box : {m_head.partyCode, m_instrNo, m_bookingNo})
        Posting_SetReadOnly(box, !open);
    Posting_SetReadOnly(m_bank, !open);
    Posting_SetReadOnly(m_payMode, !open);
    Posting_SetOpen(m_instrDate, open);
    setButtonEnabled(m_head.srcParty, open, whyOff);
    // Even on an open form the amount stays closed, since no booking has shown its balance yet.
    setAmountOpen(false, open ? kBookingFirst : whyOff);
    if (!open)
        Posting_KeepKeys(this);
}

void frm_BulkPosting::deleteLine()
{
    if (locked())
        return;
    const int row = m_grid1->currentRow();
    // Neither the heading row nor the closing blank row, which has no serial number, counts as a
    // line.
    if (row < 1 || m_grid1->textMatrix(row, 1).trimmed().isEmpty())
        return;
    if (m_list.isEmpty()) {
        m_context.messages->critical(this, "No item to Delete....");
        return;
    }
    m_list.remove(row - 1);
    Calc_Total();
    m_grid1->setCurrentCell(qMin(row, m_grid1->rowCount() - 1), 1);
}

// Takes the Delete key before the posting grid sees it. Returning true swallows the key even when
// deleteLine does nothing, as on a locked batch.
bool frm_BulkPosting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid1 && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            deleteLine();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Bulk_Check judges the entry and the list first, and its result is handed on to Bulk_Save. After
// a save the batch is read back through Show_Record, so the form shows what was stored, with the
// lock its status brings, and not what was typed.
void frm_BulkPosting::Save_Record()
{
    if (!m_toolbar->action(kSaveButton)->isEnabled())
        return;
    const BulkEntry entry{m_head.docDate->date(),     m_head.partyCode->text(), m_bank->currentText(),
                          m_payMode->currentText(), m_instrNo->text(),  m_instrDate->maskText()};
    BulkCheck check;
    {
        BusyCursor busy;
        check = Bulk_Check(m_context.db, m_setup, entry, m_list, m_number);
    }
    // The party name found by the check is shown even if the save is then refused.
    if (check.partyRead)
        m_head.partyName->setText(check.partyName.isEmpty() ? QString() : Posting_Shown(check.partyName));
    if (!check.ok()) {
        Posting_Refuse(*m_context.messages, this, check.message, check.field);
        return;
    }
    Outcome saved;
    {
        BusyCursor busy;
        saved = Bulk_Save(m_context.db, m_setup, entry, check, m_list, m_context.login->User_FullName, m_number);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    if (!Posting_TellSaved(*m_context.messages, this, saved, m_setup.savedMessage))
        return;
    m_head.docNo->setText(Posting_Shown(m_number));
    Show_Record();
}

void frm_BulkPosting::showBatch(qint64 number)
{
    // Set first, because Show_Record reads the batch by m_number.
    m_number = number;
    m_head.docNo->setText(Posting_Shown(number));
    Show_Record();
}

// The fields are emptied before the read, so a number that finds nothing or a read that fails
// leaves no values of an earlier batch on the form.
void frm_BulkPosting::Show_Record()
{
    Load_Init(false);
    ReadResult<StoredBatch> batch = ReadResult<StoredBatch>::notFound();
    {
        BusyCursor busy;
        batch = Bulk_Read(m_context.db, m_setup, m_number);
    }
    if (batch.isFailed())
        m_context.messages->info(this, batch.error());
    if (!batch.isFound())
        return;
    m_head.docDate->setDate(batch->docDate);
    m_head.partyCode->setText(batch->partyCode);
    m_head.partyName->setText(Posting_Shown(batch->partyName));
    m_instrNo->setText(batch->instrNo);
    // A batch without an instrument date keeps the box blank, as Load_Init left it.
    if (batch->instrDate.isValid())
        m_instrDate->setDate(batch->instrDate);
    Posting_Choose(m_bank, batch->bankName);
    Posting_Choose(m_payMode, batch->payMode);
    m_status->setText(Posting_Shown(batch->status));
    m_createdByOn->setText(" " + batch->createdByOn);
    m_cancelledByOn->setText(" " + batch->cancelledByOn);
    // Chk_DocStatus does not touch this button for a status other than blank, APPRV or CNCL, so
    // saving is switched off here beforehand.
    m_toolbar->setEnabled(kSaveButton, false, why_off::byStatus(batch->status));
    Chk_DocStatus();
    // Load_Init emptied the list, so the stored lines must be in place before Calc_Total draws
    // them. Load_Grid2 likewise needs the party code set above.
    m_list = batch->lines;
    Calc_Total();
    Load_Grid2();
}

void frm_BulkPosting::searchParty()
{
    Posting_SearchParty(m_context, this, m_setup.partyCaller, m_head.partyCode, [this] { Show_PartyName(); });
}

void frm_BulkPosting::searchBatch()
{
    // The guarded pointer turns null if the form is destroyed before the search hands back its
    // pick, and the pick is then dropped.
    QPointer<frm_BulkPosting> self(this);
    auto *search = new frm_Search_BulkPosting(m_context, m_setup, this, [self](qint64 number) {
        if (self)
            self->showBatch(number);
    });
    showModalDialog(search);
}
