/*
 * Gives the entry masters their code labels, stamp texts and handling of new codes. A save first
 * calls drawCodeIfNeeded, then refuseCodeInUse before inserting; both work on the caller's
 * MasterKey, where code 0 means none drawn yet.
 */
#include "masters/master_common.h"
#include "db/counters.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/stamp_text.h"

QString codeLabel(qint64 code) { return " " + QString::number(code); }

// Undoes codeLabel: \" 12\" gives 12, and an empty label gives 0.
qint64 codeFromLabel(const QString &label) { return label.trimmed().toLongLong(); }

QString stampText(const QVariant &by, const QVariant &on)
{
    return by.toString().trimmed() + " - " + StampText::workstation().text(on);
}

QString workstationNow() { return dialect::toStored(QDateTime::currentDateTime()); }

Outcome drawCodeIfNeeded(QSqlDatabase db, const QString &counter, MasterKey &key)
{
    // An existing record keeps its code, and so does a new one that drew its code in an earlier
    // failed save.
    if (!key.isNew || key.code != 0)
        return Outcome::done();
    const CounterDraw draw = Draw_Counter(db, counter);
    if (!draw.outcome)
        return draw.outcome;
    key.code = draw.number;
    return Outcome::done();
}

Outcome refuseCodeInUse(QSqlDatabase db, const QString &table, const QString &column, const QString &counter,
                        MasterKey &key)
{
    Outcome read;
    const QVariant found = sql::scalar(db, "SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?", {key.code}, &read);
    if (!read)
        return read;
    if (found.toLongLong() == 0)
        return Outcome::done();
    const qint64 taken = key.code;
    // Back to 0 so that drawCodeIfNeeded draws again; the old number was kept above for the
    // message.
    key.code = 0;
    return Outcome::failed(QString("CODE %1 IS ALREADY IN USE: THE COUNTER %2 STANDS BELOW THE CODES IN USE. "
                                   "NOTHING WAS SAVED ....")
                               .arg(taken)
                               .arg(counter));
}
