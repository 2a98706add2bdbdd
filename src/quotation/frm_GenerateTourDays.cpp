/*
 * Runs the regeneration of tour days from a small fixed-size dialog and shows its progress. A
 * click asks for confirmation, then the run works through the database on the calling thread and
 * reports back through a callback that writes to the label. Because that callback also pumps
 * events, the user can still act on the dialog in mid-run. The running flag therefore bars a
 * second start and every way of closing until the run returns.
 */
#include "quotation/frm_GenerateTourDays.h"

#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/off_button.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kConfirmText =
    " YOU ARE ABOUT TO RE-GENERATE TOUR DATE ... \r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?";
const QString kNoLinesText = "SORRY CANNOT PROCEED AS NO RECORDS AVAILABLE ....";
const QString kDoneText = "RE-GENERATION SUCCESSFULLY DONE ....";
} // namespace

frm_GenerateTourDays::frm_GenerateTourDays(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_context(context)
{
    setObjectName("frm_GenerateTourDays");
    setWindowTitle("GENERATE TOUR DAYS");

    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(frame);
    m_generate = new QPushButton("&Generate Tour Days", frame);
    m_generate->setObjectName("Cmd_GenerateTourDays");
    // Keeps Enter from starting a run as the dialog's default button.
    m_generate->setAutoDefault(false);
    m_msg = new QLabel(frame);
    m_msg->setObjectName("lbl_Msg");
    m_msg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_msg->setFixedSize(420, 150);  // room for the eight progress lines
    layout->addWidget(m_generate);
    layout->addWidget(m_msg);
    outer->addWidget(frame);

    connect(m_generate, &QPushButton::clicked, this, &frm_GenerateTourDays::ReGenerate_TourDate);
    Centre_Form(this, parent ? parent->window() : nullptr);
}

void frm_GenerateTourDays::showProgress(const QString &text, bool repaint)
{
    m_msg->setText(text);
    if (!repaint)
        return;
    // The run holds the event loop, so the label repaints only if events are pumped here. This
    // also delivers waiting key presses and close requests, which the handlers below must refuse.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

void frm_GenerateTourDays::ReGenerate_TourDate()
{
    if (m_running)
        return;
    if (!m_context.messages->confirm(this, kConfirmText))
        return;

    // Must be set before the run, whose first progress call may already deliver events.
    m_running = true;
    setButtonEnabled(m_generate, false, QStringLiteral("The tour days are being generated"));
    // A run the user cancelled puts back the text shown before it.
    const QString shownBefore = m_msg->text();
    RegenerationResult result;
    {
        // The inner block destroys the busy cursor before any message box below opens.
        BusyCursor busy;
        result = m_regeneration.run(m_context.db, [this](const QString &text, bool repaint) {
            showProgress(text, repaint);
        });
    }
    setButtonEnabled(m_generate, true, {});
    m_running = false;

    switch (result.end) {
    case RegenerationEnd::NoLines:
        m_context.messages->info(this, kNoLinesText);
        break;
    case RegenerationEnd::Failed:
        // A cancelled run also ends as Failed, but gets no message; after a real failure the last
        // progress text stays on the label.
        if (result.cancelled)
            m_msg->setText(shownBefore);
        else
            m_context.messages->info(this, result.error);
        break;
    case RegenerationEnd::Done:
        m_context.messages->info(this, kDoneText);
        m_msg->clear();
        break;
    }
}

void frm_GenerateTourDays::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frm_GenerateTourDays::reject()
{
    if (!m_running)
        QDialog::reject();
}

void frm_GenerateTourDays::closeEvent(QCloseEvent *event)
{
    // Closing now could destroy the dialog while the run's callback still uses it.
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
