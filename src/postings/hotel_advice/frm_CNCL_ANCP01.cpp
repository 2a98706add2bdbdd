/*
 * Looks up a hotel note by number, shows it in labels and cancels it with a typed reason. Enter in
 * the number box runs Show_Record, which resets the form with Load_Init and passes a whole number
 * on to showNumber. The Cancel button runs CNCL_Record, which checks the note and the reason, asks
 * for confirmation, writes the cancellation and reads the note again. m_shown carries the note
 * between these steps, and lockReason closes the form to a second cancellation once the status is
 * CNCL.
 */
#include "postings/hotel_advice/frm_CNCL_ANCP01.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/off_button.h"
#include "app/why_off.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "postings/hotel_advice/hotel_note_kind.h"
#include "postings/hotel_advice/hotel_note_record.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kReasonLength = 50;

// An invalid date, such as a null QDate, gives empty text instead of going through the stored-date
// conversion.
QString dateText(const QDate &date)
{
    return date.isValid() ? DateText::workstation().date(dialect::toStored(date)) : QString();
}

} // namespace

frm_CNCL_ANCP01::frm_CNCL_ANCP01(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CNCL_ANCP01");
    setWindowTitle("CANCEL ADV NOTE CREDIT POSTING - ANCP01");
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
    m_docNo->setFocus();
}

void frm_CNCL_ANCP01::buildControls()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto *grid = new QGridLayout(frame);
    m_docCode = makeValueLabel(frame, "lbl_DocCode");
    m_docNo = makeEntryBox(frame, "txt_DocNO", 18);
    installKeyFilter(m_docNo, KeyFilterKind::DigitsMinus);
    m_docDate = makeValueLabel(frame, "lbl_DocDate");
    m_partyName = makeValueLabel(frame, "lbl_PartyName");
    m_partyCode = makeValueLabel(frame, "lbl_PartyCode");
    m_chkIn = makeValueLabel(frame, "lbl_ChkInDate");
    m_chkOut = makeValueLabel(frame, "lbl_ChkOutDate");
    m_hotelName = makeValueLabel(frame, "lbl_HotelName");
    m_mealPlan = makeValueLabel(frame, "lbl_MealPlan");
    m_roomCost = makeValueLabel(frame, "lbl_RoomCost");
    m_extBedCost = makeValueLabel(frame, "lbl_ExtrBedCost");
    m_cwbCost = makeValueLabel(frame, "lbl_CWBCost");
    m_cnbCost = makeValueLabel(frame, "lbl_CNBCost");
    m_grandTotal = makeValueLabel(frame, "lbl_GrandTotal");
    m_status = makeValueLabel(frame, "lbl_Status");
    m_reason = makeEntryBox(frame, "txt_ReasonCNCL", kReasonLength);
    installKeyFilter(m_reason, KeyFilterKind::UpperCase);
    m_createdByOn = makeValueLabel(frame, "lbl_CreatedByOn");
    m_cnclByOn = makeValueLabel(frame, "lbl_CNCLByOn");
    m_cancel = new QPushButton("&Cancel ANCP01", frame);
    m_cancel->setObjectName("Cmd_CNCL");
    // Push buttons in a QDialog are auto-default, so Enter in the number box could also press
    // Cancel; turning this off leaves Enter to Show_Record.
    m_cancel->setAutoDefault(false);
    QFont bold = m_cancel->font();
    bold.setBold(true);
    m_cancel->setFont(bold);

    int row = 0;
    // Adds one row and moves `row` on, so the order of the calls below is the order on screen. The
    // buddy makes the & letter in a caption jump to its widget: Alt+N goes to the number box.
    auto line = [&](const QString &caption, QWidget *widget, QWidget *beside = nullptr) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(widget);
        grid->addWidget(label, row, 0);
        grid->addWidget(widget, row, 1);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    };
    line("DOCUMENT CODE", m_docCode);
    line("DOCUMENT &NO", m_docNo);
    line("DOCUMENT DATE", m_docDate);
    line("PARTY NAME - CD", m_partyName, m_partyCode);
    line("CHECK IN DATE", m_chkIn);
    line("CHECK OUT DATE", m_chkOut);
    line("HOTEL NAME", m_hotelName);
    line("MEAL PLAN", m_mealPlan);
    line("ROOM COST", m_roomCost);
    line("EXTRA BED COST", m_extBedCost);
    line("TOTAL CWB COST", m_cwbCost);
    line("TOTAL CNB COST", m_cnbCost);
    line("GRAND TOTAL", m_grandTotal);
    line("DOCUMNT STATUS", m_status);
    line("REASON FOR CNCL", m_reason);
    line("CREATED BY - ON", m_createdByOn);
    line("CNCL BY - ON", m_cnclByOn);
    // `row` is 17 here, after seventeen lines on rows 0 to 16.
    grid->addWidget(m_cancel, row, 1, Qt::AlignHCenter);

    setTabOrder(m_docNo, m_reason);
    setTabOrder(m_reason, m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    resize(620, 640);

    onEnter(m_docNo, [this] { Show_Record(); });
    connect(m_cancel, &QPushButton::clicked, this, &frm_CNCL_ANCP01::CNCL_Record);
    installEscCloses(this);
}

