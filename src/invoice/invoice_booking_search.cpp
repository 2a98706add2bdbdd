/*
 * Keeps one booking search opener for the whole program, empty until set.
 */
#include "invoice/invoice_booking_search.h"

BookingSearchOpener &invoiceBookingSearch()
{
    static BookingSearchOpener opener;
    return opener;
}
