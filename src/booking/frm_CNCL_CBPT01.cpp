/*
 * Looks up one booking by number, shows it with its approved documents and cancels it on request.
 * Enter in the number box runs Show_Record, which finishes both reads before it replaces anything
 * on the form. The booking shown is kept in m_shown, and CNCL_Record acts on that copy, not on the
 * number in the box. Load_Grid1 sets the cancel button from the booking's status and its
 * documents. After a successful cancellation the booking is read again, so the form shows what is
 * stored.
 */
#include "booking/frm_CNCL_CBPT01.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "app/recalled_record.h"
#include "app/vb_grid.h"
#include "app/why_off.h"
#include "booking/framed_grid_view.h"
#include "masters/master_form_parts.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDocumentsUnread = QStringLiteral("The booking's documents could not be read");
const QString kDocumentsApproved = QStringLiteral("Its approved documents, listed below, must be cancelled first");

// The value labels, each after its caption, in the order of the form.
const struct {
    // Both the label's object name and its key in m_values, so showDetails and kAmountLabels must
    // spell it the same way.
    const char *name;
    // An empty caption puts the label into the cell of the entry before it, so the first entry
    // must have a caption.
    const char *caption;
} kValues[] = {
    {"lbl_DocDate", "DOCUMENT DATE"},       {"lbl_BillPartyName", "BILL TO PARTY"},
    {"lbl_BillPartyCode", ""},              {"lbl_LeadNO", "LEAD NO"},
    {"lbl_LeadDate", "LEAD DATE"},          {"lbl_Consultant", "CONSULTANT"},
    {"lbl_FileNO", "FILE NO"},              {"lbl_QuotNO", "QUOTATION NO"},
    {"lbl_QuotDate", "QUOTATION DATE"},     {"lbl_Adults", "NO. OF ADULTS"},
    {"lbl_Children", "NO. OF CHILDREN"},    {"lbl_ItineraryName", "ITINERARY NAME"},
    {"lbl_StartDt", "START DATE"},          {"lbl_EndDt", "END DATE"},
    {"lbl_Duration", "DURATION"},           {"lbl_Amount", "AMOUNT"},
    {"lbl_MarkupOn", "MARKUP ON"},          {"lbl_CommPer", "COMMISSION (%)"},
    {"lbl_CommAmt", "COMMISSION AMOUNT"},   {"lbl_TaxPer", "TAX (%)"},
    {"lbl_TaxAmt", "TAX AMOUNT"},           {"lbl_GrandTotal", "GRAND TOTAL"},
    {"lbl_Status", "DOCUMNT STATUS"},       {"lbl_CreatedByOn", "CREATED BY-ON"},
    {"lbl_CnclByOn", "CNCL BY-ON"},
};

// Labels that read 0.00, not blank, while no booking is shown.
const char *const kAmountLabels[] = {"lbl_Amount", "lbl_CommAmt", "lbl_TaxAmt", "lbl_GrandTotal"};

} // namespace

frm_CNCL_CBPT01::frm_CNCL_CBPT01(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CNCL_CBPT01");
    setWindowTitle("CANCEL CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 )");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    installEscCloses(this);
    Centre_Form(this, parent ? parent->window() : nullptr);
    // Comes after buildControls because it writes to the controls made there.
    Load_Init();
}

