#include "reports/print_bank_transfer.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "reports/bank_transfer_layout.h"
#include "reports/company_letterhead.h"
#include "reports/report_window.h"

void printBankTransfer(AppContext &context, qint64 number, QWidget *parent)
{
    PrintedTransferRead read;
    ReadResult<ReportLetterhead> letterhead = ReadResult<ReportLetterhead>::found({});
    {
        BusyCursor busy;
        read = readPrintedTransfers(context.db, number);
        if (read.outcome && !read.transfers.isEmpty())
            letterhead = companyLetterhead(context.db);
    }
    if (!read.outcome) {
        context.messages->info(parent, read.outcome.error);
        return;
    }
    if (read.transfers.isEmpty()) {
        context.messages->info(parent, QString("CANNOT PRINT, TRANSFER NO %1 IS NOT FOUND ....").arg(number));
        return;
    }
    if (letterhead.isFailed()) {
        context.messages->info(parent, letterhead.error());
        return;
    }
    showReport(context, bankTransferReport(read.transfers, letterhead.value()), parent);
}
