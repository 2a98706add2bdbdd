#include "reports/print_hotel_voucher.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "reports/company_letterhead.h"
#include "reports/hotel_voucher_command.h"
#include "reports/hotel_voucher_layout.h"
#include "reports/report_window.h"

void printHotelVoucher(AppContext &context, qint64 quotationNo, QWidget *parent)
{
    HotelVoucherRead read;
    ReadResult<ReportLetterhead> letterhead = ReadResult<ReportLetterhead>::found({});
    {
        BusyCursor busy;
        read = readHotelVouchers(context.db, quotationNo);
        if (read.outcome && !read.vouchers.isEmpty())
            letterhead = companyLetterhead(context.db);
    }
    if (!read.outcome) {
        context.messages->info(parent, read.outcome.error);
        return;
    }
    if (read.vouchers.isEmpty()) {
        context.messages->info(parent, "NO HOTEL VOUCHER FOR THIS QUOTATION ....");
        return;
    }
    if (letterhead.isFailed()) {
        context.messages->info(parent, letterhead.error());
        return;
    }
    showReport(context, hotelVoucherReport(read.vouchers, letterhead.value()), parent);
}
