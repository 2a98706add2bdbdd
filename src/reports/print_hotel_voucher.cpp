/*
 * Feeds the hotel vouchers of a quotation to the shared print path through a read and a layout
 * callback.
 */
#include "reports/print_hotel_voucher.h"
#include "app/app_context.h"
#include "reports/hotel_voucher_command.h"
#include "reports/hotel_voucher_layout.h"
#include "reports/print_with_letterhead.h"

void printHotelVoucher(AppContext &context, qint64 quotationNo, QWidget *parent)
{
    HotelVoucherRead read;
    // The last argument turns an empty result into a message and stops before the preview.
    printWithLetterhead(
        context, parent,
        [&] {
            read = readHotelVouchers(context.db, quotationNo);
            return PrintRowsRead{read.outcome, read.vouchers.isEmpty()};
        },
        [&](const PrintedOffice &office) { return hotelVoucherReport(read.vouchers, office.letterhead); },
        "NO HOTEL VOUCHER FOR THIS QUOTATION ....");
}
