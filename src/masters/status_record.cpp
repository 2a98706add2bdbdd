/*
 * Checks, stores and reads the records of the status masters, with table, columns and rules taken
 * from a StatusMasterConfig. A save goes through saveStatus into saveStatusWhole: the check, a
 * counter draw if the record has no code, then writeRow and the exclusive lock in one transaction.
 * Reads run the other way, from selectAll through fromRow into a StatusRecord, which keeps the
 * numbers as text like the entry fields. The other functions turn a record into list cells,
 * colours and messages; captions, widths and cells of the list have to change together.
 */
#include "masters/status_record.h"
#include "db/field_limits.h"
#include "masters/status_schema.h"
#include "app/vb_colour.h"
#include "db/counters.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/sql_reads.h"
#include "db/stamp_text.h"
#include "db/transaction.h"
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Runs parallel to kComponentCaptions: 0 to 2 are the back colour, 3 to 5 the fore colour, each
// red, green, blue. checkStatus uses one index for both lists, so their order must stay the same.
const QStringList kComponentBoxes = {"txt_R", "txt_G", "txt_B", "txt_FR", "txt_FG", "txt_FB"};
const QStringList kComponentCaptions = {"BACK COLOR R", "BACK COLOR G", "BACK COLOR B",
                                        "FORE COLOR R", "FORE COLOR G", "FORE COLOR B"};

QString plainCaption(QString caption)
{
    return caption.remove('&');
}

// A whole number that the integer columns take.
bool isWholeNumber(const QString &text)
{
    // The pattern refuses a leading "+", which toInt alone would accept; toInt then refuses what
    // the pattern lets through but an int cannot hold, such as 2147483648.
    static const QRegularExpression form("^-?[0-9]+$");
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return false;
    bool ok = false;
    t.toInt(&ok);
    return ok;
}

std::optional<StatusIssue> numberIssue(const QString &text, const QString &caption, const QString &field)
{
    if (isWholeNumber(text))
        return std::nullopt;
    return StatusIssue{"PLEASE ENTER A WHOLE NUMBER IN " + caption + " ....", field};
}

// A column without a value reads as empty text, whatever type the driver gives it.
QString text(const QSqlRecord &row, const QString &column)
{
    const QVariant value = row.value(column);
    return value.isNull() ? QString() : value.toString().trimmed();
}

// Picks values by column name, so the order of the SELECT list does not matter, but a column
// missing from selectAll would read as empty. drawnNotWritten stays false: a row that was read is
// already stored.
StatusRecord fromRow(const StatusMasterConfig &config, const QSqlRecord &row)
{
    StatusRecord r;
    r.code = row.value(config.codeColumn).toLongLong();
    r.name = text(row, config.nameColumn);
    r.order = text(row, config.orderColumn);
    for (int i = 0; i < 3; ++i) {
        r.back[i] = text(row, config.backColumns[i]);
        r.fore[i] = text(row, config.foreColumns[i]);
    }
    for (const StatusLockFlag &lock : config.locks)
        r.locks[lock.column] = text(row, lock.column);
    r.createdBy = text(row, "CREATED_BY");
    r.createdOn = text(row, "CREATED_ON");
    r.updateBy = text(row, "UPDATE_BY");
    r.updateOn = text(row, "UPDATE_ON");
    return r;
}

QString selectAll(const StatusMasterConfig &config)
{
    QStringList columns = {config.codeColumn, config.nameColumn, config.orderColumn};
    columns << config.backColumns << config.foreColumns;
    for (const StatusLockFlag &lock : config.locks)
        columns << lock.column;
    columns << "CREATED_BY" << "CREATED_ON" << "UPDATE_BY" << "UPDATE_ON";
    return "SELECT " + columns.join(", ") + " FROM " + config.table;
}

// The columns every save writes, with their values, in one list.
FieldValues savedValues(const StatusMasterConfig &config, const StatusRecord &record, const QString &user,
                        const QString &now)
{
    // The toInt calls here and below do not check for failure, which would store 0; they rely on
    // checkStatus having passed the record first.
    FieldValues values = {{config.nameColumn, record.name.trimmed()},
                          {config.orderColumn, record.order.trimmed().toInt()}};
    for (int i = 0; i < 3; ++i)
        values.append({config.backColumns[i], record.back[i].trimmed().toInt()});
    values.append({"RGB_COLOR", rgbText(record.back)});
    for (int i = 0; i < 3; ++i)
        values.append({config.foreColumns[i], record.fore[i].trimmed().toInt()});
    values.append({"RGB_COLOR_F", rgbText(record.fore)});
    for (const StatusLockFlag &lock : config.locks) {
        // A flag the record does not carry comes out of the map empty and is stored as "N".
        const QString flag = record.locks.value(lock.column).trimmed();
        values.append({lock.column, flag.isEmpty() ? QString("N") : flag});
    }
    values.append({"UPDATE_BY", user});
    values.append({"UPDATE_ON", now});
    return values;
}

