#pragma once
#include "platform/report_document.h"
#include "reports/general_voucher_command.h"

// The printed general vouchers REPT_APCM01 and REPT_FRDM01: one voucher per
// page under the letterhead, its heading, its rows, the firm's stamp and the
// status stamp, then the signatures (the expense voucher's receiver and the
// firm; the income voucher's firm and its note that no signature is needed).
ReportDocument generalVoucherReport(VoucherPrint which, const QList<PrintedVoucher> &vouchers,
                                    const ReportLetterhead &letterhead);

// One voucher's body (below the letterhead), signed for `firm` (the company's
// name), every value escaped.
QString generalVoucherHtml(VoucherPrint which, const PrintedVoucher &voucher, const QString &firm);

// The caption of the voucher's preview window.
QString generalVoucherTitle(VoucherPrint which);
