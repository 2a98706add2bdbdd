#pragma once
#include "platform/report_document.h"
#include <QSqlDatabase>

// The letterhead of printed reports from the company profile
// (MST_LOCATIONDETAILS): the company picture ("compname.jpg" at the profile's
// picture address) as the logo, and the company's name, city and state. A
// picture that cannot be read leaves the logo out; the report still prints.
ReportLetterhead companyLetterhead(QSqlDatabase db);
