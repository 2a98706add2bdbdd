#pragma once
#include "db/schema.h"

// The address book's table; its forms are added with the other registration forms.
void addAddressBookSchema(Schema &schema);
