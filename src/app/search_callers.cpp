/*
 * Looks up what a pick does from the caller's number; both ends of a range count, and where ranges
 * overlap the earlier one wins.
 */
#include "app/search_callers.h"

SearchCallers::SearchCallers(std::initializer_list<Range> ranges, SearchPick others)
    : m_ranges(ranges), m_others(others)
{
}

SearchCallers SearchCallers::onlyOne() { return SearchCallers({}, SearchPick::HandBack); }

SearchPick SearchCallers::forCaller(int caller) const
{
    for (const Range &range : m_ranges)
        if (caller >= range.first && caller <= range.last)
            return range.pick;
    return m_others;
}

SearchPick SearchCallers::forPick(int caller, const QString &key) const
{
    // The blank test comes first, so it holds for every caller.
    return key.trimmed().isEmpty() ? SearchPick::Ignore : forCaller(caller);
}
