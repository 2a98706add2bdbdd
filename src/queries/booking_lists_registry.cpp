/*
 * Leaves the form table it is given as it was.
 */
#include "queries/booking_lists_registry.h"

void addBookingListForms(FormTable &forms)
{
    Q_UNUSED(forms);
}
