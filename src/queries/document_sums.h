#pragma once
#include "app/list_totals.h"
#include "queries/list_document_rows.h"

class RowCursor;

// The rows of a totals grid of a document list from the groups summed from
// the list's own read: each group's cells are its status, code and name (as
// many as it has).
QList<DocumentTotal> documentTotals(const QList<SummedGroup> &groups);

// The totals per status and party (code and name) of a list that shows them
// in the order of the party's name, then its code.
class PartyDocumentSums {
public:
    // Reads the order of the parties' names; before the list's read.
    Outcome readNameOrder(const QSqlDatabase &db);
    // Adds the row the read stands on, by its columns of the status, the
    // party's code and name and the amount.
    void add(const RowCursor &rows, int status, int code, int name, int amount);
    QList<DocumentTotal> totals() const;

private:
    NameOrderedGroups<SummedGroup> m_groups;  // by the party's code and the status
};
