#pragma once
#include "reports/general_voucher_command.h"
#include <QtGlobal>

class QWidget;
struct AppContext;

// Prints a general expense or income voucher by its number: reads it afresh
// at every press and shows it in its own preview window, which leaves the
// asking form usable (a form opened modally included). Every press shows the
// voucher asked for. A failed read is shown; a number that gives no voucher
// shows an empty preview.
void printGeneralVoucher(AppContext &context, VoucherPrint which, qint64 number, QWidget *parent);
