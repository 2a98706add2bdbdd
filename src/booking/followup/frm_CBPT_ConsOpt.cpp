/*
 * Assigns a booking to an operations consultant. The form holds two things apart from its boxes:
 * the booking last read and the consultant whose name is shown. Enter in a box, or a pick in a
 * search form, reads the record and sets the one or the other. The save works from these held
 * values, asks the user, stores the assignment and reads the booking again so that the form shows
 * what was stored.
 */
#include "booking/followup/frm_CBPT_ConsOpt.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/followup_form_reads.h"
#include "booking/frm_SearchCBPT01.h"
#include "registration/frm_SearchConsultant_OP.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kBookingSearchCaller = 8;
constexpr int kConsultantSearchCaller = 1;

// The name is both the label's object name and its key in m_values. The caption stands at the
// given column and the value one to the right, so column 3 leaves 0 to 2 of row 0 free for the
// booking number and its search button.
const struct {
    const char *name;
    const char *caption;
    int row, column;
} kValues[] = {
    {"lbl_CBPTDate", "CBPT DATE", 0, 3},         {"lbl_BillToParty", "BILL TO PARTY", 1, 0},
    {"lbl_TouristName", "TOURIST NAME", 2, 0},   {"lbl_Consultant", "TOUR CONSLTNT ", 3, 0},
    {"lbl_LeadNO", "&LEAD NO", 4, 0},            {"lbl_LeadDate", "DATE", 4, 3},
    {"lbl_LeadFileNO", "FILE NO", 5, 0},         {"lbl_QuotNO", "QUOTATION NO", 6, 0},
    {"lbl_QuotDate", "DATE", 6, 3},              {"lbl_ItineraryName", "ITINERARY NAME", 7, 0},
    {"lbl_NoOfAdults", "NO. OF ADULTS", 8, 0},   {"lbl_NoofChild", "CHILDREN", 8, 3},
    {"lbl_StrtDate", "START DATE", 9, 0},        {"lbl_EndDt", "END DATE", 9, 3},
    {"lbl_Duration", "DURATION", 10, 0},
};

} // namespace

