#pragma once
#include <QList>
#include <QString>
#include <initializer_list>

// What a pick in a search's list does for the form that opened the search,
// told by that form's caller number.
enum class SearchPick {
    Ignore,   // nothing happens and the search stays open
    HandBack, // the picked key goes back to the caller, then the search closes
    Close,    // the search closes and hands nothing back
};

// A search's callers as data: ranges of caller numbers and what a pick does
// for each; a caller in no range gets `others`.
class SearchCallers {
public:
    struct Range {
        int first;
        int last;
        SearchPick pick;
    };

    SearchCallers(std::initializer_list<Range> ranges, SearchPick others = SearchPick::Close);
    // A search with one asking form: every pick goes back to it.
    static SearchCallers onlyOne();

    SearchPick forCaller(int caller) const;
    // A blank key (the list's empty row) never picks anything.
    SearchPick forPick(int caller, const QString &key) const;

private:
    QList<Range> m_ranges;
    SearchPick m_others;
};
