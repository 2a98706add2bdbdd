#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The columns a document may write: the ledger's common ones and its kind's
// own, in one fixed order, so that one document always builds the same
// statement text (and so reuses its prepared statement).
namespace ledger {

class DocumentColumns {
public:
    explicit DocumentColumns(const DocumentKind &kind);

    // The given fields in the fixed column order, names as declared; a later
    // value of one column replaces an earlier one. A name that is no column of
    // the document is named in `unknown`.
    FieldValues ordered(const FieldValues &fields, QString *unknown) const;
    // Every column's name, for a read of the whole document.
    QStringList names() const;
    // The declared column of that name; null when the document has none.
    const Column *find(const QString &name) const;

private:
    QList<Column> m_columns;
};

} // namespace ledger
