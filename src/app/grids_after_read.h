#pragma once
#include "db/outcome.h"
#include <functional>

class MessageService;
class QWidget;

// A read that fills a form's grids holds its rows in memory until it is over;
// only then may the form replace what its grids show. A read that failed is
// told (the message service says nothing of one the user cancelled) and
// leaves every grid as it was, its rows, totals and layout: false. After a
// read that succeeded `layOut` lays the grids out empty, as at opening, for
// the rows read: true.
bool gridsTakeRead(const Outcome &read, MessageService &messages, QWidget *form, const std::function<void()> &layOut);
