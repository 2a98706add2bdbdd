/*
 * Links the Tab order pair by pair, first widget to last.
 */
#include "app/tab_chain.h"
#include <QWidget>

void setTabChain(const QList<QWidget *> &order)
{
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
