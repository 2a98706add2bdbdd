#pragma once
#include <QList>

class QWidget;

// Tab moves through the widgets in the order given.
void setTabChain(const QList<QWidget *> &order);
