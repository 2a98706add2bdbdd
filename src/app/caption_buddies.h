#pragma once
class QWidget;

// A caption such as "LEAD &NUMBER" gives its access key (Alt+N) to the control
// beside it. The forms lay captions out next to their controls without naming
// that control, so this finds it from the layout: the next cell of a grid row,
// the next item of a row of widgets, or the field of a form row. Captions that
// already have their control, or that have no access key, are left alone.
void attachCaptionBuddies(QWidget *form);
