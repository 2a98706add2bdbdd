#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

// The named lists of document codes in M_TBL_CODES ("'CBPT01','FRDB01',...")
// that ledgers and balance queries filter on. The stored text is never pasted
// into a statement: it is split into codes, each kept only when it has the
// shape of a document code and is one of MST_DOCUMENTCODES, and the codes are
// bound as parameters.
struct CodeList {
    QStringList codes;     // the checked codes, in stored order, each once
    QStringList rejected;  // the stored items that were dropped
    Outcome outcome;

    // "?, ?, ?" with one mark per code; empty when no code qualifies.
    QString placeholders() const;
    QVariantList values() const;
    // "<column> IN (?, ?)" or, with no code, a condition that no row meets,
    // so that an empty list shows nothing instead of failing.
    QString inCondition(const QString &column) const;
};

// Six or seven letters or digits.
bool isDocumentCodeShape(const QString &code);

// Splits stored list text and checks every item against MST_DOCUMENTCODES.
CodeList checkCodeList(QSqlDatabase db, const QString &storedText);

// The first list stored under `key`; without one the list is empty.
CodeList readCodeList(QSqlDatabase db, const QString &key);
