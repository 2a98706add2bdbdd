#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// The address book: its table, its entry form, search and list.
void addAddressBookSchema(Schema &schema);
void addAddressBookForms(FormTable &forms);
