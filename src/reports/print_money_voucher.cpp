/*
 * Connects the read and the layout of money vouchers to the shared print path.
 */
#include "reports/print_money_voucher.h"
#include "app/app_context.h"
#include "reports/money_voucher_layout.h"
#include "reports/print_with_letterhead.h"

void printMoneyVoucher(AppContext &context, MoneyVoucher which, qint64 number, QWidget *parent)
{
    PrintedMoneyRead read;
    // The same kind goes to the read and the layout, so rows and form match.
    printWithLetterhead(
        context, parent,
        [&] {
            read = readPrintedMoney(context.db, which, number);
            return PrintRowsRead{read.outcome, read.vouchers.isEmpty()};
        },
        [&](const PrintedOffice &office) { return moneyVoucherReport(which, read.vouchers, office.letterhead); });
}
