#pragma once
#include <QStringList>

class QWidget;

// Sets the order the focus follows under Tab through the form's controls,
// named by their object names; a name the form lacks is passed over.
void orderTabs(QWidget *form, const QStringList &objectNames);
