/*
 * Loads a booking, lets the user pick a status from a combo box, and saves that status to the
 * booking. Two members carry the state: m_shown is the booking loaded, and m_status is the status
 * last read for the combo box's text. A change in the box runs Show_StatCode, which refills
 * m_status; loading a booking moves the box to that booking's own status and goes the same way.
 * Save_Record needs both members and ends by loading the booking again. The value labels are kept
 * in m_values under their object names, which the tables below supply for most of them.
 */
#include "booking/followup/frm_UpdCBPT_Status.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/followup_form_reads.h"
#include "booking/followup/open_status_form.h"
#include "booking/frm_SearchCBPT01.h"
#include "masters/master_form_parts.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSearchCallerUpdCBPTStatus = 7;

// The names serve as object names and as keys into m_values. Show_CBPTDetails asks for the labels
// by the same strings, and value() returns null for a name that was never inserted, so a renaming
// has to be made in both places.
const struct {
    const char *name;
    const char *caption;
} kLeftValues[] = {{"lbl_BillPartyName", "BILL TO PARTY"}, {"lbl_TouristName", "TOURIST NAME"},
                   {"lbl_ItineraryName", "ITINERARY NAME"}, {"lbl_StrtDt", "START DATE"},
                   {"lbl_EndDt", "END DATE"},               {"lbl_Duration", "DURATION"},
                   {"lbl_GrandTotal", "GRAND TOTAL"},       {"lbl_CreatedByOn", "CREATED BY-ON "},
                   {"lbl_UpdateByOn", "UPDATE BY-ON "}},
  kRightValues[] = {{"lbl_DocDate", "DOCUMNT DATE"}, {"lbl_LeadNo", "LEAD NO"},    {"lbl_LeadDt", "LEAD DATE"},
                    {"lbl_ConsName", "CONSULTANT"},  {"lbl_FileNO", "FILE NO"},    {"lbl_QuotNo", "QUOTATION NO"},
                    {"lbl_QuotDt", "QUOTATION DATE"}};

// The order matters: Show_StatCode puts flag i into entry i and counts by kLockColumns. The table
// must keep the order of that list and have an entry for each of its items.
const struct {
    const char *name;
    const char *caption;
} kFlagLabels[] = {{"lbl_LckLead", "LOCK LEAD"},         {"lbl_LckQuot", "LOCK QUOTATION"},
                   {"lbl_LckMR", "LOCK MONEY RECEIPT"},  {"lbl_LckANCP01", "LOCK ANCP01"},
                   {"lbl_LckANCP02", "LOCK ANCP02"},     {"lbl_LckANCP03", "LOCK ANCP03"},
                   {"lbl_LckPayment", "LOCK PAYMENT"},   {"lbl_LckCBPT", "LOCK CBPT"}};

} // namespace

void openBookingStatusForm(AppContext &context, QWidget *parent, qint64 bookingNo)
{
    auto *form = new frm_UpdCBPT_Status(context, bookingNo, parent);
    // The form is created with new and not deleted here; this attribute makes Qt delete it when it
    // closes.
    form->setAttribute(Qt::WA_DeleteOnClose);
    showModalDialog(form);
}

