#pragma once
#include "app/app_context.h"
#include "app/listing_form.h"

// The party box of a list: its ":::" opens the party search under `caller`,
// and a pick comes back into the list's own box.
ListingPartyBox listPartyBox(AppContext &context, int caller);
