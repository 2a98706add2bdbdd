/*
 * Builds the shared status form with the settings from cbptOpsStatusConfig.
 */
#include "masters/frm_CBPTSTATUS_OPS.h"

frm_CBPTSTATUS_OPS::frm_CBPTSTATUS_OPS(AppContext &context, QWidget *parent) : StatusMasterForm(context, cbptOpsStatusConfig(), parent) {}