// Lays everything on a grid of four columns, caption and value twice per row: the document code
// and number on row 0, the values of kValues below, then the reason, the document list and the
// button.
void frm_CNCL_CBPT01::buildControls()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto *grid = new QGridLayout(frame);

    auto addCaption = [&](const QString &caption, QWidget *buddy, int row, int column) {
        auto *label = new QLabel(caption, frame);
        // The buddy makes the caption's & key work: Alt+N moves to the number box and Alt+R to the
        // reason.
        label->setBuddy(buddy);
        grid->addWidget(label, row, column);
    };
    m_docCode = makeValueLabel(frame, "lbl_DocCode");
    addCaption("DOCUMENT CODE", m_docCode, 0, 0);
    grid->addWidget(m_docCode, 0, 1);
    m_number = new QLineEdit(frame);
    m_number->setObjectName("txt_CBPTNo");
    installSelectAllOnFocus(m_number);
    installKeyFilter(m_number, KeyFilterKind::DigitsMinus);
    addCaption("CBPT &NO", m_number, 0, 2);
    grid->addWidget(m_number, 0, 3);

    // The column goes 0, 2, then 0 on the next row. The document date takes row 1 on the left and
    // the party name row 1 on the right; the party code joins the party name's cell without moving
    // the position, so the lead number starts row 2.
    int row = 1, column = 0;
    QHBoxLayout *lastCell = nullptr;
    for (const auto &v : kValues) {
        QLabel *label = makeValueLabel(frame, v.name);
        m_values.insert(v.name, label);
        if (*v.caption == '\0') {  // the party code stands beside the party name
            keepRoomForDigits(label, 8);
            lastCell->addWidget(label);
            continue;
        }
        addCaption(v.caption, label, row, column);
        lastCell = new QHBoxLayout;
        // The stretch gives the main label the spare width, so a label added after it keeps to its
        // own size.
        lastCell->addWidget(label, 1);
        grid->addLayout(lastCell, row, column + 1);
        column = column == 0 ? 2 : 0;
        if (column == 0)
            ++row;
    }
    // Steps past a half-filled row. The 24 captioned values fill rows 1 to 12 exactly, so the
    // reason goes to row 13; with one more value it would go to row 14.
    if (column != 0)
        ++row;
    m_reason = new QLineEdit(frame);
    m_reason->setObjectName("txt_Reason");
    m_reason->setMaxLength(kCancelReasonLimit);
    installSelectAllOnFocus(m_reason);
    installKeyFilter(m_reason, KeyFilterKind::UpperCase);
    addCaption("CANCEL &REASON", m_reason, row, 0);
    grid->addWidget(m_reason, row, 1, 1, 3);

    m_grid = new VbGrid(frame);
    m_grid->setObjectName("Grid1");
    grid->addWidget(m_grid, row + 1, 0, 1, 4);
    m_cancel = new QPushButton("&Cancel CBPT01", frame);
    m_cancel->setObjectName("Cmd_CNCL");
    // In a dialog, Enter in a line edit would otherwise press an auto-default button; here Enter
    // in the number box must only look the booking up.
    m_cancel->setAutoDefault(false);
    grid->addWidget(m_cancel, row + 2, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    resize(820, 680);

    connect(m_number, &QLineEdit::returnPressed, this, &frm_CNCL_CBPT01::Show_Record);
    // Another number typed: what was shown no longer belongs to the box.
    connect(m_number, &QLineEdit::textEdited, this, [this] {
        // textEdited comes only from the user's typing, not from setText, so writing the number
        // back after a cancellation does not land here. Once m_shown is empty, further keystrokes
        // change nothing.
        if (m_shown)
            clearDetails();
    });
    connect(m_cancel, &QPushButton::clicked, this, &frm_CNCL_CBPT01::CNCL_Record);
}

// Empties all that belongs to a booking but leaves the number box alone, since this also runs
// while the user is typing in it.
void frm_CNCL_CBPT01::clearDetails()
{
    m_shown.reset();
    for (QLabel *label : std::as_const(m_values))
        label->clear();
    // Must follow the loop above, which blanks these labels too.
    for (const char *name : kAmountLabels)
        value(name)->setText(" 0.00");
    m_reason->clear();
    // The button is enabled even with no booking shown; CNCL_Record then tells the user to pick
    // one first.
    setButtonEnabled(m_cancel, true, {});
    Load_EmptyGrid1();
}

void frm_CNCL_CBPT01::Load_Init()
{
    m_docCode->setText(" CBPT01");
    m_number->clear();
    clearDetails();
}

void frm_CNCL_CBPT01::Load_EmptyGrid1() { showFramed(m_grid, booking_cancel::layout()); }

