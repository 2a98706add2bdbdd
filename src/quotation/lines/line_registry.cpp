/*
 * Gathers the column declarations for the itinerary copy, the line rows and the itinerary grid
 * into one schema.
 */
#include "quotation/lines/line_registry.h"
#include "quotation/lines/itinerary_day_editor.h"
#include "quotation/lines/line_itinerary_days.h"
#include "quotation/lines/quotation_line_rows.h"

void addQuotationLineSchema(Schema &schema)
{
    addItineraryCopyColumns(schema);
    addQuotationLineRowColumns(schema);
    addLineItineraryGridColumns(schema);
    (void)schema;
}
