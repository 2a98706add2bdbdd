/*
 * Looks up a party by its typed code and hands on failure, absence or the found name and type.
 */
#include "postings/booking_documents/doc_party.h"
#include "app/number_text.h"
#include "registration/party_with_type.h"

ReadResult<PostingParty> BookingDoc_Party(QSqlDatabase db, const QString &typedCode)
{
    const ReadResult<PartyWithType> party = Party_WithType(db, typedCode);
    if (party.isFailed())
        return ReadResult<PostingParty>::failed(party.error());
    if (!party.isFound())
        return ReadResult<PostingParty>::notFound();
    // The dereference rests on a party being found only for a whole-number code.
    return ReadResult<PostingParty>::found({*wholeNumber(typedCode.trimmed()), party->name, party->type});
}
