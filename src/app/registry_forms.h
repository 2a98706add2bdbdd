#pragma once
#include "app/form_factory.h"

// The forms that menu entries open; an entry whose form is not listed here is
// shown disabled.
const FormTable &formTable();
