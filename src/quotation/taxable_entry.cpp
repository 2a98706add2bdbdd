/*
 * Compares both amounts as two-decimal text, so a typed "1500" against a followed "1500.00" is not
 * the user's own.
 */
#include "quotation/taxable_entry.h"
#include "app/number_text.h"
#include "quotation/quotation_pricing.h"

bool Taxable_TypedIsOwn(const QString &typed, const QString &followed)
{
    if (!pricing::isOwnTaxable(typed))
        return false;
    const std::optional<double> amount = decimalNumber(typed);
    const std::optional<double> total = decimalNumber(followed);
    // A followed text that is no number cannot match, so the typed amount stands.
    return !total || amountText(*amount) != amountText(*total);
}
