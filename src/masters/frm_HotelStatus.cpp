/*
 * Builds the shared status form with hotelStatusConfig(); the constructor adds nothing.
 */
#include "masters/frm_HotelStatus.h"

frm_HotelStatus::frm_HotelStatus(AppContext &context, QWidget *parent) : StatusMasterForm(context, hotelStatusConfig(), parent) {}
