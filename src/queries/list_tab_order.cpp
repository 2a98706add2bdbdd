/*
 * Chains the named widgets pair by pair; previous moves only on a found widget, so a gap joins its
 * neighbours.
 */
#include "queries/list_tab_order.h"
#include <QWidget>

void orderTabs(QWidget *form, const QStringList &objectNames)
{
    QWidget *previous = nullptr;
    for (const QString &name : objectNames) {
        QWidget *next = form->findChild<QWidget *>(name);
        if (!next)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}
