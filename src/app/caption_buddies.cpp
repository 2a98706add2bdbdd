#include "app/caption_buddies.h"
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>

namespace {

// The control that takes the focus for `widget`: itself, its focus proxy, or
// the first child that takes focus by Tab (a box with a button beside it).
QWidget *focusTarget(QWidget *widget)
{
    if (!widget || qobject_cast<QLabel *>(widget))
        return nullptr;
    if (widget->focusProxy())
        return widget->focusProxy();
    if (widget->focusPolicy() & Qt::TabFocus)
        return widget;
    for (QWidget *child : widget->findChildren<QWidget *>())
        if ((child->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLabel *>(child))
            return child;
    return nullptr;
}

// A caption beside a value that takes no focus still pairs with it, so that
// its access key shows underlined rather than as a bare "&".
QWidget *firstControlIn(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (QWidget *widget = item->widget()) {
        QWidget *target = focusTarget(widget);
        return target ? target : widget;
    }
    if (QLayout *inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (QWidget *found = firstControlIn(inner->itemAt(i)))
                return found;
    return nullptr;
}

QLayoutItem *itemAfter(QLayout *layout, int index)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return grid->itemAtPosition(row, column + columnSpan);
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role;
        form->getItemPosition(index, &row, &role);
        return role == QFormLayout::LabelRole ? form->itemAt(row, QFormLayout::FieldRole) : nullptr;
    }
    return layout->itemAt(index + 1);
}

// The control beside `label` in whichever layout, nested or not, holds it.
QWidget *controlBeside(QLayout *layout, QLabel *label)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == label)
            return firstControlIn(itemAfter(layout, i));
        if (QWidget *found = controlBeside(item->layout(), label))
            return found;
    }
    return nullptr;
}

} // namespace

void attachCaptionBuddies(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->buddy() || QKeySequence::mnemonic(label->text()).isEmpty())
            continue;
        if (!label->parentWidget())
            continue;
        if (QWidget *control = controlBeside(label->parentWidget()->layout(), label))
            label->setBuddy(control);
    }
}
