/*
 * Event filters attached to a field rewrite or swallow the characters typed into it, or select its
 * text when it gets the focus. A key press is reduced to a character code, passed through the Key_
 * routines for the field's kind, and then left alone, replaced or dropped according to the result.
 * Those routines work on codes alone and keep no state, so the text a decision depends on is read
 * from the field at each key press. Centring a form is separate from all this.
 */
#include "app/key_filters.h"
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kBackspace = 8;

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

bool isTextField(const QObject *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w);
}

QString fieldText(const QObject *w)
{
    if (auto *line = qobject_cast<const QLineEdit *>(w))
        return line->text();
    if (auto *rich = qobject_cast<const QTextEdit *>(w))
        return rich->toPlainText();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return plain->toPlainText();
    return QString();
}

// The character code a key press types, or -1 for a key that is not filtered:
// shortcuts, navigation and control keys (Enter, Esc, Tab, Delete) keep working.
int typedCode(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl+Alt is AltGr on Windows keyboards, which does type characters.
    const bool altGr = mods.testFlag(Qt::ControlModifier) && mods.testFlag(Qt::AltModifier);
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !altGr)
        return -1;
    // Tested before the text, because the control character Backspace delivers is not printable
    // and would come out as -1.
    if (event->key() == Qt::Key_Backspace)
        return kBackspace;
    const QString text = event->text();
    // A character outside the basic plane takes two UTF-16 units, so it passes unfiltered.
    if (text.size() != 1 || !text.at(0).isPrint())
        return -1;
    return text.at(0).unicode();
}

class KeyFilter : public QObject {
public:
    // The field is the parent, so the filter is deleted with it.
    KeyFilter(QObject *field, KeyFilterKind kind) : QObject(field), m_kind(kind) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *press = static_cast<QKeyEvent *>(event);
        const int code = typedCode(press);
        if (code < 0)
            return false;

        // With NumberPointDecimal, a point typed after "12" survives both steps, while in an empty
        // field or after "12.5" the second step turns it into 0. A key the first step refused
        // stays 0 through the second.
        int key = code;
        switch (m_kind) {
        case KeyFilterKind::DigitsMinus:
            key = Key_DigitsMinus(key);
            break;
        case KeyFilterKind::NumberPointDecimal:
            key = Key_NumberPoint(key);
            key = Key_Decimal(fieldText(watched).trimmed(), key);
            break;
        case KeyFilterKind::DecimalOnly:
            key = Key_Decimal(fieldText(watched).trimmed(), key);
            break;
        case KeyFilterKind::UpperCase:
            Key_UpperCase(key);
            break;
        }
        if (key == code)
            return false;
        if (key != 0) {
            // The field types the changed character instead; this filter sees
            // the new event too and lets it through unchanged.
            QKeyEvent changed(QEvent::KeyPress, press->key(), press->modifiers(), QString(QChar(char16_t(key))),
                              press->isAutoRepeat(), press->count());
            // Delivery is synchronous, so an event on the stack lives long enough. An "a" (97)
            // comes back through this filter as 65, which maps to itself and reaches the field.
            QCoreApplication::sendEvent(watched, &changed);
        }
        // Stops the original press, whether it was replaced or cancelled.
        return true;
    }

private:
    KeyFilterKind m_kind;
};

class SelectAllOnFocus : public QObject {
public:
    explicit SelectAllOnFocus(QWidget *field) : QObject(field) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        // Coming back from another window or a context menu keeps the
        // selection the user had.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // A line edit clicked into sets its cursor after the focus arrives,
        // which would undo a selection made now.
        QPointer<QWidget> field = qobject_cast<QWidget *>(watched);
        // Runs once control is back in the event loop; the guarded pointer is null if the field
        // has been destroyed by then.
        QTimer::singleShot(0, this, [field] {
            if (field)
                Select_AllText(field);
        });
        return false;
    }
};

} // namespace

int Key_DigitsMinus(int key)
{
    return isDigit(key) || key == kBackspace || key == '-' ? key : 0;
}

int Key_NumberPoint(int key)
{
    return isDigit(key) || key == kBackspace || key == '.' ? key : 0;
}

int Key_Decimal(const QString &text, int key)
{
    // A 0 passed in is returned as 0, so a cancelled key is not revived here.
    if (!text.isEmpty() && !text.contains(QLatin1Char('.')))
        return key;
    return isDigit(key) || key == kBackspace ? key : 0;
}

void Key_UpperCase(int &key)
{
    if (key >= 'a' && key <= 'z')
        key -= 32;
}

void installKeyFilter(QWidget *field, KeyFilterKind kind)
{
    // A null field fails these casts too and is ignored.
    if (!isTextField(field))
        return;
    field->installEventFilter(new KeyFilter(field, kind));
}

void Select_AllText(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else if (auto *rich = qobject_cast<QTextEdit *>(field))
        rich->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        plain->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->selectAll();
}

void installSelectAllOnFocus(QWidget *field)
{
    if (field)
        field->installEventFilter(new SelectAllOnFocus(field));
}

bool Centre_Form(QWidget *form, QWidget *container)
{
    if (!form || (container && !container->isWindow()))
        return false;

    QRect area;
    // move() on a child takes its parent's coordinates, so the parent's own rectangle is used and
    // the container's position plays no part.
    if (!form->isWindow() && form->parentWidget()) {
        area = form->parentWidget()->rect();
    } else if (container) {
        area = container->frameGeometry();
    } else {
        QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        area = screen->availableGeometry();
    }
    const QSize size = form->frameGeometry().size();
    // An area at x 100 and 1000 wide puts a form 400 wide at 400; a form wider than the area
    // starts left of it.
    form->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    return true;
}
