#pragma once
#include "db/read_result.h"
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The masters the general vouchers, bank postings and transfers offer in their
// lists and look up behind each entry: account heads of a document code,
// banks and payment modes.
//
// Names act as keys. They are matched as the original database matched text:
// without regard to case and to trailing blanks, so a name shown trimmed in a
// list still finds its row; when two rows share a name, the lowest number wins.

struct PostingBank {
    qint64 id = 0;
    QString name;  // trimmed
};

// Every bank, by BANK_ID.
ReadResult<QList<PostingBank>> Posting_Banks(QSqlDatabase db);
// Every payment mode's name, trimmed, by name.
ReadResult<QStringList> Posting_PayModes(QSqlDatabase db);
// The ACC_CODE of every head of the document code, trimmed, by ACC_CODE.
ReadResult<QStringList> Posting_AccountHeads(QSqlDatabase db, const QString &docCode);

// The description of a head of the document code; not found when it has none.
ReadResult<QString> Posting_AccountDescription(QSqlDatabase db, const QString &docCode, const QString &accCode);
// BANK_ID of the bank of that name.
ReadResult<qint64> Posting_BankId(QSqlDatabase db, const QString &bankName);
// MODE_ID of the payment mode of that name.
ReadResult<qint64> Posting_PayModeId(QSqlDatabase db, const QString &modeName);

// The party name, trimmed, that `statement` (one bound party code) reads for
// the typed code; not found for text that is no whole number or a code
// without a row.
ReadResult<QString> Posting_PartyName(QSqlDatabase db, const QString &codeText, const QString &statement);

// What the check of a save to a party holds: the first refusal (or the
// database's text) with the control to focus, and the party the typed code
// names now.
struct PostingPartyCheck {
    QString message;     // empty when the save may go on
    QString field;       // the control to focus; empty for none
    bool partyRead = false;
    QString partyName;   // what the code names now (empty for none)
    qint64 partyCode = 0;
    bool ok() const { return message.isEmpty(); }
};
// The party step of a check, from `name` as read for `typedCode`: a failed
// read refuses with the database's text, no name with `noNameMessage` on
// txt_PartyCode. Answers whether the check goes on.
bool Posting_CheckParty(PostingPartyCheck &check, const ReadResult<QString> &name, const QString &typedCode,
                        const QString &noNameMessage);
