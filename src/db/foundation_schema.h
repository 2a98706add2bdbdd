#pragma once
#include "db/schema.h"

// Tables of the application shell: counters, the document ledger's common
// columns, logins, the company location and the menu rights that the logon and
// the main window read.
void addFoundationSchema(Schema &schema);
