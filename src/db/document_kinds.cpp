/*
 * Keeps the registered document kinds and answers which kind a row code belongs to.
 * KindRegistry::add fills the list, comparing a repeated code field by field with the kind already
 * held, and find searches it. All callers of kinds() share one registry, so a kind must be added
 * before a lookup can see it.
 */
#include "db/document_kinds.h"

namespace ledger {

namespace {

bool sameColumns(const QList<Column> &a, const QList<Column> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].kind != b[i].kind || a[i].size != b[i].size ||
            a[i].defaultValue != b[i].defaultValue)
            return false;
    return true;
}

// A field added to DocumentKind must be compared here too, or a second kind differing only in it
// would pass as a harmless repeat.
bool sameKind(const DocumentKind &a, const DocumentKind &b)
{
    return a.code == b.code && a.counter == b.counter && a.table == b.table &&
           a.descriptionLimit == b.descriptionLimit && a.pairedCode == b.pairedCode && a.link == b.link &&
           a.pairedDescriptionLimit == b.pairedDescriptionLimit && a.cancelMarks == b.cancelMarks &&
           a.cancelMarksPointing == b.cancelMarksPointing && a.carriesStatus == b.carriesStatus &&
           a.shownAs == b.shownAs && a.lookupColumns == b.lookupColumns && sameColumns(a.columns, b.columns);
}

} // namespace

QStringList DocumentKind::rowCodes() const
{
    // With OwnNumbers the partner is a document in its own right, so its code is left out.
    return pairedCode.isEmpty() || link == Link::OwnNumbers ? QStringList{code} : QStringList{code, pairedCode};
}

int DocumentKind::limitFor(const QString &rowCode) const
{
    // When both rows carry the same code, the first row's limit applies.
    return rowCode == pairedCode && rowCode != code ? pairedDescriptionLimit : descriptionLimit;
}

Outcome KindRegistry::add(const DocumentKind &kind)
{
    for (const DocumentKind &known : std::as_const(m_kinds)) {
        if (known.code != kind.code)
            continue;
        if (sameKind(known, kind))
            return Outcome::done();
        m_problems << "The document code " + kind.code + " is registered twice, differently.";
        return Outcome::failed(m_problems.last());
    }
    m_kinds.append(kind);
    return Outcome::done();
}

const DocumentKind *KindRegistry::find(const QString &code) const
{
    const QString wanted = code.trimmed();
    // Own codes are searched through the whole list first, so a kind registered as B wins over an
    // earlier kind A that merely pairs with B. The pointer returned leads into the list, and a
    // later add may move its elements.
    for (const DocumentKind &kind : m_kinds)
        if (kind.code == wanted)
            return &kind;
    for (const DocumentKind &kind : m_kinds)
        if (kind.pairedCode == wanted && kind.link != Link::OwnNumbers)
            return &kind;
    for (const DocumentKind &kind : m_kinds)
        if (!kind.shownAs.isEmpty() && kind.shownAs == wanted)
            return &kind;
    return nullptr;
}

KindRegistry &kinds()
{
    static KindRegistry registry;
    return registry;
}

void addKindColumns(Schema &schema, const DocumentKind &kind)
{
    if (!kind.columns.isEmpty())
        schema.addColumns(kind.table, kind.columns);
}

} // namespace ledger
