#pragma once
#include "admin/company_profile.h"
#include "db/read_result.h"
#include "platform/report_document.h"
#include <QSqlDatabase>

// What the prints say of the office, from its company profile
// (MST_LOCATIONDETAILS): the letterhead every print heads with, and the profile
// itself for what the invoices print besides (the GSTIN, the bank and the
// note on the courts, admin/printed_profile.h).
struct PrintedOffice {
    ReportLetterhead letterhead;
    company_profile::Profile profile;
};

// The letterhead of a profile: the company picture ("compname.jpg" at the
// profile's picture address) as the logo, then the company's name and the four
// lines of its address block, each value the profile lacks named as missing.
// A picture that cannot be read leaves the logo out; the report still prints.
ReportLetterhead profileLetterhead(const company_profile::Profile &profile);

// The office as the profile holds it; without a profile row every value is
// named as missing. A failed read is a failure.
ReadResult<PrintedOffice> readPrintedOffice(QSqlDatabase db);
