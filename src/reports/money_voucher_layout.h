#pragma once
#include "platform/report_document.h"
#include "reports/money_voucher_command.h"

// The printed money receipt REPT_FRDB01 ("MONEY RECEIVE ACKNOWLEDGEMENT") and
// payment acknowledgement REPT_FTCR01 ("FUND TRANSFER ACKNOWLEDGEMENT"): one
// voucher per booking under the letterhead, the document's rows at the left,
// the booking, lead and quotation numbers at the right, the status stamp
// across the middle, the note and the firm's signature. The payment names no bank.
ReportDocument moneyVoucherReport(MoneyVoucher which, const QList<PrintedMoney> &vouchers,
                                  const ReportLetterhead &letterhead);

QString moneyVoucherTitle(MoneyVoucher which);
// One voucher's body, signed for `firm` (the company's name), every value escaped.
QString moneyVoucherHtml(MoneyVoucher which, const PrintedMoney &voucher, const QString &firm);
