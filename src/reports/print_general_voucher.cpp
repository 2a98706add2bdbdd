#include "reports/print_general_voucher.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "reports/company_letterhead.h"
#include "reports/general_voucher_layout.h"
#include "reports/report_window.h"

void printGeneralVoucher(AppContext &context, VoucherPrint which, qint64 number, QWidget *parent)
{
    PrintedVoucherRead read;
    ReportLetterhead letterhead;
    {
        BusyCursor busy;
        read = readPrintedVouchers(context.db, which, number);
        if (read.outcome && !read.vouchers.isEmpty())
            letterhead = companyLetterhead(context.db);
    }
    if (!read.outcome) {
        context.messages->info(parent, read.outcome.error);
        return;
    }
    showReport(context, generalVoucherReport(which, read.vouchers, letterhead), parent);
}
