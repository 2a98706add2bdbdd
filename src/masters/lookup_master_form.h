#pragma once
#include "app/app_context.h"

class BoundGridForm;
class QWidget;
struct LookupMaster;

// One of the lookup masters (party types, banks, ...) shown in the shared
// bound-grid form: the table in a grid, a row written when the user leaves it.
BoundGridForm *makeLookupMasterForm(AppContext &context, const LookupMaster &master, QWidget *parent = nullptr);