frm_UpdCBPT_Status::frm_UpdCBPT_Status(AppContext &context, qint64 bookingNo, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName("frm_UpdCBPT_Status");
    setWindowTitle("UPDATE CBPT STATUS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
    // The box has to be filled before a booking is loaded, because Show_CBPTDetails looks for the
    // booking's status among its entries. The Load_Init above finds the box still empty and so
    // reads no status.
    Load_CBPTStatus();
    // Zero, the default, opens the form without a booking.
    if (bookingNo != 0) {
        m_number->setText(QString::number(bookingNo));
        Show_CBPTDetails();
    }
}

void frm_UpdCBPT_Status::buildControls()
{
    FormToolbar toolbar(this, recordButtons(3));
    connect(toolbar.action(1), &QAction::triggered, this, &QWidget::close);
    connect(toolbar.action(2), &QAction::triggered, this, &frm_UpdCBPT_Status::Load_Init);
    connect(toolbar.action(3), &QAction::triggered, this, &frm_UpdCBPT_Status::Save_Record);

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    QLabel *code = addValue(grid, frame, "DOCUMNT CODE", "lbl_DocCode", 0, 0);
    m_values.insert("lbl_DocCode", code);
    m_number = new QLineEdit(frame);
    m_number->setObjectName("txt_DocNO");
    installSelectAllOnFocus(m_number);
    installKeyFilter(m_number, KeyFilterKind::DigitsMinus);
    auto *search = new QPushButton(":::", frame);
    search->setObjectName("Cmd_SrcCBPT");
    search->setAutoDefault(false);
    addField(grid, frame, "CBPT &NO", m_number, 1, 0);
    grid->addWidget(search, 1, 2);
    // The nine left values take rows 2 to 10, which puts the status box in row 11 and its update
    // line in row 12. On the right the count restarts: seven values in rows 0 to 6, then the eight
    // flags in rows 7 to 14.
    int row = 2;
    for (const auto &v : kLeftValues)
        m_values.insert(v.name, addValue(grid, frame, v.caption, v.name, row++, 0));
    m_statusBox = new QComboBox(frame);
    m_statusBox->setObjectName("Cmb_CBPTStatus");
    addField(grid, frame, "CBPT STATUS", m_statusBox, row, 0);
    QLabel *statusCode = makeValueLabel(frame, "lbl_CBPTStatusCode");
    grid->addWidget(statusCode, row, 2);
    m_values.insert("lbl_CBPTStatusCode", statusCode);
    m_values.insert("lbl_StatusUpdBy", addValue(grid, frame, "STATUS UPD BY-ON ", "lbl_StatusUpdBy", row + 1, 0));
    row = 0;
    // Dates, names and numbers need room of their own; the lock flags beside
    // them are one letter.
    for (const auto &v : kRightValues) {
        QLabel *label = addValue(grid, frame, v.caption, v.name, row++, 3);
        label->setMinimumWidth(160);
        m_values.insert(v.name, label);
    }
    for (const auto &v : kFlagLabels)
        m_values.insert(v.name, addValue(grid, frame, v.caption, v.name, row++, 3));

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar.bar());
    layout->addWidget(frame);

    connect(m_number, &QLineEdit::returnPressed, this, &frm_UpdCBPT_Status::Show_CBPTDetails);
    connect(search, &QPushButton::clicked, this, &frm_UpdCBPT_Status::searchBooking);
    connect(m_statusBox, &QComboBox::currentTextChanged, this, &frm_UpdCBPT_Status::Show_StatCode);
    // Picking the entry that is already current changes no text and raises no currentTextChanged;
    // activated still fires, so the status is read again.
    connect(m_statusBox, qOverload<int>(&QComboBox::activated), this, &frm_UpdCBPT_Status::Show_StatCode);
}

void frm_UpdCBPT_Status::searchBooking()
{
    frm_SearchCBPT01::open(m_context, this, kSearchCallerUpdCBPTStatus, [this](qint64 number) {
        m_number->setText(QString::number(number));
        Show_CBPTDetails();
    });
}

bool frm_UpdCBPT_Status::Load_Init()
{
    m_shown.reset();
    // Clears every label in the map, the status code and flags included, so the fixed texts and
    // the status have to be written after it.
    for (QLabel *label : std::as_const(m_values))
        label->clear();
    setValue(value("lbl_DocCode"), "CBPT01");
    setValue(value("lbl_GrandTotal"), "0.00");
    bool read = true;
    // setCurrentIndex raises no signal when entry 0 is already current, yet the labels were just
    // cleared. The direct call fills them in either case and supplies the return value. With an
    // empty box nothing is read and the result is true.
    if (m_statusBox->count() > 0) {
        m_statusBox->setCurrentIndex(0);
        read = Show_StatCode();
    }
    m_number->setFocus();
    return read;
}

