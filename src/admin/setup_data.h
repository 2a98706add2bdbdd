#pragma once
#include "db/schema.h"

// Rows a new database needs: the document codes that vouchers and account
// heads rely on, and the departments of the login form.
void addAdminSetupRows(Schema &schema);