void frm_CNCL_ANCP01::Load_Init()
{
    // While this is 0 CNCL_Record refuses, so a read that fails or finds nothing cannot leave the
    // previous note open to cancellation.
    m_shown = 0;
    showValue(m_docCode, hotel_note::kCode);
    for (QLabel *label : {m_docDate, m_partyName, m_chkIn, m_chkOut, m_hotelName, m_mealPlan, m_status, m_createdByOn,
                          m_cnclByOn})
        label->clear();
    for (QLabel *amount : {m_roomCost, m_extBedCost, m_cwbCost, m_cnbCost, m_grandTotal})
        amount->setText(" 0.00");
}

// showNumber calls this for each note it finds, so an uncancelled note reopens what a cancelled
// one before it had locked.
void frm_CNCL_ANCP01::lockReason(bool locked)
{
    setButtonEnabled(m_cancel, !locked, why_off::kCancelled);
    setLockedLook(m_reason, locked);
}

void frm_CNCL_ANCP01::showNumber(qint64 number)
{
    ReadResult<StoredHotelNote> note = ReadResult<StoredHotelNote>::notFound();
    {
        BusyCursor busy;
        note = HotelNote_Read(m_context.db, number, HotelNoteRead::AnyStatus);
    }
    if (note.isFailed())
        m_context.messages->info(this, note.error());
    // Not found is silent and leaves the labels as Load_Init set them.
    if (!note.isFound())
        return;
    m_shown = note->number;
    showValue(m_docDate, dateText(note->docDate));
    showValue(m_partyName, note->partyName);
    showValue(m_chkIn, dateText(note->checkIn));
    showValue(m_chkOut, dateText(note->checkOut));
    showValue(m_hotelName, note->hotelName);
    showValue(m_mealPlan, note->mealPlan);
    // The amounts are the stored totals; nothing is recalculated from counts, rates or dates here.
    showValue(m_roomCost, note->totals[RoomPart].amountText());
    showValue(m_extBedCost, note->totals[ExtraBedPart].amountText());
    showValue(m_cwbCost, note->totals[ChildWithBedPart].amountText());
    showValue(m_cnbCost, note->totals[ChildNoBedPart].amountText());
    showValue(m_grandTotal, note->grandTotal.amountText());
    showValue(m_status, note->status);
    m_reason->setText(note->reason);
    m_createdByOn->setText(note->createdByOn);
    m_cnclByOn->setText(note->cancelByOn);
    // Only CNCL locks; a note of another status can be cancelled from here.
    lockReason(note->status == "CNCL");
}

void frm_CNCL_ANCP01::Show_Record()
{
    Load_Init();
    // Text that is not a whole number ends here, with the labels blank and no read made.
    if (const std::optional<qint64> number = wholeNumber(m_docNo->text().trimmed()))
        showNumber(*number);
}

void frm_CNCL_ANCP01::CNCL_Record()
{
    // The number typed in the box plays no part: a note must have been read, and its party name
    // must not be blank.
    if (m_shown == 0 || labelValue(m_partyName).isEmpty()) {
        m_context.messages->info(this, "PLEASE ENTER DOCUMENT NO PROPERLY ...");
        m_docNo->setFocus();
        return;
    }
    const QString reason = m_reason->text().trimmed();
    if (reason.isEmpty()) {
        m_context.messages->info(this, "MENTION REASON FOR CANCELLATION...");
        m_reason->setFocus();
        return;
    }
    // Built from m_shown and the labels, so the user confirms the note on screen even if the
    // number box has changed.
    const QString question = QStringList{" YOU ARE ABOUT TO CANCEL ANCP01 - HOTEL ...",
                                         " DOCUMNT NO : " + QString::number(m_shown),
                                         " DOCUMNT DT : " + labelValue(m_docDate),
                                         " PARTY NAME : " + labelValue(m_partyName),
                                         " AMOUNT INR : " + labelValue(m_grandTotal),
                                         " ARE YOU SURE WANT TO PROCEED WITH CANCELLATION (Y/N) ?"}
                                 .join("\r\n");
    if (!m_context.messages->confirm(this, question))
        return;
    Outcome cancelled;
    {
        BusyCursor busy;
        cancelled = HotelNote_Cancel(m_context.db, m_shown, reason, m_context.login->User_FullName);
    }
    // On failure the form keeps the note and the typed reason, so the user can try again.
    if (!cancelled) {
        m_context.messages->info(this, cancelled.error);
        return;
    }
    m_context.messages->info(this, "CANCELLATION SUCCESSFULLY DONE ....");
    // Load_Init sets m_shown to 0, so the number is kept first. The second read brings back the
    // stored status, reason and cancellation details, and a CNCL status then locks the form
    // through lockReason.
    const qint64 number = m_shown;
    Load_Init();
    showNumber(number);
}
