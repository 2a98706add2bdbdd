/*
 * Checks a workstation's scramble key against a hash kept in the database. confirm() reads the
 * stored hash, compares it if there is one, and otherwise inserts this key's own; message() turns
 * the result into text for the user.
 */
#include "db/scramble_check.h"
#include "db/sql.h"
#include <QCryptographicHash>

namespace scramble_check {

namespace {

const QString kRead = QString("SELECT CHECK_VALUE FROM %1 WHERE CHECK_KEY = 1").arg(kTable);
const QString kRecord = QString("INSERT INTO %1 (CHECK_KEY, CHECK_VALUE) VALUES (1, ?)").arg(kTable);

Result compared(const QVariant &stored, const QString &scrambleKey)
{
    // Whitespace around the stored value is ignored, but case counts: checkValue() gives 64
    // lower-case hex digits.
    return {stored.toString().trimmed() == checkValue(scrambleKey) ? State::Matches : State::Differs, {}};
}

} // namespace

QString checkValue(const QString &scrambleKey)
{
    // Changing this text changes the hash of every key, so databases with a recorded value would
    // answer Differs for the right key.
    const QByteArray text = "Vanteo password scramble key: " + scrambleKey.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

Result confirm(QSqlDatabase db, const QString &scrambleKey)
{
    Outcome read;
    QVariant stored = sql::scalar(db, kRead, {}, &read);
    // A failed read must not pass for a missing value, or the insert below would be tried.
    if (!read)
        return {State::Failed, read.error};
    if (stored.isValid())
        return compared(stored, scrambleKey);

    const Outcome recorded = sql::run(db, kRecord, {checkValue(scrambleKey)});
    if (recorded)
        return {State::Recorded, {}};
    // Another workstation may have recorded its value first: that one stands.
    stored = sql::scalar(db, kRead, {}, &read);
    if (!read)
        return {State::Failed, read.error};
    // The second read succeeded but found nothing, so the insert's error is the one that explains
    // the failure.
    if (!stored.isValid())
        return {State::Failed, recorded.error};
    return compared(stored, scrambleKey);
}

QString message(const Result &result, const QString &settingsPath)
{
    switch (result.state) {
    // An empty text means there is nothing to tell the user.
    case State::Recorded:
    case State::Matches: return {};
    case State::Differs:
        return "The scramble key (ScrambleKey under [Security]) in the settings file " + settingsPath +
               " is not the key of this office's database: no login could succeed, and any password saved here "
               "would be scrambled unlike all the others.\r\nCopy ScrambleKey from the settings file of another "
               "workstation of the office. The program cannot start.";
    case State::Failed: break;
    }
    return "The check of the scramble key could not be read from the database:\r\n" + result.error;
}

} // namespace scramble_check
