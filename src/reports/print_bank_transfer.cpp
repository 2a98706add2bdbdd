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
    ReportLetterhead letterhead;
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
    showReport(context, bankTransferReport(read.transfers, letterhead), parent);
}