Outcome writeRow(QSqlDatabase db, const StatusMasterConfig &config, qint64 code, bool isNew,
                 const FieldValues &values, const QString &user, const QString &now)
{
    // A code that is not new is looked up first: with a row it is updated, without one the same
    // code is inserted again. A failed probe ends the write, since it would otherwise look like a
    // missing row.
    bool exists = false;
    if (!isNew) {
        Outcome probe;
        exists = sql::scalar(db, "SELECT 1 FROM " + config.table + " WHERE " + config.codeColumn + " = ?", {code},
                             &probe)
                     .isValid();
        if (!probe)
            return probe;
    }
    QStringList names;
    QVariantList binds;
    for (const auto &value : values) {
        names << value.first;
        binds << value.second;
    }
    if (exists) {
        // The code is bound last because the WHERE mark follows all the SET marks. The join puts "
        // = ?, " between names, and the last name gets its " = ?" separately: A and B give "A = ?,
        // B = ?". The created stamps are not in the list, so an update leaves them alone.
        binds << code;
        return sql::run(db, "UPDATE " + config.table + " SET " + names.join(" = ?, ") + " = ? WHERE "
                                + config.codeColumn + " = ?",
                        binds);
    }
    // A new status only ever adds a row: a counter behind the table fails here
    // instead of overwriting another status.
    names.prepend(config.codeColumn);
    // Code first and created stamps last, in both lists: names and binds must stay in step, as the
    // marks are matched by position.
    binds.prepend(code);
    names << "CREATED_BY" << "CREATED_ON";
    binds << user << now;
    const QString marks = QStringList(QList<QString>(names.size(), "?")).join(", ");
    return sql::run(db, "INSERT INTO " + config.table + " (" + names.join(", ") + ") VALUES (" + marks + ")", binds);
}

} // namespace

std::optional<StatusIssue> checkStatus(const StatusMasterConfig &config, const StatusRecord &record)
{
    if (record.name.trimmed().isEmpty())
        return StatusIssue{config.blankNameMessage, "txt_Status"};
    if (const FieldCheck name =
            checkText(record.name.trimmed(), statusNameColumn(config), plainCaption(config.nameCaption), "txt_Status");
        !name.ok())
        return StatusIssue{name.message, name.field};
    if (auto issue = numberIssue(record.order, plainCaption(config.orderCaption), "txt_SlNO"))
        return issue;
    // Index 4, for example, reads fore[1] and reports "FORE COLOR G" with the focus in txt_FG. The
    // first bad box ends the check, so the user hears of one at a time.
    for (int i = 0; i < 6; ++i) {
        const QString &value = i < 3 ? record.back[i] : record.fore[i - 3];
        if (auto issue = numberIssue(value, kComponentCaptions[i], kComponentBoxes[i]))
            return issue;
    }
    return std::nullopt;
}

QString confirmText(const StatusMasterConfig &config, const QString &name)
{
    return config.confirmFirstLine + "\r\n STATUS : " + name.trimmed() + "\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?";
}

QString rgbText(const std::array<QString, 3> &components)
{
    return components[0].trimmed() + "," + components[1].trimmed() + "," + components[2].trimmed();
}

std::optional<QColor> listColour(const std::array<QString, 3> &components)
{
    quint32 value = 0;
    quint32 weight = 1;
    for (const QString &component : components) {
        bool ok = false;
        const qint64 n = component.trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        // Clamping before the multiplication keeps each component inside its own byte, so 300 in
        // red cannot spill into green. 10, 20, 30 gives 10 + 5120 + 1966080 = 1971210.
        value += quint32(qBound(qint64(0), n, qint64(255))) * weight;
        weight *= 256;
    }
    return vbColour(value);
}

QString stampText(const QString &by, const QString &on)
{
    return by.trimmed() + " - " + StampText::workstation().text(on);
}

QStringList listCaptions(const StatusMasterConfig &config)
{
    // Column 0 has an empty caption and no entry in listCells, which therefore starts with the
    // order number for column 1. With LOCK there are seven captions and widths and six cells,
    // without it one fewer of each.
    QStringList captions = {"", "SLNO", "STATUS", "CODE"};
    if (config.lockInList)
        captions << "LOCK";
    return captions << "CREATED BY - ON" << "UPDATE BY - ON";
}

