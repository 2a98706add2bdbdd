/*
 * Builds the shared status form with leadStatusConfig(); the constructor adds nothing.
 */
#include "masters/frm_LeadStatus.h"

frm_LeadStatus::frm_LeadStatus(AppContext &context, QWidget *parent) : StatusMasterForm(context, leadStatusConfig(), parent) {}
