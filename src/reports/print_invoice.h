#pragma once
#include "reports/invoice_report_command.h"
#include <QtGlobal>

class QWidget;
struct AppContext;

// Prints a tax or proforma invoice by its number: reads it afresh at every
// press and shows it in its own preview window, not modally. Every press
// shows the invoice asked for. A failed read is shown; a number that gives
// no invoice shows an empty preview.
void printInvoice(AppContext &context, InvoicePrint which, qint64 number, QWidget *parent);
