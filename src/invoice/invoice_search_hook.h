#pragma once
#include "invoice/invoice_kinds.h"
#include <functional>

class QWidget;
struct AppContext;

// The invoice search an invoice form opens with "Search Record { F4 }"
// (caller 1); a pick hands back the invoice number to show. Empty while a
// kind has no search: its F4 stays off.
using InvoicePick = std::function<void(qint64 number)>;
using InvoiceSearchOpener = std::function<void(AppContext &context, QWidget *asker, InvoicePick onPick)>;
InvoiceSearchOpener &invoiceSearch(InvoiceKind kind);
