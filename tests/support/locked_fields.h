#pragma once
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

// The colour role a field's value is drawn in: a drop-down list's entry on its
// button, a box's text on its base, a caption's on the window.
inline QPalette::ColorRole valueRole(const QWidget *field)
{
    if (auto *list = qobject_cast<const QComboBox *>(field))
        return list->isEditable() ? QPalette::Text : QPalette::ButtonText;
    if (qobject_cast<const QLabel *>(field))
        return QPalette::WindowText;
    return QPalette::Text;
}

// The colour the field's value is drawn in now: a disabled field's is the
// disabled (pale grey) one.
inline QColor drawnValueColour(const QWidget *field)
{
    const QPalette::ColorGroup group = field->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return field->palette().color(group, valueRole(field));
}

// The program's normal colour for that value.
inline QColor normalValueColour(const QWidget *field)
{
    return QApplication::palette(field).color(QPalette::Active, valueRole(field));
}

// A user's tries to change the field: typing into a box, the wheel and the
// arrow keys on a list. Whether the value changed.
inline bool changesWhenTried(QWidget *field)
{
    if (auto *list = qobject_cast<QComboBox *>(field); list && !list->isEditable()) {
        const int before = list->currentIndex();
        const bool down = before + 1 < list->count();
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        if (list->currentIndex() != before)
            return true;
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, down ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        return list->currentIndex() != before;
    }
    QWidget *typed = field;
    if (auto *list = qobject_cast<QComboBox *>(field))
        typed = list->lineEdit();
    const auto value = [typed]() -> QString {
        if (auto *box = qobject_cast<QLineEdit *>(typed))
            return box->text();
        if (auto *plain = qobject_cast<QPlainTextEdit *>(typed))
            return plain->toPlainText();
        if (auto *rich = qobject_cast<QTextEdit *>(typed))
            return rich->toPlainText();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(typed))
            return spin->text();
        return {};
    };
    const QString before = value();
    QTest::keyClicks(typed, "7");
    if (qobject_cast<QAbstractSpinBox *>(typed))
        QTest::keyClick(typed, Qt::Key_Up);
    return value() != before;
}

// The named fields of `form` that do not show a locked value as they should:
// in the normal colour, and unchanged by what the user tries.
inline QStringList lockedFieldsAmiss(QWidget *form, const QStringList &names)
{
    QStringList amiss;
    for (const QString &name : names) {
        QWidget *field = form->findChild<QWidget *>(name);
        if (!field)
            amiss << name + " is missing";
        else if (drawnValueColour(field) != normalValueColour(field))
            amiss << name + " is greyed";
        else if (changesWhenTried(field))
            amiss << name + " takes a change";
    }
    return amiss;
}
