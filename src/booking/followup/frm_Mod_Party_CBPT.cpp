/*
 * Moves a booking from its bill-to party to another. Show_CBPTDetails loads the booking with its
 * approved receipts, Show_PartyName looks up the code of the new party, and Save_Record passes
 * both to changeBillToParty once the user agrees. m_shown holds the booking and m_newParty the
 * code whose name is on display; the save works from these two and looks the party up again when
 * the typed code no longer matches. Both a successful change and one refused with changedElsewhere
 * set end in a fresh load.
 */
#include "booking/followup/frm_Mod_Party_CBPT.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/followup_form_reads.h"
#include "booking/framed_grid_view.h"
#include "booking/frm_SearchCBPT01.h"
#include "registration/frm_Search_Party.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kBookingSearchCallerModPartyCBPT = 6;
constexpr int kPartySearchCaller = 28;
// Compared with objectName() exactly, so a booking form whose object name changes must be changed
// here too.
const QStringList kBookingForms = {"frm_CBPT01", "frm_CBPT_SALES"};
} // namespace

bool frm_Mod_Party_CBPT::closeBookingForms(AppContext &context, QWidget *mainWindow)
{
    if (!mainWindow)
        return true;
    QList<QWidget *> open;
    // findChildren walks the whole tree below the main window, so forms nested inside MDI
    // sub-windows are found. They are gathered first so that one question covers them all, and
    // hidden ones are passed over.
    for (QWidget *w : mainWindow->findChildren<QWidget *>())
        if (kBookingForms.contains(w->objectName()) && w->isVisible())
            open << w;
    if (open.isEmpty())
        return true;
    if (!context.messages->confirm(mainWindow, kCloseBookingFormsText))
        return false;
    for (QWidget *w : open) {
        // A form in an MDI area has the QMdiSubWindow as its parent; closing that takes the frame
        // and the form together.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            sub->close();
        else
            w->close();
    }
    return true;
}

frm_Mod_Party_CBPT::frm_Mod_Party_CBPT(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_Mod_Party_CBPT");
    setWindowTitle("MODIFY PARTY IN CBPT");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    installEscCloses(this);
    installEnterMovesOn(this);
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
}

void frm_Mod_Party_CBPT::buildControls()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_docCode = addValue(grid, frame, "DOCUMNT CODE", "lbl_DocCode", 0, 0);
    m_number = new QLineEdit(frame);
    m_number->setObjectName("txt_DocNO");
    auto *searchBooking = new QPushButton(":::", frame);
    searchBooking->setObjectName("Cmd_SrcCBPT");
    addField(grid, frame, "DOCUMNT &NO", m_number, 1, 0);
    grid->addWidget(searchBooking, 1, 2);
    m_docDate = addValue(grid, frame, "CBPT DATE", "lbl_DocDate", 2, 0);
    m_leadNo = addValue(grid, frame, "LEAD NO", "lbl_LeadNO", 3, 0);
    m_quotNo = addValue(grid, frame, "QUOTATION NO", "lbl_QuotNO", 4, 0);
    m_oldCode = addValue(grid, frame, "OLD PARTY &CODE", "lbl_PartyCode_O", 5, 0);
    m_oldName = addValue(grid, frame, "OLD PARTY NAME", "lbl_PartyName_O", 6, 0, 3);
    m_partyCode = new QLineEdit(frame);
    m_partyCode->setObjectName("txt_PartyCode");
    auto *searchParty = new QPushButton(":::", frame);
    searchParty->setObjectName("Cmd_SrcParty");
    addField(grid, frame, "NEW PARTY &CODE", m_partyCode, 7, 0);
    grid->addWidget(searchParty, 7, 2);
    m_newName = addValue(grid, frame, "NEW PARTY NAME", "lbl_PartyName", 8, 0, 3);
    m_grid = new VbGrid(frame);
    m_grid->setObjectName("FRGrid");
    grid->addWidget(m_grid, 9, 0, 1, 4);
    auto *modify = new QPushButton("&Modify CBPT", frame);
    modify->setObjectName("Cmd_Modify");
    grid->addWidget(modify, 10, 3);
    // QDialog presses an auto-default button on Enter. With that off, Enter in a number box cannot
    // open a search or start the change.
    for (QPushButton *button : {searchBooking, searchParty, modify})
        button->setAutoDefault(false);
    for (QLineEdit *box : {m_number, m_partyCode}) {
        installSelectAllOnFocus(box);
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    resize(900, 600);

    connect(m_number, &QLineEdit::returnPressed, this, &frm_Mod_Party_CBPT::Show_CBPTDetails);
    connect(m_partyCode, &QLineEdit::returnPressed, this, &frm_Mod_Party_CBPT::Show_PartyName);
    connect(modify, &QPushButton::clicked, this, &frm_Mod_Party_CBPT::Save_Record);
    connect(searchBooking, &QPushButton::clicked, this, [this] {
        frm_SearchCBPT01::open(m_context, this, kBookingSearchCallerModPartyCBPT, [this](qint64 number) {
            // Setting the text does not raise returnPressed, so the look-up has to be called here.
            m_number->setText(QString::number(number));
            Show_CBPTDetails();
        });
    });
    connect(searchParty, &QPushButton::clicked, this, [this] {
        frm_Search_Party::open(m_context, this, kPartySearchCaller, [this](const QString &code) {
            m_partyCode->setText(code.trimmed());
            Show_PartyName();
        });
    });
}

