/*
 * Builds the widgets the posting forms share and wires their common behaviour: locking and
 * colouring fields, refilling lists, watching an amount box, telling how a check or save ended.
 * The functions keep no state of their own. New widgets get a parent, so Qt deletes them with it.
 * Callbacks a form passes in are held by connections, by an event filter on a box or by the party
 * search, and run later, so what they capture must still exist then.
 */
#include "postings/voucher_parts/posting_form_parts.h"
#include "app/app_context.h"
#include "app/check_refusal.h"
#include "app/date_picker.h"
#include "app/field_lock.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "db/outcome.h"
#include "masters/master_form_parts.h"
#include "postings/voucher_parts/posting_amount.h"
#include "registration/frm_Search_Party.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// Runs an action when the focus moves to another field of the form; not when
// another window or a popup takes it.
class LeaveAction : public QObject {
public:
    LeaveAction(QLineEdit *box, std::function<void()> action) : QObject(box), m_box(box), m_action(std::move(action))
    {
    }

protected:
    // The filter sees the event before the box does, so the action runs ahead of the
    // editingFinished signal that the box's own focus-out handling emits. Returning false lets
    // that handling go on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_action();
        }
        return false;
    }

private:
    QLineEdit *m_box;
    std::function<void()> m_action;
};

} // namespace

QLabel *Posting_MakeLabel(QWidget *parent, const QString &name)
{
    return makeValueLabel(parent, name);
}

QComboBox *Posting_MakeList(QWidget *parent, const QString &name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setMinimumContentsLength(16);
    return list;
}

QDateEdit *Posting_MakeDatePicker(QWidget *parent, const QString &name)
{
    return makeDatePicker(parent, name);
}

QLineEdit *Posting_MakeBox(QWidget *parent, const QString &name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // Guarded because setMaxLength(0) would let nothing be typed; without the call QLineEdit keeps
    // its default limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    installSelectAllOnFocus(box);
    return box;
}

void Posting_SetOpen(QWidget *field, bool open)
{
    if (!field)
        return;
    field->setEnabled(open);
    setLockedColour(field, !open);
}

void Posting_ShowCarriedDate(QDateEdit *box, const QString &why)
{
    box->setReadOnly(true);
    setLockedColour(box, true);
    box->setToolTip(why);
}

void Posting_SetReadOnly(QWidget *field, bool readOnly)
{
    if (!field)
        return;
    setFieldLocked(field, readOnly);
    setLockedColour(field, readOnly);
}

// Call it after the fields are locked: it tests the state the focus widget has now. A form not yet
// shown also takes the focus itself, since its children do not count as visible.
void Posting_KeepKeys(QWidget *form)
{
    const QWidget *focus = form->focusWidget();
    if (!focus || !focus->isEnabled() || !focus->isVisible())
        form->setFocus();
}

void Posting_FillList(QComboBox *list, const QStringList &entries)
{
    {
        // Adding entries to an emptied combo box selects the first by itself. Signals are held
        // back and the index put to -1, so that the move to 0 below is a real change and the
        // look-up runs once, with the full list in place.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(entries);
        list->setCurrentIndex(-1);
    }
    if (!entries.isEmpty())
        list->setCurrentIndex(0);
}

bool Posting_Choose(QComboBox *list, const QString &text)
{
    // findText compares whole entries with regard to case, so "cash" does not find "Cash".
    // Choosing the entry already shown emits no change, and its look-up does not run again.
    const int index = list->findText(text.trimmed());
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

void Posting_WatchAmount(QLineEdit *box, QLabel *words)
{
    // The label may be destroyed before the box, so it is held weakly and tested before each
    // write.
    QPointer<QLabel> wordsLabel(words);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, wordsLabel](const QString &text) {
        if (text.trimmed().isEmpty()) {
            // The change that follows writes the words of 0.
            box->setText(QStringLiteral("0.00"));
            // setText has already run this handler again for "0.00", which wrote the words; the
            // selection lets the next key replace the text.
            box->selectAll();
            return;
        }
        if (const std::optional<QString> caption = Posting_WordsCaption(text); caption && wordsLabel)
            wordsLabel->setText(*caption);
    });
    Posting_OnLeave(box, [box] {
        const QString left = Posting_LeftText(box->text());
        // Written only when it differs, because setText also moves the cursor and clears the undo
        // history. A real change passes through the handler above and renews the words.
        if (left != box->text())
            box->setText(left);
    });
}

void Posting_OnLeave(QLineEdit *box, std::function<void()> leave)
{
    // The box owns the filter. A second call for the same box adds another action and does not
    // replace the first; Qt runs the filter installed last first.
    box->installEventFilter(new LeaveAction(box, std::move(leave)));
}

void Posting_AddPair(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
}

QWidget *Posting_Beside(QWidget *parent, QWidget *first, QWidget *second)
{
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // The layout makes both fields children of the holder, whatever parent they had. The zero
    // margins above keep the pair in line with single fields of the grid.
    row->addWidget(first, 1);
    row->addWidget(second);
    return holder;
}

FormToolbar *Posting_NoteToolbar(QWidget *form, std::function<void()> newNote, std::function<void()> save)
{
    auto *toolbar = new FormToolbar(form, recordButtons(3));
    QObject::connect(toolbar->action(1), &QAction::triggered, form, &QWidget::close);
    // The function is called without a test, so both callbacks must be set: calling an empty
    // std::function throws.
    QObject::connect(toolbar->action(2), &QAction::triggered, form, [newNote = std::move(newNote)] { newNote(); });
    QObject::connect(toolbar->action(3), &QAction::triggered, form, [save = std::move(save)] { save(); });
    return toolbar;
}

QGroupBox *Posting_NoteFrame(QWidget *form)
{
    auto *frame = new QGroupBox(form);
    frame->setObjectName("Frame1");
    return frame;
}

void Posting_Refuse(MessageService &messages, QWidget *form, const QString &message, const QString &field)
{
    messages.info(form, message);
    focusNamed(form, field);
}

bool Posting_TellSaved(MessageService &messages, QWidget *form, const Outcome &saved, const QString &doneMessage)
{
    messages.info(form, saved ? doneMessage : saved.error);
    return bool(saved);
}

void Posting_SearchParty(AppContext &context, QWidget *form, int caller, QLineEdit *partyCode,
                         std::function<void()> showName)
{
    // Only the form is watched. The pointer to the code box is plain, so the box must live as long
    // as the form does. The code is written before showName runs, so that showName can read it
    // from the box.
    QPointer<QWidget> alive(form);
    frm_Search_Party::open(context, form, caller,
                           [alive, partyCode, showName = std::move(showName)](const QString &code) {
                               if (!alive)
                                   return;
                               partyCode->setText(code.trimmed());
                               showName();
                           });
}
