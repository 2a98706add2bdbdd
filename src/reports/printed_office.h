#pragma once
#include "db/read_result.h"
#include "platform/report_document.h"
#include <QSqlDatabase>

// The letterhead of printed reports from the company profile
// (MST_LOCATIONDETAILS): the company picture ("compname.jpg" at the profile's
// picture address) as the logo, and the company's name, city and state. A
// picture that cannot be read leaves the logo out; the report still prints.
// Without a profile row the letterhead is empty; a failed read is a failure.
ReadResult<ReportLetterhead> companyLetterhead(QSqlDatabase db);
