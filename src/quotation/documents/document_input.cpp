/*
 * Chooses the customer's contact by party type: outer blanks are ignored, but "b2b" in small
 * letters matches neither and gives an empty contact.
 */
#include "quotation/documents/document_input.h"

DocumentContact documentContact(const DocumentInput &input)
{
    const QString type = input.partyType.trimmed();
    if (type == "B2B")
        return {input.partyName.trimmed(), input.partyMobile.trimmed(), input.partyEmail.trimmed()};
    if (type == "B2C")
        return {input.touristName.trimmed(), input.touristMobile.trimmed(), input.touristEmail.trimmed()};
    return {};
}
