#pragma once
#include <QString>

// The bank debit posting (BDAP01) and the bank credit posting (BCAP01): an
// amount posted straight against one bank under an account head. One form and
// one save; this table holds every way in which the two differ.
enum class BankTwin { Debit, Credit };

struct BankTwinTraits {
    BankTwin twin;
    QString formName;      // frm_BDAP01
    QString caption;       // the window's caption
    QString bankCaption;   // the caption of the bank row
    QString code;          // DOC_CODE, counter and account heads
    QString amountColumn;  // the side that takes the amount
    QString bankWords;     // the words before the bank's name in the description
    int descriptionLimit = 2000;
};

const BankTwinTraits &bankTwin(BankTwin twin);
