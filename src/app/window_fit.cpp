#include "app/window_fit.h"
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

bool fits(const QSize &size, const QSize &room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// What the form's layout needs to show every field whole.
QSize neededSize(const QWidget *form)
{
    return form->minimumSizeHint().expandedTo(form->minimumSize());
}

// Smaller than its layout needs, the form would cut its fields at its edges.
bool squeezed(const QWidget *form)
{
    return form->layout() && !fits(neededSize(form), form->size());
}

bool scrolls(const QWidget *form)
{
    return form->findChild<QScrollArea *>("FormScroll", Qt::FindDirectChildrenOnly) != nullptr;
}

// The pane's contents: at their designed size at least, and larger when what
// they show grows (a saved record's longer texts), so that the pane scrolls
// to it instead of cutting it.
class FormFields : public QWidget {
public:
    explicit FormFields(QLayout *layout)
    {
        setObjectName("FormFields");
        setLayout(layout);  // takes the layout and its widgets from the form
        m_designed = sizeHint();
    }
    QSize minimumSizeHint() const override { return m_designed.expandedTo(QWidget::minimumSizeHint()); }

private:
    QSize m_designed;
};

// The tool bar over the form's fields: its layout's menu bar, or a tool bar
// laid out first. It is taken out of the layout.
QWidget *takeToolbar(QLayout *layout)
{
    if (QWidget *bar = layout->menuBar()) {
        layout->setMenuBar(nullptr);
        return bar;
    }
    auto *column = qobject_cast<QBoxLayout *>(layout);
    QLayoutItem *first = column && column->count() > 0 ? column->itemAt(0) : nullptr;
    auto *bar = first ? qobject_cast<QToolBar *>(first->widget()) : nullptr;
    if (bar)
        column->removeWidget(bar);
    return bar;
}

// The form's fields move into a scrolling pane; the tool bar stays above it,
// in view while the fields scroll. A form without a layout is left as it is.
void scrollFields(QWidget *form)
{
    QLayout *layout = form->layout();
    if (!layout || scrolls(form))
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
    QWidget *toolbar = takeToolbar(layout);
    auto *fields = new FormFields(layout);

    auto *scroll = new QScrollArea(form);
    scroll->setObjectName("FormScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(fields);
    auto *outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (toolbar)
        outer->addWidget(toolbar);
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

// A window of `size` whose fields now scroll, with room beside them for the
// scroll bars, as far as `room` allows.
QSize withScrollBars(QSize size, const QSize &needed, const QSize &room, const QWidget *form)
{
    const int bar = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form);
    if (needed.height() > room.height())
        size.rwidth() += bar;
    if (needed.width() > room.width())
        size.rheight() += bar;
    return size.boundedTo(room);
}

// The width a tool bar over the form's layout (its menu bar) takes with all
// its buttons shown: the layout gives a menu bar the form's width, whatever
// the bar asks for.
int toolbarWidth(const QWidget *form)
{
    const QLayout *layout = form->layout();
    const QWidget *bar = layout ? layout->menuBar() : nullptr;
    if (!bar || !qobject_cast<const QToolBar *>(bar))
        return 0;
    const QMargins margins = form->contentsMargins();
    return bar->sizeHint().width() + margins.left() + margins.right();
}

// Runs `refit` once the events in hand are done, after any of `watched` is
// resized or lays itself out anew: a main window made smaller, a record whose
// texts are longer than the empty form's.
class RefitOnChange : public QObject {
public:
    RefitOnChange(QObject *owner, const QList<QWidget *> &watched, std::function<void()> refit)
        : QObject(owner), m_refit(std::move(refit))
    {
        for (QWidget *w : watched)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) && !m_pending) {
            m_pending = true;
            // What the refit itself resizes is not watched again.
            QTimer::singleShot(0, this, [this] {
                m_refit();
                m_pending = false;
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_refit;
    bool m_pending = false;
};

// A top-level form larger than the room inside its frame (`room` less the
// frame) shrinks to it, its fields scrolling; one that then stands beyond
// the room's edge moves back in.
void keepTopLevelWithin(QWidget *form, const QRect &room)
{
    const QSize frame = form->frameGeometry().size() - form->size();
    const QSize inner = room.size() - frame;
    const QSize wanted = form->size().expandedTo(neededSize(form));
    if (fits(wanted, inner))
        return;
    shrinkInto(form, inner);
    form->resize(withScrollBars(form->size(), wanted, inner, form));
    const QRect outer = form->frameGeometry();
    form->move(std::clamp(outer.x(), room.x(), std::max(room.x(), room.right() + 1 - outer.width())),
               std::clamp(outer.y(), room.y(), std::max(room.y(), room.bottom() + 1 - outer.height())));
}

// A child window larger than its area's visible part, or too small for its
// form's fields, takes what room there is: a form that fits grows to its
// needs, one that does not scrolls its fields; the window stays in view.
void keepChildWithinArea(QMdiSubWindow *sub)
{
    QMdiArea *area = sub->mdiArea();
    QWidget *form = sub->widget();
    if (!area || !area->isVisible() || !form)
        return;
    const QRect room = area->viewport()->rect();
    const bool cutFields = squeezed(form) && !scrolls(form);
    if (room.contains(sub->geometry()) && !cutFields)
        return;
    if (sub->isMaximized()) {
        shrinkInto(form, room.size());
        sub->setMinimumSize(0, 0);
        sub->showNormal();
        sub->showMaximized();
        return;
    }
    const QSize wanted = sub->size() + (form->size().expandedTo(neededSize(form)) - form->size());
    if (fits(wanted, room.size())) {
        sub->resize(wanted);
    } else {
        shrinkInto(form, room.size());
        sub->setMinimumSize(0, 0);
        sub->resize(withScrollBars(sub->size(), wanted, room.size(), form));
    }
    sub->move(std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width())),
              std::clamp(sub->y(), 0, std::max(0, room.height() - sub->height())));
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
    // A tool bar that is the menu bar of the form's layout gets the form's
    // width and shows what does not fit behind its overflow arrow; the form
    // opens wide enough for all of it (see the fitting below). Any other
    // tool bar keeps all its buttons, its width counted in the form's.
    const QLayout *layout = form->layout();
    for (QToolBar *bar : form->findChildren<QToolBar *>())
        if (!layout || layout->menuBar() != bar)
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
    const QSize frame = form->frameGeometry().size() - form->size();
    if (const int bar = toolbarWidth(form); bar > form->width())
        form->resize(std::min(bar, room.width() - frame.width()), form->height());
    keepTopLevelWithin(form, room);
    const QSize outer = form->frameGeometry().size();
    form->move(room.x() + std::max(0, (room.width() - outer.width()) / 2),
               room.y() + std::max(0, (room.height() - outer.height()) / 2));
    new RefitOnChange(form, {form}, [form, room] { keepTopLevelWithin(form, room); });
}

void fitChildWindow(QMdiSubWindow *sub)
{
    QMdiArea *area = sub->mdiArea();
    QWidget *form = sub->widget();
    if (!area || !form)
        return;
    if (const int bar = toolbarWidth(form); bar > form->width() && !sub->isMaximized())
        sub->resize(sub->width() + bar - form->width(), sub->height());
    keepChildWithinArea(sub);
    new RefitOnChange(sub, {area->viewport(), form}, [sub] { keepChildWithinArea(sub); });
}

void closeWindowWithForm(QMdiSubWindow *sub, QWidget *form)
{
    QObject::connect(form, &QObject::destroyed, sub, [sub] {
        // Queued: when the frame itself is being deleted (its own x), the
        // call goes with it.
        QMetaObject::invokeMethod(sub, &QWidget::close, Qt::QueuedConnection);
    });
}
