#pragma once
#include "platform/report_document.h"
#include "reports/hotel_voucher_command.h"

// The hotel voucher's layout: one voucher per hotel line, each on a page of
// its own, asking the hotel's reception desk to provide the stay.
ReportDocument hotelVoucherReport(const QList<HotelVoucher> &vouchers, const ReportLetterhead &letterhead);

// One voucher's body (below the letterhead), every value escaped.
QString hotelVoucherHtml(const HotelVoucher &voucher);
