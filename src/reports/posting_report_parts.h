#pragma once
#include <QString>

// Pieces the printed vouchers and the printed bank transfer share. Values are
// escaped here; captions are the layouts' own text.
namespace posting_report {

// The firm that signs the printed vouchers and invoices: the company's name
// in capitals, as they print it, escaped.
QString firmName(const QString &companyName);

// "ZEVU VANTEO" in large light grey letters across the body of every copy.
QString firmStamp();
// A status stamp ("CANCELLED VOUCHER") in grey; nothing for an empty text.
QString statusStamp(const QString &message);
// A heading centred across the page.
QString heading(const QString &text, const QString &style);
// The start and end of the table of captions and values.
QString rowsBegin();
QString rowsEnd();
// One row: the caption at the left in capitals, its value beside it.
QString row(const QString &caption, const QString &value);

} // namespace posting_report