void frm_CNCL_CBPT01::showDetails(const BookingToCancel &b)
{
    // Each name must be a key of m_values: for an unknown one value() returns a null pointer,
    // which the loop below would use.
    const std::pair<const char *, QString> shown[] = {
        {"lbl_DocDate", b.docDate},         {"lbl_BillPartyName", b.partyName}, {"lbl_BillPartyCode", b.partyCode},
        {"lbl_LeadNO", b.leadNoText},       {"lbl_LeadDate", b.leadDate},       {"lbl_Consultant", b.consultant},
        {"lbl_FileNO", b.fileNo},           {"lbl_QuotNO", b.quotationNo},      {"lbl_QuotDate", b.quotationDate},
        {"lbl_Adults", b.adults},           {"lbl_Children", b.children},       {"lbl_ItineraryName", b.itineraryName},
        {"lbl_StartDt", b.startDate},       {"lbl_EndDt", b.endDate},           {"lbl_Duration", b.duration},
        {"lbl_Amount", b.amount},           {"lbl_MarkupOn", b.markupOn},       {"lbl_CommPer", b.commPer},
        {"lbl_CommAmt", b.commAmount},      {"lbl_TaxPer", b.taxPer},           {"lbl_TaxAmt", b.taxAmount},
        {"lbl_GrandTotal", b.grandTotal},   {"lbl_Status", b.status},           {"lbl_CreatedByOn", b.createdByOn},
        {"lbl_CnclByOn", b.cancelledByOn},
    };
    for (const auto &[name, text] : shown)
        value(name)->setText(" " + text);
    // A booking without a reason leaves a single blank in the box; CNCL_Record trims before its
    // test, so that still counts as no reason.
    m_reason->setText(" " + b.reason);
}

void frm_CNCL_CBPT01::Show_Record()
{
    const ReadResult<BookingToCancel> read =
        whileBusy([&] { return readBookingToCancel(m_context.db, m_number->text()); });
    // Its documents are read before anything is shown, so that a cancelled
    // read of either leaves the form as it was.
    ReadResult<GridRows> documents = ReadResult<GridRows>::notFound();
    // Uses the number of the booking that was read, not the typed text, and is skipped when there
    // is no booking.
    if (read.isFound())
        documents = whileBusy([&] { return approvedDocuments(m_context.db, read->number); });
    if (!readToShow(*m_context.messages, this, read) || documents.outcome().cancelled())
        return;
    // Nothing found: nothing of an earlier booking stays to be cancelled.
    clearDetails();
    if (!read.isFound())
        return;
    // Set before Load_Grid1, which reads the booking's status from m_shown.
    m_shown = read.value();
    showDetails(*m_shown);
    Load_Grid1(documents);
}

// Needs m_shown set and the grid just emptied. The later checks override the first: a cancelled
// booking that has approved documents ends with the documents as the reason the button is off.
// When no documents are found, the status alone decides and the grid stays empty.
void frm_CNCL_CBPT01::Load_Grid1(const ReadResult<GridRows> &documents)
{
    setButtonEnabled(m_cancel, !m_shown->cancelled(), why_off::kCancelled);
    if (documents.isFailed()) {
        // Unknown documents never allow a cancellation.
        setButtonEnabled(m_cancel, false, kDocumentsUnread);
        m_context.messages->info(this, documents.error());
        return;
    }
    if (documents.isFound()) {
        setButtonEnabled(m_cancel, false, kDocumentsApproved);
        showFramed(m_grid, booking_cancel::layout(), documents.value());
    }
}

// Checks in turn that a booking is shown, a reason is given and the user confirms; a stop at any
// of these leaves the database untouched.
void frm_CNCL_CBPT01::CNCL_Record()
{
    if (!m_shown) {
        m_context.messages->info(this, kCancelPickFirstText);
        m_number->setFocus();
        m_number->selectAll();
        return;
    }
    if (m_reason->text().trimmed().isEmpty()) {
        m_context.messages->info(this, kCancelReasonText);
        m_reason->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, Booking_CancelConfirmText(*m_shown)))
        return;
    // Kept outside the block so that the result outlives the busy cursor, which must end before
    // the message opens.
    Outcome cancelled;
    {
        BusyCursor busy;
        cancelled =
            Booking_Cancel(m_context.db, *m_shown, m_reason->text(), m_context.login ? m_context.login->User_FullName : QString());
    }
    // On failure the booking and the typed reason stay on the form, so the user can try again.
    if (!cancelled) {
        m_context.messages->info(this, cancelled.error);
        return;
    }
    m_context.messages->info(this, kCancelledText);
    // Show_Record reads the number from the box, so the box is set to the booking just cancelled;
    // this must come first, as Show_Record replaces m_shown.
    m_number->setText(QString::number(m_shown->number));
    Show_Record();
}
