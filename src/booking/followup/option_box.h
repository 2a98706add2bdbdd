#pragma once

class QRadioButton;
class QWidget;

// Ties a search option to the box it searches by: choosing the option moves
// into the box, and entering the box chooses the option.
void pairOptionWithBox(QRadioButton *option, QWidget *box);
