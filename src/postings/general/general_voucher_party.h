#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>

// The party of a general voucher: shown beside its code with its type and
// balance while the voucher is entered, and read again when it is saved.

struct VoucherParty {
    QString name;  // trimmed
    QString type;  // trimmed
};

// The party shown for a typed code, with the name of its party type; a party
// whose type has no row, an empty code or one that is no number is not found.
ReadResult<VoucherParty> Voucher_ShownParty(QSqlDatabase db, const QString &codeText);

// The party's name as a save reads it: any row of the party master.
ReadResult<QString> Voucher_PartyName(QSqlDatabase db, const QString &codeText);

// The party's balance over the approved rows of the codes of the list (the
// "LDMA" list): CR_AMT less DB_AMT. Not found when the party has no such rows
// or the list no codes; 0 when either sum has no value.
ReadResult<Money> Voucher_Balance(QSqlDatabase db, const CodeList &codes, const QString &codeText);
