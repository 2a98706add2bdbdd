#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The four status masters (lead, hotel, booking accounts, booking operations)
// share one design; this says where one differs from another.
struct StatusLockFlag {
    QString column;     // LEAD_LOCK, LCK_QUOT, ...
    QString comboName;  // Cmb_Lock, Cmb_LckQuot, ...
    QString caption;    // label beside the drop-down
};

struct StatusMasterConfig {
    QString formName;
    QString caption;
    QString table;
    QString codeColumn;
    QString counterCode;
    QString nameColumn;
    QString orderColumn;
    QStringList backColumns;  // red, green, blue
    QStringList foreColumns;  // red, green, blue
    QList<StatusLockFlag> locks;
    bool exclusiveLock = false;   // saving a "Y" status clears the flag on every other row
    bool lockInList = false;      // the list shows the single lock flag as its fourth column
    bool newClearsLocks = false;  // New sets every lock drop-down back to "N"
    bool reloadAfterSave = false; // a save ends by showing the row as stored
    bool seedRow = false;         // the table holds a row with code 0 for documents without a status
    int pickerBack = 0;           // colour picker caller codes
    int pickerFore = 0;
    QString nameCaption;
    QString orderCaption;
    QString blankNameMessage;
    QString confirmFirstLine;
    QString successMessage;
    QStringList focusOrder;       // object names in the order Enter moves through them
};

const StatusMasterConfig &leadStatusConfig();
const StatusMasterConfig &hotelStatusConfig();
const StatusMasterConfig &cbptStatusConfig();
const StatusMasterConfig &cbptOpsStatusConfig();
const QList<const StatusMasterConfig *> &allStatusConfigs();
