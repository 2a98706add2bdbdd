#pragma once
#include "app/form_factory.h"

// The bank debit and credit postings and the fund transfer that menu entries open.
void addBankPostingForms(FormTable &forms);
