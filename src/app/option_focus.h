#pragma once

class QRadioButton;
class QWidget;

// Entering `field` turns `option` on, so that what follows goes by it.
void tickOptionOnFocus(QWidget *field, QRadioButton *option);
