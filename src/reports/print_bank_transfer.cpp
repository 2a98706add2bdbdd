/*
 * Supplies the shared print path with a read and a layout for the transfers of one number.
 */
#include "reports/print_bank_transfer.h"
#include "app/app_context.h"
#include "reports/bank_transfer_layout.h"
#include "reports/print_with_letterhead.h"

void printBankTransfer(AppContext &context, qint64 number, QWidget *parent)
{
    // Both callbacks share this by reference: the read fills it and the layout uses it, before
    // this function returns.
    PrintedTransferRead read;
    printWithLetterhead(
        context, parent,
        [&] {
            read = readPrintedTransfers(context.db, number);
            return PrintRowsRead{read.outcome, read.transfers.isEmpty()};
        },
        [&](const PrintedOffice &office) { return bankTransferReport(read.transfers, office.letterhead); },
        QString("CANNOT PRINT, TRANSFER NO %1 IS NOT FOUND ....").arg(number));
}
