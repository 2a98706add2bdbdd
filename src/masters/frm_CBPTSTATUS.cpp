/*
 * Builds the shared status form with the settings from cbptStatusConfig.
 */
#include "masters/frm_CBPTSTATUS.h"

frm_CBPTSTATUS::frm_CBPTSTATUS(AppContext &context, QWidget *parent) : StatusMasterForm(context, cbptStatusConfig(), parent) {}
