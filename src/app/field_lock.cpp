/*
 * Locks entry fields against change, colours them and tells whether they are locked. Text and spin
 * boxes use their own read-only flag. A drop-down list has none, so a ListLock child filters its
 * events, and the presence of that child is the locked state.
 */
#include "app/field_lock.h"
#include "app/vb_colour.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const char *const kListLockName = "ListLock";

// The keys a locked list still answers: moving on, the form's own keys.
bool keyLeavesChoice(const QKeyEvent *key)
{
    // F4 has its own case because the range in the default branch would let it through. Any key
    // not passed here is swallowed, among them letters and arrows, which would change the entry.
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_F4:
        return false;  // opens the list
    default:
        return key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35;
    }
}

// Keeps a drop-down list at its entry while it is locked.
class ListLock : public QObject {
public:
    // The list is the parent, so the lock is destroyed with it and lockOf can find it among the
    // children.
    explicit ListLock(QComboBox *list) : QObject(list)
    {
        setObjectName(kListLockName);
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            // True ends the event here: the list never sees the click or the wheel turn.
            return true;
        case QEvent::KeyPress:
            return !keyLeavesChoice(static_cast<QKeyEvent *>(event));
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

ListLock *lockOf(const QComboBox *list)
{
    return list->findChild<ListLock *>(kListLockName, Qt::FindDirectChildrenOnly);
}

void lockList(QComboBox *list, bool locked)
{
    // An editable list types into a line edit of its own, whose mouse events do not pass through
    // the filter on the list.
    if (QLineEdit *line = list->lineEdit())
        line->setReadOnly(locked);
    ListLock *lock = lockOf(list);
    // Locking twice adds no second filter, so one unlock is enough. Deleting the lock also removes
    // it as event filter.
    if (locked && !lock)
        new ListLock(list);
    else if (!locked && lock)
        delete lock;
}

} // namespace

void setFieldLocked(QWidget *field, bool locked)
{
    if (auto *list = qobject_cast<QComboBox *>(field))
        lockList(list, locked);
    else if (auto *box = qobject_cast<QLineEdit *>(field))
        box->setReadOnly(locked);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->setReadOnly(locked);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        plain->setReadOnly(locked);
    else if (auto *rich = qobject_cast<QTextEdit *>(field))
        rich->setReadOnly(locked);
}

void setLockedColour(QWidget *field, bool locked)
{
    // The application's palette for this kind of widget, not the field's own, which may still hold
    // the locked colour from an earlier call.
    const QPalette normal = QApplication::palette(field);
    const QColor lockedColour = vbColour(kApprovedColour);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, locked ? lockedColour : normal.color(QPalette::Base));
    if (auto *list = qobject_cast<QComboBox *>(field); list && !list->isEditable())
        palette.setColor(QPalette::Button, locked ? lockedColour : normal.color(QPalette::Button));
    field->setPalette(palette);
}

// Answers from the widget itself, so a box made read-only by other means counts as locked too. A
// kind of widget not handled here gives false, as setFieldLocked leaves it unchanged.
bool isFieldLocked(const QWidget *field)
{
    if (auto *list = qobject_cast<const QComboBox *>(field))
        return lockOf(list) != nullptr;
    if (auto *box = qobject_cast<const QLineEdit *>(field))
        return box->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(field))
        return spin->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(field))
        return plain->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(field))
        return rich->isReadOnly();
    return false;
}
