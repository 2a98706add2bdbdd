#pragma once
#include "platform/report_document.h"
#include "reports/bank_transfer_command.h"
#include <QDateTime>

// The printed bank transfer REPT_FTCB01: two copies of a transfer on one page,
// one above the other, each under the letterhead with its rows, the firm's
// stamp, the status stamp of a cancelled transfer, the signatures of the
// receiver and of the authorised signatory, and "Print taken" with the date
// and time `printedAt` in the workstation's long forms. Only the second copy
// carries the rule and the heading of the code.
ReportDocument bankTransferReport(const QList<PrintedTransfer> &transfers, const ReportLetterhead &letterhead,
                                  const QDateTime &printedAt = QDateTime::currentDateTime());

// Both copies of one transfer (the second after its own letterhead), every value escaped.
QString bankTransferHtml(const PrintedTransfer &transfer, const QDateTime &printedAt);
