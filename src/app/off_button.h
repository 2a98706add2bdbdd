#pragma once
#include <QString>

class QAbstractButton;

// A button that is off says why: its tooltip is its caption (so the key the
// caption names still reads first), then the reason on a line of its own.
QString offTooltip(const QString &caption, const QString &whyOff);

// Turns a push button on or off. While off its tooltip is its own tooltip,
// as it stood the first time this turned it off, followed by why; turned on
// again it is that tooltip alone.
void setButtonEnabled(QAbstractButton *button, bool enabled, const QString &whyOff);
