#pragma once
#include "db/schema.h"
#include <QList>
#include <QString>
#include <QStringList>

// The kinds of numbered documents. Each area registers the kinds it owns; the
// ledger reads them to number, write, cut, link and cancel a document.
namespace ledger {

inline constexpr const char *kTable = "M_TBL_TRANSACTION";
// DOC_DESC is kept whole.
inline constexpr int kUncut = -1;
inline constexpr int kDescriptionLimit = 2000;

// How the two codes of a document point at each other.
enum class Link {
    None,        // a document of one code
    SameNumber,  // both rows carry the number; they point at the booking, not at each other
    EachOther,   // each row's IN_DOCCODE names the other code, IN_DOCNO the number (bank transfer)
    Lines,       // a header and its lines; each line's IN_DOCCODE/IN_DOCNO name the header,
                 // and every save replaces the lines whole (invoices)
    OwnNumbers,  // two documents with a number each, pointing at each other (single window service)
};

struct DocumentKind {
    QString code;                   // DOC_CODE of the document's first row
    QString counter;                // counter a new document draws; empty when another numbers it
    QString table = kTable;         // where its rows live
    int descriptionLimit = kDescriptionLimit;
    QString pairedCode;             // DOC_CODE of the partner row or of the lines; empty for none
    Link link = Link::None;
    int pairedDescriptionLimit = kDescriptionLimit;
    QStringList cancelMarks;        // the codes one cancellation marks; empty: never cancelled
    bool cancelMarksPointing = false; // the cancellation also marks the rows pointing at it
    bool carriesStatus = true;      // saved "APPRV"; leads and vehicle booking sheets carry none
    QString shownAs;                // its name in menus and forms where that differs (FTCB01)
    QStringList lookupColumns;      // further columns that find a stored row (money received)
    QList<Column> columns;          // its own columns, besides the ledger's common ones

    // The codes of the document's rows: its own and its partner's or lines'.
    QStringList rowCodes() const;
    // The description limit of a row of this document.
    int limitFor(const QString &rowCode) const;
};

class KindRegistry {
public:
    // Adds a kind. Adding it again unchanged does nothing; a second, different
    // kind under one code is refused, and its reason kept in problems().
    Outcome add(const DocumentKind &kind);
    const QStringList &problems() const { return m_problems; }
    // The kind of a row code: the kind of that code, else the kind whose
    // partner or lines carry it, else the kind shown under that name.
    const DocumentKind *find(const QString &code) const;
    const QList<DocumentKind> &all() const { return m_kinds; }

private:
    QList<DocumentKind> m_kinds;
    QStringList m_problems;
};

// The program's registry, filled at start by every area (and by the tests'
// main); the ledger reads it.
KindRegistry &kinds();

// The kind's own columns join its table's declaration: one list serves the
// table's creation, the ledger's writes and its reads.
void addKindColumns(Schema &schema, const DocumentKind &kind);

} // namespace ledger