QList<int> listWidths(const StatusMasterConfig &config)
{
    QList<int> widths = {120, 800, 2500, 900};
    if (config.lockInList)
        widths << 800;
    return widths << 4000 << 4000;
}

int listCodeColumn()
{
    // Counts from column 0 of listCaptions. LOCK is inserted after CODE, so the number holds with
    // and without it.
    return 3;
}

QStringList listCells(const StatusMasterConfig &config, const StatusRecord &record)
{
    QStringList cells = {record.order, record.name, QString::number(record.code)};
    // A configuration that sets lockInList must have at least one lock flag, because first() on an
    // empty list is invalid.
    if (config.lockInList)
        cells << record.locks.value(config.locks.first().column);
    return cells << stampText(record.createdBy, record.createdOn) << stampText(record.updateBy, record.updateOn);
}

namespace {

StatusSave saveStatusWhole(QSqlDatabase db, const StatusMasterConfig &config, const StatusRecord &record,
                           const QString &user)
{
    StatusSave result;
    // A refusal or a failed draw hands the caller's own code back, which is 0 for a status that
    // has none yet.
    result.code = record.code;
    if (const std::optional<StatusIssue> issue = checkStatus(config, record)) {
        result.outcome = Outcome::failed(issue->message);
        return result;
    }
    // A record whose code was drawn by an earlier failed save is still new, but already has its
    // number: it skips the draw below and is inserted under that code.
    const bool isNew = record.code == 0 || record.drawnNotWritten;
    if (record.code == 0) {
        const CounterDraw draw = Draw_Counter(db, config.counterCode);
        if (!draw.outcome) {
            result.outcome = draw.outcome;
            return result;
        }
        result.code = draw.number;
    }

    // Taken once, so a new row gets the same time in CREATED_ON and UPDATE_ON.
    const QString now = dialect::toStored(QDateTime::currentDateTime());
    result.outcome = inTransaction(db, [&]() -> Outcome {
        const Outcome written =
            writeRow(db, config, result.code, isNew, savedValues(config, record, user, now), user, now);
        // Only an insert of a new status is treated this way; any other failure keeps the drawn
        // code in the result, so the caller can save again under it.
        if (!written && isNew && written.duplicateKey()) {
            // The counter stands below the codes in use: the code is given back,
            // so that the next save draws afresh rather than meeting it again.
            const Outcome taken = Outcome::failed(QString("CODE %1 IS ALREADY IN USE: THE COUNTER %2 STANDS BELOW THE "
                                                          "CODES IN USE. NOTHING WAS SAVED ....")
                                                      .arg(result.code)
                                                      .arg(config.counterCode),
                                                  Outcome::Fault::DuplicateKey);
            result.code = 0;
            return taken;
        }
        if (!written)
            return written;
        // When the saved status has the first flag at "Y", every other row's flag is set to "N",
        // in the same transaction as the row itself, so that two statuses never hold it through a
        // half-done save. Saving with "N" leaves the other rows untouched. exclusiveLock needs at
        // least one lock flag in the configuration.
        if (config.exclusiveLock && record.locks.value(config.locks.first().column).trimmed() == "Y") {
            const QString column = config.locks.first().column;
            return sql::run(db, "UPDATE " + config.table + " SET " + column + " = ? WHERE " + config.codeColumn +
                                    " <> ?",
                            {QString("N"), result.code});
        }
        return Outcome::done();
    });
    return result;
}

} // namespace

StatusSave saveStatus(QSqlDatabase db, const StatusMasterConfig &config, const StatusRecord &typed,
                      const QString &user)
{
    // The code drawn for a new status and the status written: one hand-over
    // to the database layer's thread, on copies of its own (the master's
    // configuration is the program's, never a form's).
    const StatusRecord record = typed;
    const QString by = user;
    StatusSave result;
    // The lambda fills the code as well as the outcome; the outcome is then set again from what
    // the hand-over itself returns.
    result.outcome = inOneHandOver(db, [&] {
        result = saveStatusWhole(db, config, record, by);
        return result.outcome;
    });
    return result;
}

ReadResult<QList<StatusRecord>> readStatuses(QSqlDatabase db, const StatusMasterConfig &config)
{
    // Rows with the same order number come in whatever order the database gives them.
    return sql::readList(db, selectAll(config) + " ORDER BY " + config.orderColumn, {},
                         [&config](const QSqlQuery &query) { return fromRow(config, query.record()); });
}

ReadResult<StatusRecord> readStatus(QSqlDatabase db, const StatusMasterConfig &config, qint64 code)
{
    return sql::readOne(db, selectAll(config) + " WHERE " + config.codeColumn + " = ?", {code},
                        [&config](const QSqlQuery &query) { return fromRow(config, query.record()); });
}
