#pragma once
#include "db/outcome.h"
#include "quotation/documents/document_input.h"
#include <QSqlDatabase>
#include <QString>

// A document built in memory: the whole page, or why it could not be made
// (the database's text, or the row that was missing). A failed build gives
// no page at all, so nothing half-made is ever written.
struct BuiltDocument {
    Outcome outcome;
    QString html;
};

// The offer letter of the quotation: banner, greeting, package details,
// contact, hotels, vehicles, itinerary, package cost and the ten notes.
BuiltDocument buildQuotationDocument(const QSqlDatabase &db, const DocumentInput &input);

// The confirmation voucher: the quotation's blocks with the booking number,
// the tourist, the bank details and without the hotels to be used.
BuiltDocument buildConfirmationDocument(const QSqlDatabase &db, const DocumentInput &input);

// The vehicle quotation: one cost line per vehicle brand and rate with the
// tax of code 1, the inclusions, the itinerary, the bank details and the
// vehicle notes; dots in place of the customer.
BuiltDocument buildVehicleQuotationDocument(const QSqlDatabase &db, const DocumentInput &input);

// The internal cost sheet: package details, tourist, hotels, inclusions,
// other charges with the totals, a blank ledger and the grid of cost heads.
BuiltDocument buildCostSheetDocument(const QSqlDatabase &db, const DocumentInput &input);
