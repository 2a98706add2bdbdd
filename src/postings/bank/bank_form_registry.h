#pragma once
#include "app/form_factory.h"

// The bank debit and credit postings, the fund transfer and their lists that menu entries open.
void addBankPostingForms(FormTable &forms);