// Booking and new party are dropped together, so a save after this stops at the missing booking.
// The typed booking number is kept, since Show_CBPTDetails calls this in the middle of its
// look-up.
void frm_Mod_Party_CBPT::Load_Init()
{
    m_shown.reset();
    m_newParty.reset();
    setValue(m_docCode, "CBPT01");
    for (QLabel *label : {m_docDate, m_leadNo, m_quotNo, m_oldCode, m_oldName, m_newName})
        label->clear();
    m_partyCode->clear();
    Load_EmptyFRGrid();
}

void frm_Mod_Party_CBPT::Load_EmptyFRGrid() { showFramed(m_grid, receiptLayout()); }

void frm_Mod_Party_CBPT::Show_CBPTDetails()
{
    const ReadResult<BookingForPartyChange> read =
        whileBusy([this] { return readBookingForPartyChange(m_context.db, m_number->text()); });
    // Its receipts are read with it, before anything shown is cleared: a read
    // the user cancelled leaves the form as it was.
    ReadResult<GridRows> receipts = ReadResult<GridRows>::notFound();
    // The receipts are fetched by the number in the record just read, not by the text in the box.
    // With no booking the placeholder result stays and the second query is not run.
    if (read.isFound())
        receipts = whileBusy([&] { return readApprovedReceipts(m_context.db, read->number); });
    if (read.outcome().cancelled() || receipts.outcome().cancelled())
        return;
    // Must come before keepShown: it resets m_shown, and in the other order it would discard the
    // booking just kept.
    Load_Init();
    if (!keepShown(m_context, this, m_shown, read))
        return;
    setValue(m_oldCode, QString::number(m_shown->oldParty));
    setValue(m_oldName, m_shown->oldPartyName);
    // The new party starts as the old one, with box, name and m_newParty set together so that they
    // agree. For old party 310 all three stand for 310; typing 425 makes the box differ from
    // m_newParty, and Save_Record then looks 425 up.
    m_partyCode->setText(QString::number(m_shown->oldParty));
    setValue(m_newName, m_shown->oldPartyName);
    m_newParty = m_shown->oldParty;
    setValue(m_docDate, m_shown->docDate);
    setValue(m_leadNo, m_shown->leadNo);
    setValue(m_quotNo, m_shown->quotationNo);
    Load_FRGrid(receipts);
}

void frm_Mod_Party_CBPT::Load_FRGrid(const ReadResult<GridRows> &receipts)
{
    // Emptied before the failure test, so a failed read leaves an empty grid and not another
    // booking's receipts. The booking itself stays on display.
    Load_EmptyFRGrid();
    if (receipts.isFailed()) {
        m_context.messages->info(this, receipts.error());
        return;
    }
    showFramed(m_grid, receiptLayout(), receipts.value());
}

bool frm_Mod_Party_CBPT::Show_PartyName()
{
    // Reset first, so that a look-up without a result leaves no party to save. showPartyName
    // returns false both for an unknown party and for a failed read; the flag tells them apart,
    // and only a failed read makes this method return false.
    m_newParty.reset();
    bool failed = false;
    if (showPartyName(m_context, this, m_partyCode, m_newName, &failed))
        m_newParty = typedNumber(m_partyCode->text());
    return !failed;
}

void frm_Mod_Party_CBPT::Save_Record()
{
    if (!m_shown) {
        m_context.messages->info(this, kPartyNoBookingText);
        m_number->setFocus();
        return;
    }
    // A code changed since its look-up is looked up again; a look-up that
    // failed has told why.
    if ((!m_newParty || typedNumber(m_partyCode->text()) != m_newParty) && !Show_PartyName())
        return;
    // Still empty here when the look-up ran without an error but gave no party, which
    // Show_PartyName does not count as a failure.
    if (!m_newParty) {
        m_context.messages->info(this, kPartyNoPartyText);
        m_partyCode->setFocus();
        return;
    }
    // Copies, so that the question the user answers and the change that is written concern the
    // same booking and party.
    const BookingForPartyChange shown = *m_shown;
    const qint64 newParty = *m_newParty;
    if (!m_context.messages->confirm(this, partyChangeConfirmText(shown.number, newParty, valueOf(m_newName))))
        return;
    const QString user = m_context.login ? m_context.login->User_FullName : QString();
    bool changedElsewhere = false;
    const Outcome saved =
        whileBusy([&] { return changeBillToParty(m_context.db, shown, newParty, user, changedElsewhere); });
    if (!saved) {
        m_context.messages->info(this, saved.error);
        // Only a failure that sets this flag reloads the booking. After other failures the form
        // keeps the chosen party, and the user can try again.
        if (changedElsewhere) {
            m_number->setText(QString::number(shown.number));
            Show_CBPTDetails();
        }
        return;
    }
    m_context.messages->info(this, kPartyChangedText);
    // The box is set back to the booking just changed in case another number was typed since; the
    // reload then reads its party and receipts afresh.
    m_number->setText(QString::number(shown.number));
    Show_CBPTDetails();
}
