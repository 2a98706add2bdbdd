#pragma once
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

// The boxes of a form that the user types into, in the form's own order: line
// boxes (not those inside a date or combo box, which count as the box around
// them), date and number boxes, editable combo boxes, multi-line boxes.
inline QList<QWidget *> typingBoxes(QWidget *form)
{
    QList<QWidget *> boxes;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto *line = qobject_cast<QLineEdit *>(w)) {
            if (!line->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                && !qobject_cast<QComboBox *>(w->parentWidget()))
                boxes << w;
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            if (!spin->isReadOnly())
                boxes << w;
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (combo->isEditable())
                boxes << w;
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
            if (!plain->isReadOnly())
                boxes << w;
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            if (!rich->isReadOnly())
                boxes << w;
        }
    }
    return boxes;
}

// Destroys the form at once, and what goes with it (its child window).
inline void goNow(QWidget *form)
{
    delete form;
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the form anew for each of its boxes, types a figure into that box and
// destroys the form with the focus still there, as a window that goes while
// the user is in a box. A handler that ran on the half-destroyed form is
// reported by the sanitizers. `open` returns the form shown and active.
// Returns how many boxes were tried.
inline int destroyWithFocusInEachBox(const std::function<QWidget *()> &open)
{
    QPointer<QWidget> first = open();
    if (!first)
        return 0;
    const qsizetype count = typingBoxes(first).size();
    goNow(first);
    for (qsizetype i = 0; i < count; ++i) {
        QPointer<QWidget> form = open();
        if (!form)
            break;
        const QList<QWidget *> boxes = typingBoxes(form);
        if (i < boxes.size()) {
            SCOPED_TRACE(boxes[i]->objectName().toStdString());
            QWidget *box = boxes[i]->focusProxy() ? boxes[i]->focusProxy() : boxes[i];
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, "1");
        }
        goNow(form);
    }
    return int(count);
}
