/*
 * Shows a booking's party, guest, tour dates and itinerary beside an editable feedback text, and
 * writes that text back to the same booking. Enter in the number box or a pick in the search
 * window leads to Show_Record, which fills the controls from m_shown. Save_Record takes its target
 * from m_shown as well, so a number typed but not yet looked up does not redirect the save. A
 * successful save ends by reading the booking again.
 */
#include "booking/followup/frm_FeedBackForm.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/followup_form_reads.h"
#include "booking/followup/followup_kinds.h"
#include "booking/frm_SearchCBPT01.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kSearchCaller = 2;
}

frm_FeedBackForm::frm_FeedBackForm(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_FeedBackForm");
    setWindowTitle("FEEDBACK FORM");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
}

void frm_FeedBackForm::buildControls()
{
    FormToolbar toolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                               {"Save Record { F2 }", "", QKeySequence(Qt::Key_F2)}});
    connect(toolbar.action(1), &QAction::triggered, this, &QWidget::close);
    connect(toolbar.action(2), &QAction::triggered, this, &frm_FeedBackForm::Save_Record);
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_docCode = addValue(grid, frame, "DOCUMENT CODE", "lbl_DocCode", 0, 0);
    m_number = new QLineEdit(frame);
    m_number->setObjectName("txt_CBPTNo");
    installSelectAllOnFocus(m_number);
    installKeyFilter(m_number, KeyFilterKind::DigitsMinus);
    auto *search = new QPushButton(":::", frame);
    search->setObjectName("Cmd_Src");
    // QDialog presses an auto-default button when Enter is typed in a line edit. With this off,
    // Enter in the number box runs the look-up without opening the search as well.
    search->setAutoDefault(false);
    addField(grid, frame, "CBPT &NO", m_number, 1, 0);
    grid->addWidget(search, 1, 2);
    m_party = addValue(grid, frame, "PARTY NAME", "lbl_PartyName", 2, 0, 2);
    m_guest = addValue(grid, frame, "GUEST NAME", "lbl_GuestName", 3, 0, 2);
    m_tourDates = addValue(grid, frame, "START - END DT", "lbl_TourDt", 4, 0, 2);
    m_itinerary = addValue(grid, frame, "ITINERARY", "lbl_Itinerary", 5, 0, 2);
    m_feedback = new QPlainTextEdit(frame);
    m_feedback->setObjectName("txt_FeedBack");
    m_feedback->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addField(grid, frame, "FEEDBACK", m_feedback, 6, 0, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar.bar());
    layout->addWidget(frame);

    // The box takes no more than the column holds.
    connect(m_feedback, &QPlainTextEdit::textChanged, this, [this] {
        // The limit counts UTF-16 units, as QString::size does. Text exactly at the limit stays;
        // anything longer, typed or pasted, loses its tail.
        const QString text = m_feedback->toPlainText();
        if (text.size() <= followup_db::kFeedbackLimit)
            return;
        // setPlainText raises textChanged itself, so without the blocker this handler would run
        // again from inside its own edit.
        const QSignalBlocker quiet(m_feedback);
        m_feedback->setPlainText(text.left(followup_db::kFeedbackLimit));
        // Replacing the text sends the cursor to the start; it goes back to the end, where typing
        // carries on.
        m_feedback->moveCursor(QTextCursor::End);
    });
    connect(m_number, &QLineEdit::returnPressed, this, &frm_FeedBackForm::Show_Record);
    connect(search, &QPushButton::clicked, this, [this] {
        frm_SearchCBPT01::open(m_context, this, kSearchCaller, [this](qint64 number) {
            m_number->setText(QString::number(number));
            Show_Record();
        });
    });
}

// Leaves m_number alone: Show_Record hands this over as its clearing step, and the typed number is
// what it looks up.
void frm_FeedBackForm::Load_Init()
{
    m_shown.reset();
    setValue(m_docCode, "CBPT01");
    for (QLabel *label : {m_party, m_guest, m_tourDates, m_itinerary})
        label->clear();
    m_feedback->clear();
}

void frm_FeedBackForm::Show_Record()
{
    // The lines below use m_shown without testing it, so they must stay behind this early return.
    if (!readShownInPlace(m_context, this, m_shown, [this] { Load_Init(); },
                          [this] { return readBookingForFeedback(m_context.db, m_number->text()); }))
        return;
    setValue(m_party, m_shown->partyName);
    setValue(m_guest, m_shown->guestName);
    m_tourDates->setText(m_shown->tourDates);
    setValue(m_itinerary, m_shown->itineraryName);
    m_feedback->setPlainText(m_shown->feedback);
}

void frm_FeedBackForm::Save_Record()
{
    // The trim serves this test alone; the text is saved as typed, outer spaces included.
    if (trimSpaces(m_feedback->toPlainText()).isEmpty()) {
        m_context.messages->info(this, kFeedbackEmptyText);
        m_feedback->setFocus();
        return;
    }
    if (!m_shown) {
        m_context.messages->info(this, kFeedbackNoBookingText);
        m_number->setFocus();
        return;
    }
    const qint64 booking = m_shown->number;
    const QString feedback = m_feedback->toPlainText();
    const QString user = m_context.login ? m_context.login->User_FullName : QString();
    const Outcome saved = whileBusy([&] { return saveFeedback(m_context.db, booking, feedback, user); });
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, kFeedbackSavedText);
    // The box may hold another number by now. With booking 120 shown and 125 typed since, it goes
    // back to 120, so the reload shows what was saved.
    m_number->setText(QString::number(booking));
    Show_Record();
}
