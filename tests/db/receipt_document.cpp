/*
 * Builds the pair of ledger rows that make up a money receipt, alike but for code and amount
 * columns, and looks up its counter.
 */
#include "receipt_document.h"
#include "db/dialect.h"

ledger::Document receiptDocument(double amount)
{
    ledger::Document doc;
    const FieldValues common = {{"DOC_DATE", dialect::toStored(QDate(2026, 12, 1))},
                                {"PARTY_CODE", 7},
                                {"DOC_DESC", QString("MONEY RECEIVED")}};
    // For 500 the debit row gets DB_AMT 500 and CR_AMT 0, the credit row the reverse, so the pair
    // balances.
    ledger::Row debit{"FRDB01", common};
    debit.fields.append({"DB_AMT", amount});
    debit.fields.append({"CR_AMT", 0});
    ledger::Row credit{"FRCR01", common};
    credit.fields.append({"DB_AMT", 0});
    credit.fields.append({"CR_AMT", amount});
    doc.rows = {debit, credit};
    return doc;
}

QString receiptCounter() { return ledger::kinds().find("FRDB01")->counter; }
