#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

// What the user reads, types into or presses: a caption, a box, a list, a
// grid, a button, a tab bar. The pieces inside one of them (a combo box's
// line, a grid's headers, a tab bar's arrows) go with it.
inline bool isFormPart(const QWidget *w)
{
    for (const QWidget *up = w->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(up) || qobject_cast<const QComboBox *>(up)
            || qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QTabBar *>(up)
            || qobject_cast<const QPlainTextEdit *>(up) || qobject_cast<const QTextEdit *>(up)
            || qobject_cast<const QScrollBar *>(up))
            return false;
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QTabBar *>(w);
}

// A scrolling pane whose scroll bars bring every part of its contents into
// view: where the contents are larger than the view, that way's bar is shown
// and goes far enough.
inline bool scrollsToAll(const QScrollArea *pane)
{
    const QWidget *contents = pane->widget();
    const QWidget *view = pane->viewport();
    const auto reaches = [](const QScrollBar *bar, int beyond) {
        return beyond <= 0 || (bar->isVisibleTo(bar->window()) && bar->maximum() >= beyond);
    };
    return contents && reaches(pane->horizontalScrollBar(), contents->width() - view->width())
           && reaches(pane->verticalScrollBar(), contents->height() - view->height());
}

// Where a part lies in its window (in the window's coordinates), clipped as it is drawn by each box it
// stands in; a scrolling pane that reaches all its contents stands for all of
// them. `cut` tells whether some box cut the part short.
inline QRect shownPart(const QWidget *part, bool &cut)
{
    cut = false;
    QRect rect = part->rect();
    const QWidget *w = part;
    while (!w->isWindow()) {
        const QWidget *up = w->parentWidget();
        rect.translate(w->pos());
        if (auto *pane = qobject_cast<const QScrollArea *>(up ? up->parentWidget() : nullptr);
            pane && pane->viewport() == up && scrollsToAll(pane)) {
            // Within its pane's contents, the part is a scroll away.
            rect = up->rect();
        } else if (!up->rect().contains(rect)) {
            cut = true;
            rect &= up->rect();
        }
        w = up;
    }
    return rect;
}

// The parts of a form that the user cannot bring into view: one that lies
// outside `room` (the window's visible area, in the coordinates of the screen)
// or is cut short by the window's edge or by the box it stands in, with no
// scroll bar that brings it in. Only the parts now shown are looked at.
inline QStringList partsOutOfReach(QWidget *form, const QRect &room)
{
    QStringList out;
    QList<QWidget *> parts = form->findChildren<QWidget *>();
    for (QWidget *w : parts) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || !isFormPart(w))
            continue;
        bool cut = false;
        const QRect shown = shownPart(w, cut);
        const QRect onScreen(w->window()->mapToGlobal(shown.topLeft()), shown.size());
        if (cut || shown.isEmpty() || !room.contains(onScreen)) {
            QString name = w->objectName();
            if (auto *label = qobject_cast<QLabel *>(w); label && name.isEmpty())
                name = '"' + label->text() + '"';
            else if (auto *button = qobject_cast<QAbstractButton *>(w); button && name.isEmpty())
                name = '"' + button->text() + '"';
            out << QString("%1 %2 at %3,%4 %5x%6")
                       .arg(w->metaObject()->className(), name)
                       .arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height());
        }
    }
    return out;
}

// Shows each page of each tab of the form in turn (a tab within a tab with
// the page that holds it) and calls `check` with the tab's name and caption.
template <typename Check>
void forEachTabPage(QWidget *form, Check check)
{
    for (QTabWidget *tabs : form->findChildren<QTabWidget *>()) {
        // The tabs that hold this one show the page it stands on.
        for (QWidget *w = tabs; w && w != form; w = w->parentWidget())
            if (auto *outer = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (int at = outer->indexOf(w); at >= 0)
                    outer->setCurrentIndex(at);
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
                continue;
            tabs->setCurrentIndex(page);
            check(tabs->objectName() + " " + tabs->tabText(page));
        }
        tabs->setCurrentIndex(shown);
    }
}