frm_CBPT_ConsOpt::frm_CBPT_ConsOpt(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CBPT_ConsOpt");
    setWindowTitle("ASSIGN CBPT TO OPERATIONS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    installEscCloses(this);
    Centre_Form(this, parent ? parent->window() : nullptr);
}

void frm_CBPT_ConsOpt::buildControls()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_number = new QLineEdit(frame);
    m_number->setObjectName("txt_CBPTNo");
    auto *searchBooking = new QPushButton(":::", frame);
    searchBooking->setObjectName("Cmd_SrcCBPT");
    addField(grid, frame, "CBPT NO", m_number, 0, 0);
    grid->addWidget(searchBooking, 0, 2);
    for (const auto &v : kValues)
        m_values.insert(v.name, addValue(grid, frame, v.caption, v.name, v.row, v.column));
    m_consCode = new QLineEdit(frame);
    m_consCode->setObjectName("txt_ConsOps");
    auto *searchConsultant = new QPushButton(":::", frame);
    searchConsultant->setObjectName("Cmd_SrcConslt");
    addField(grid, frame, "CONSLTANT OPS", m_consCode, 11, 0);
    grid->addWidget(searchConsultant, 11, 2);
    m_consName = addValue(grid, frame, "CONSLTNT NAME", "lbl_ConsName", 12, 0, 4);
    auto *assign = new QPushButton("&Assign CBPT", frame);
    assign->setObjectName("Cmd_Assign");
    grid->addWidget(assign, 13, 4);
    // Buttons in a dialog are auto-default, so Enter in a box would also press one; here Enter
    // must only look up the number typed.
    for (QPushButton *button : {searchBooking, searchConsultant, assign})
        button->setAutoDefault(false);
    for (QLineEdit *box : {m_number, m_consCode}) {
        installSelectAllOnFocus(box);
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    connect(m_number, &QLineEdit::returnPressed, this, &frm_CBPT_ConsOpt::Show_CBPTDetails);
    connect(m_consCode, &QLineEdit::returnPressed, this, &frm_CBPT_ConsOpt::Show_ConsultantOPs);
    connect(assign, &QPushButton::clicked, this, &frm_CBPT_ConsOpt::Save_CBPTConsOp);
    // Setting the text does not emit returnPressed, so the look-up is called directly after a
    // pick.
    connect(searchBooking, &QPushButton::clicked, this, [this] {
        frm_SearchCBPT01::open(m_context, this, kBookingSearchCaller, [this](qint64 number) {
            m_number->setText(QString::number(number));
            Show_CBPTDetails();
        });
    });
    connect(searchConsultant, &QPushButton::clicked, this, [this] {
        frm_SearchConsultant_OP::open(m_context, this, kConsultantSearchCaller, [this](const QString &code) {
            m_consCode->setText(code.trimmed());
            Show_ConsultantOPs();
        });
    });
}

// Drops the held booking along with its labels, so nothing can be assigned to a booking no longer
// shown. The number typed and the consultant stay.
void frm_CBPT_ConsOpt::Load_Init()
{
    m_shown.reset();
    for (QLabel *label : std::as_const(m_values))
        label->clear();
}

// Sets the held code and the name together, so that the name on the form belongs to the code that
// is saved.
void frm_CBPT_ConsOpt::showConsultant(qint64 code, const QString &name)
{
    m_consultant = code;
    setValue(m_consName, name);
}

void frm_CBPT_ConsOpt::Show_CBPTDetails()
{
    // Load_Init runs after the read has answered. A number not found therefore leaves the form
    // empty, while a cancelled read leaves the former booking in place.
    if (!readShownInPlace(m_context, this, m_shown, [this] { Load_Init(); },
                          [this] { return readBookingForAssignment(m_context.db, m_number->text()); }))
        return;
    const BookingForAssignment &b = *m_shown;
    const std::pair<const char *, QString> shown[] = {
        {"lbl_CBPTDate", b.docDate},        {"lbl_BillToParty", b.partyName},   {"lbl_TouristName", b.touristName},
        {"lbl_Consultant", b.consultant},   {"lbl_LeadNO", b.leadNo},           {"lbl_LeadDate", b.leadDate},
        {"lbl_LeadFileNO", b.leadFileNo},   {"lbl_QuotNO", b.quotationNo},      {"lbl_QuotDate", b.quotationDate},
        {"lbl_ItineraryName", b.itineraryName}, {"lbl_NoOfAdults", b.adults},   {"lbl_NoofChild", b.children},
        {"lbl_StrtDate", b.startDate},      {"lbl_EndDt", b.endDate},           {"lbl_Duration", b.duration},
    };
    for (const auto &[name, text] : shown)
        setValue(value(name), text);
    // An unassigned booking keeps the consultant chosen before, so that one
    // consultant can be given several bookings in a row.
    if (b.opsCode != 0) {
        // The box is set too, because the save compares it with the held code.
        m_consCode->setText(QString::number(b.opsCode));
        showConsultant(b.opsCode, b.opsName);
    }
}

void frm_CBPT_ConsOpt::Show_ConsultantOPs()
{
    // Cleared before the read, so a failed or empty look-up leaves no consultant to save.
    m_consultant.reset();
    m_consName->clear();
    // One copy of the text serves both the look-up and the held code, even if the box changes
    // during the read.
    const QString typed = m_consCode->text();
    const ReadResult<QString> read = whileBusy([&] { return readOpsConsultantName(m_context.db, typed); });
    if (read.isFailed()) {
        m_context.messages->info(this, read.error());
        return;
    }
    // The number can be taken without a check: a name is found only for text that typedNumber
    // accepts.
    if (read.isFound())
        showConsultant(*typedNumber(typed), read.value());
}

void frm_CBPT_ConsOpt::Save_CBPTConsOp()
{
    if (!m_shown) {
        m_context.messages->info(this, kAssignNoBookingText);
        m_number->setFocus();
        return;
    }
    // The code in the box must still be the one whose name is shown.
    if (!m_consultant || typedNumber(m_consCode->text()) != m_consultant) {
        m_context.messages->info(this, kAssignNoConsultantText);
        m_consCode->setFocus();
        return;
    }
    // Copied out because the reload after the save resets m_shown and may show another consultant;
    // the final message still names what was assigned.
    const qint64 booking = m_shown->number;
    const qint64 consultant = *m_consultant;
    const QString consultantName = valueOf(m_consName);
    if (!m_context.messages->confirm(this, assignConfirmText(booking, consultant)))
        return;
    // Without a login the assignment is stored with an empty user name.
    const QString user = m_context.login ? m_context.login->User_FullName : QString();
    const Outcome saved = whileBusy([&] { return assignBooking(m_context.db, booking, consultant, user); });
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    // The box may have been edited since the booking was read. With 120 shown and 121 typed, 120
    // is assigned, so the box goes back to 120 before the reload reads from it.
    m_number->setText(QString::number(booking));
    Show_CBPTDetails();
    m_number->setFocus();
    m_context.messages->info(this, assignedText(booking, consultantName));
}
