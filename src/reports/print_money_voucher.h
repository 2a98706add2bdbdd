#pragma once
#include "reports/money_voucher_command.h"
#include <QtGlobal>

class QWidget;
struct AppContext;

// Prints the money receipt or the payment acknowledgement of a document
// number: reads it afresh through the application's connection at every
// press and shows one voucher per booking in a preview window of its own,
// which leaves the asking form usable. A failed read is shown; a number that
// gives no voucher shows an empty preview.
void printMoneyVoucher(AppContext &context, MoneyVoucher which, qint64 number, QWidget *parent);