void frm_UpdCBPT_Status::Load_CBPTStatus()
{
    if (fillNameBox(m_context, this, m_statusBox, whileBusy([this] { return readCbptStatusNames(m_context.db); })))
        Show_StatCode();
}

void frm_UpdCBPT_Status::Show_CBPTDetails()
{
    // A failed read is told once: the booking's read would fail alike.
    if (!Load_Init())
        return;
    // Load_Init has left the typed number in place, so it can still be read here.
    if (!readShown(m_context, this, m_shown, [this] { return readBookingForStatus(m_context.db, m_number->text()); }))
        return;
    const BookingForStatus &b = *m_shown;
    const std::pair<const char *, QString> shown[] = {
        {"lbl_DocDate", b.docDate},          {"lbl_BillPartyName", b.partyName},
        {"lbl_TouristName", b.touristName},  {"lbl_LeadNo", b.leadNoText},
        {"lbl_LeadDt", b.leadDate},          {"lbl_ConsName", b.consultant},
        {"lbl_FileNO", b.fileNo},            {"lbl_QuotNo", b.quotationNoText},
        {"lbl_QuotDt", b.quotationDate},     {"lbl_ItineraryName", b.itineraryName},
        {"lbl_StrtDt", b.startDate},         {"lbl_EndDt", b.endDate},
        {"lbl_Duration", b.duration},        {"lbl_GrandTotal", b.grandTotal},
        {"lbl_CreatedByOn", b.createdByOn},  {"lbl_UpdateByOn", b.updateByOn},
        {"lbl_StatusUpdBy", b.statusByOn},
    };
    for (const auto &[name, text] : shown)
        setValue(value(name), text);
    // MatchFixedString ignores case, so "Closed" finds "CLOSED". Without a match the index is -1,
    // which leaves the box with no selection; otherwise it would go on showing the first entry as
    // if it were the booking's status.
    const int index = m_statusBox->findText(b.statusName, Qt::MatchFixedString);
    m_statusBox->setCurrentIndex(index);
    Show_StatCode();
    m_number->setFocus();
}

bool frm_UpdCBPT_Status::Show_StatCode()
{
    // Everything about the former status goes before the read, so a look-up that yields nothing
    // leaves m_status empty and Save_Record refuses. The method returns false only for a failed
    // read; a status that was not found returns true.
    m_status.reset();
    setValue(value("lbl_CBPTStatusCode"), "0");
    for (const auto &v : kFlagLabels)
        value(v.name)->clear();
    bool failed = false;
    if (!readShown(m_context, this, m_status,
                   [this] { return readCbptStatus(m_context.db, m_statusBox->currentText()); }, &failed))
        return !failed;
    setValue(value("lbl_CBPTStatusCode"), QString::number(m_status->code));
    // Pairs by position: flag 0 goes to lbl_LckLead, flag 1 to lbl_LckQuot.
    for (int i = 0; i < kLockColumns.size(); ++i)
        setValue(value(kFlagLabels[i].name), m_status->flags.value(i));
    return true;
}

void frm_UpdCBPT_Status::Save_Record()
{
    if (!m_shown) {
        m_context.messages->info(this, kStatusNoBookingText);
        m_number->setFocus();
        return;
    }
    // Code 0 counts as no status, in line with the "0" the label shows while none is read.
    if (!m_status || m_status->code == 0) {
        m_context.messages->info(this, kStatusNoCodeText);
        m_statusBox->setFocus();
        return;
    }
    // Copies keep the question, the write and the closing message on one booking and one status.
    const BookingForStatus shown = *m_shown;
    const CbptStatus status = *m_status;
    if (!m_context.messages->confirm(this, statusConfirmText(shown, status.name)))
        return;
    const QString user = m_context.login ? m_context.login->User_FullName : QString();
    const Outcome saved = whileBusy([&] { return saveBookingStatus(m_context.db, shown, status, user); });
    if (!saved) {
        // The picked status stays in the box after a failure, so the save can be tried again.
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, statusSavedText(shown, status.name));
    m_number->setText(QString::number(shown.number));
    Show_CBPTDetails();
}
