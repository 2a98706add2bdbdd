/*
 * Binds the voucher kind and number into the read and layout callbacks of the shared print path.
 */
#include "reports/print_general_voucher.h"
#include "app/app_context.h"
#include "reports/general_voucher_layout.h"
#include "reports/print_with_letterhead.h"

void printGeneralVoucher(AppContext &context, VoucherPrint which, qint64 number, QWidget *parent)
{
    PrintedVoucherRead read;
    // With no text for an empty result, a number without vouchers goes on to the preview.
    printWithLetterhead(
        context, parent,
        [&] {
            read = readPrintedVouchers(context.db, which, number);
            return PrintRowsRead{read.outcome, read.vouchers.isEmpty()};
        },
        [&](const PrintedOffice &office) { return generalVoucherReport(which, read.vouchers, office.letterhead); });
}
