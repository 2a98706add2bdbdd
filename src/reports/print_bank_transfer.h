#pragma once
#include <QtGlobal>

class QWidget;
struct AppContext;

// Prints a bank transfer by its number (either row's number of the pair):
// reads it afresh at every press and shows its two copies in their own
// preview window, which leaves the asking form usable. A failed read is
// shown; a number that gives no transfer shows an empty preview.
void printBankTransfer(AppContext &context, qint64 number, QWidget *parent);
