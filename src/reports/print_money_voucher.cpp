#include "reports/print_money_voucher.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "reports/company_letterhead.h"
#include "reports/money_voucher_layout.h"
#include "reports/report_window.h"

void printMoneyVoucher(AppContext &context, MoneyVoucher which, qint64 number, QWidget *parent)
{
    PrintedMoneyRead read;
    ReadResult<ReportLetterhead> letterhead = ReadResult<ReportLetterhead>::found({});
    {
        BusyCursor busy;
        read = readPrintedMoney(context.db, which, number);
        if (read.outcome && !read.vouchers.isEmpty())
            letterhead = companyLetterhead(context.db);
    }
    if (!read.outcome) {
        context.messages->info(parent, read.outcome.error);
        return;
    }
    if (letterhead.isFailed()) {
        context.messages->info(parent, letterhead.error());
        return;
    }
    showReport(context, moneyVoucherReport(which, read.vouchers, letterhead.value()), parent);
}
