#include "app/window_fit.h"
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

bool fits(const QSize &size, const QSize &room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// The form's fields move into a scrolling pane at their designed size; the
// tool bar stays above it. A form without a layout is left as it is.
void scrollFields(QWidget *form)
{
    QLayout *layout = form->layout();
    if (!layout || form->findChild<QScrollArea *>("FormScroll", Qt::FindDirectChildrenOnly))
        return;
    // Moving the fields hides them for a moment, and the focus would leave
    // for the window's frame, where the form's keys (Esc, F3) no longer reach.
    QPointer<QWidget> focused = form->focusWidget();
    QTimer::singleShot(0, form, [form, focused] {
        QWidget *now = QApplication::focusWidget();
        if (now && (now == form || form->isAncestorOf(now)))
            return;
        if (focused && focused->isVisible() && focused->isEnabled())
            focused->setFocus(Qt::OtherFocusReason);
        else
            form->setFocus(Qt::OtherFocusReason);
    });
    QWidget *toolbar = layout->menuBar();
    layout->setMenuBar(nullptr);
    auto *fields = new QWidget;
    fields->setObjectName("FormFields");
    fields->setLayout(layout);  // takes the layout and its widgets from the form
    fields->setMinimumSize(fields->sizeHint());

    auto *scroll = new QScrollArea(form);
    scroll->setObjectName("FormScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(fields);
    auto *outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    if (toolbar)
        outer->setMenuBar(toolbar);
    outer->addWidget(scroll);
}

// On a screen narrower than a tool bar the form keeps within the screen;
// the tool bar's last buttons then go behind its overflow arrow.
void narrowToolbarsTo(QWidget *form, int width)
{
    for (QToolBar *bar : form->findChildren<QToolBar *>())
        bar->setMinimumWidth(std::min(bar->minimumWidth(), width));
}

// Lets a form that does not fit shrink to `room`, its fields scrolling.
void shrinkInto(QWidget *form, const QSize &room)
{
    scrollFields(form);
    narrowToolbarsTo(form, room.width());
    form->setMinimumSize(0, 0);
}

} // namespace

QRect formRoom(const QWidget *mainWindow, const QWidget *form)
{
    QScreen *screen = mainWindow ? mainWindow->screen() : form->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!mainWindow || !mainWindow->isVisible())
        return available;
    const QRect shown = mainWindow->frameGeometry().intersected(available);
    return shown.isEmpty() ? available : shown;
}

void keepToolbarsWhole(QWidget *form)
{
    for (QToolBar *bar : form->findChildren<QToolBar *>())
        bar->setMinimumWidth(bar->sizeHint().width());
    // A drop-down list as narrow as the layout allows would cut its entry
    // short ("TEMPO TRAVEI"); it keeps the width of its longest entry, and
    // follows the entries a later load brings.
    for (QComboBox *list : form->findChildren<QComboBox *>()) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumWidth(list->sizeHint().width());
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                         [list] { list->setMinimumWidth(std::max(list->minimumWidth(), list->sizeHint().width())); });
    }
}

void fitTopLevelForm(QWidget *form, const QRect &room)
{
    if (room.isEmpty())
        return;
    // The window's frame (title bar, borders) needs room beside the form.
    const QSize frame = form->frameGeometry().size() - form->size();
    const QSize inner = room.size() - frame;
    if (!fits(form->size(), inner)) {
        shrinkInto(form, inner);
        form->resize(form->size().boundedTo(inner));
    }
    const QSize outer = form->frameGeometry().size();
    form->move(room.x() + std::max(0, (room.width() - outer.width()) / 2),
               room.y() + std::max(0, (room.height() - outer.height()) / 2));
}

void fitChildWindow(QMdiSubWindow *sub)
{
    QMdiArea *area = sub->mdiArea();
    if (!area || !area->isVisible())
        return;
    const QRect room = area->viewport()->rect();
    if (room.contains(sub->geometry()))
        return;
    if (!fits(sub->size(), room.size())) {
        if (QWidget *form = sub->widget())
            shrinkInto(form, room.size());
        sub->setMinimumSize(0, 0);
        if (sub->isMaximized()) {
            sub->showNormal();
            sub->showMaximized();
            return;
        }
        sub->resize(sub->size().boundedTo(room.size()));
    }
    sub->move(std::clamp(sub->x(), 0, room.width() - sub->width()), std::clamp(sub->y(), 0, room.height() - sub->height()));
}

void closeWindowWithForm(QMdiSubWindow *sub, QWidget *form)
{
    QObject::connect(form, &QObject::destroyed, sub, [sub] {
        // Queued: when the frame itself is being deleted (its own x), the
        // call goes with it.
        QMetaObject::invokeMethod(sub, &QWidget::close, Qt::QueuedConnection);
    });
}
