#include "db/sqlite_rows.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "db/text_row.h"
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>
#include <vector>

namespace {

// The bound values the engine is handed as Qt's driver hands them.
bool engineBinds(const QVariantList &values)
{
    for (const QVariant &value : values) {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Double: break;
        default: return false;
        }
    }
    return true;
}

// Told as Qt's driver reports the engine's failures, in the program's words where it has them.
Outcome engineFailure(sqlite3 *handle, int code)
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    return sql::failure(QSqlError(QString(), message, QSqlError::StatementError, QString::number(code)));
}

class SqliteRows : public RowSource {
public:
    explicit SqliteRows(sqlite3 *handle) : m_handle(handle) {}
    ~SqliteRows() override { sqlite3_finalize(m_statement); }
    Reader reader() const override { return Reader::Engine; }

    Outcome run(const QString &statement, const QVariantList &values)
    {
        const QByteArray text = statement.toUtf8();
        if (const int code = sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &m_statement, nullptr);
            code != SQLITE_OK)
            return engineFailure(m_handle, code);
        for (int i = 0; i < values.size(); ++i)
            if (const int code = bind(i + 1, values.at(i)); code != SQLITE_OK)
                return engineFailure(m_handle, code);
        return Outcome::done();
    }

    bool next(Outcome &end) override
    {
        if (m_ended)
            return false;
        const int code = sqlite3_step(m_statement);
        if (code == SQLITE_ROW) {
            if (++m_row == 0)
                m_cells.resize(size_t(sqlite3_column_count(m_statement)));
            return true;
        }
        if (code != SQLITE_DONE)
            end = engineFailure(m_handle, code);
        // Done with: the read lock goes now, not when the cursor does.
        sqlite3_reset(m_statement);
        m_ended = true;
        return false;
    }

    QStringList columnNames() const override
    {
        QStringList names;
        for (int c = 0; c < sqlite3_column_count(m_statement); ++c)
            names << QString::fromUtf8(sqlite3_column_name(m_statement, c));
        return names;
    }
    bool isNull(int column) const override { return type(column) == SQLITE_NULL; }

    QString text(int column) const override
    {
        switch (type(column)) {
        case SQLITE_TEXT: return utf8Text(bytes(column));
        case SQLITE_INTEGER: return QString::number(integer(column));
        case SQLITE_NULL: return {};
        default: return value(column).toString();
        }
    }

    // A whole number is written as its digits and ASCII text, being its own
    // Latin-1, widened straight into place.
    void appendText(int column, QString &into) const override
    {
        switch (type(column)) {
        case SQLITE_INTEGER: appendDecimal(into, integer(column)); return;
        case SQLITE_NULL: return;
        case SQLITE_TEXT: appendUtf8(bytes(column), into); return;
        default: into += text(column); return;
        }
    }

    // Blanks are cut from the engine's bytes, so that the text is made once;
    // a text that ends in a character beyond ASCII is trimmed as Qt trims it.
    QString trimmed(int column) const override
    {
        if (type(column) != SQLITE_TEXT)
            return text(column).trimmed();
        return trimmedUtf8(bytes(column));
    }

    // A whole number is written as its digits, and ASCII text, being its own
    // Latin-1, is widened straight into place; the rest goes through trimmed().
    void appendTrimmed(int column, QString &into) const override
    {
        const int kind = type(column);
        if (kind == SQLITE_INTEGER) {
            appendDecimal(into, integer(column));
            return;
        }
        if (kind != SQLITE_TEXT) {
            into += text(column).trimmed();
            return;
        }
        appendTrimmedUtf8(bytes(column), into);
    }

    std::optional<qint64> wholeNumber(int column) const override
    {
        if (type(column) != SQLITE_INTEGER)
            return std::nullopt;
        return integer(column);
    }

    // An amount with paise is kept as a floating-point value.
    std::optional<double> realNumber(int column) const override
    {
        if (type(column) != SQLITE_FLOAT)
            return std::nullopt;
        return sqlite3_value_double(m_cells[size_t(column)].value);
    }

    std::optional<QByteArrayView> utf8(int column) const override
    {
        if (type(column) != SQLITE_TEXT)
            return std::nullopt;
        return bytes(column);
    }

    void appendBlanksTrimmed(int column, QString &into) const override
    {
        if (type(column) == SQLITE_TEXT)
            appendBlanksTrimmedUtf8(bytes(column), into);
        else
            RowSource::appendBlanksTrimmed(column, into);
    }

    QVariant value(int column) const override
    {
        switch (type(column)) {
        case SQLITE_INTEGER: return QVariant(qlonglong(integer(column)));
        case SQLITE_FLOAT: return QVariant(sqlite3_value_double(m_cells[size_t(column)].value));
        case SQLITE_BLOB: {
            sqlite3_value *cell = m_cells[size_t(column)].value;
            const auto *blob = static_cast<const char *>(sqlite3_value_blob(cell));
            return QVariant(QByteArray(blob, sqlite3_value_bytes(cell)));
        }
        case SQLITE_TEXT: return QVariant(utf8Text(bytes(column)));
        default: return QVariant(QMetaType::fromType<QString>());
        }
    }

    QString date(int column, const DateText &dates) const override
    {
        return type(column) == SQLITE_TEXT ? dates.dateFromUtf8(bytes(column)) : dates.date(value(column));
    }

    QString dateTime(int column, const DateText &dates) const override
    {
        return type(column) == SQLITE_TEXT ? dates.dateTimeFromUtf8(bytes(column)) : dates.dateTime(value(column));
    }

    void appendDate(int column, const DateText &dates, QString &into) const override
    {
        if (type(column) == SQLITE_TEXT)
            dates.appendDateFromUtf8(bytes(column), into);
        else
            into += dates.date(value(column));
    }

    void appendDateTime(int column, const DateText &dates, QString &into) const override
    {
        if (type(column) == SQLITE_TEXT)
            dates.appendDateTimeFromUtf8(bytes(column), into);
        else
            into += dates.dateTime(value(column));
    }

private:
    // What the engine was asked of a cell of the row at hand: a list asks
    // for a cell's type and text several times, and each sqlite3_column_*
    // call takes the connection's lock. The cell's value is taken once, under
    // the lock, and read without it: this reader alone uses the connection,
    // on its own thread, between two steps, which is all an unprotected value
    // asks. A text stays where the engine put it until the next step; a cell
    // taken on another row is taken again.
    struct Cell {
        qint64 row = -1; // the row it was taken on
        sqlite3_value *value = nullptr;
        int type = SQLITE_NULL;
        bool textRead = false;
        const char *text = nullptr;
        int size = 0;
    };

    int type(int column) const
    {
        if (m_ended || size_t(column) >= m_cells.size())
            return SQLITE_NULL;
        Cell &cell = m_cells[size_t(column)];
        if (cell.row != m_row) {
            cell.row = m_row;
            cell.value = sqlite3_column_value(m_statement, column);
            cell.type = sqlite3_value_type(cell.value);
            cell.textRead = false;
        }
        return cell.type;
    }

    // Asked only of an integer cell, once type() has taken its value.
    qint64 integer(int column) const { return sqlite3_value_int64(m_cells[size_t(column)].value); }

    // Asked only of a text cell, whose text the engine then holds as UTF-8.
    QByteArrayView bytes(int column) const
    {
        Cell &cell = m_cells[size_t(column)];
        if (!cell.textRead) {
            cell.text = reinterpret_cast<const char *>(sqlite3_value_text(cell.value));
            cell.size = sqlite3_value_bytes(cell.value);
            cell.textRead = true;
        }
        return QByteArrayView(cell.text, cell.size);
    }

    int bind(int at, const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt: return sqlite3_bind_int64(m_statement, at, value.toLongLong());
        case QMetaType::Double: return sqlite3_bind_double(m_statement, at, value.toDouble());
        case QMetaType::QString: {
            // A null text is bound as NULL, as Qt's driver binds it.
            const QString text = value.toString();
            if (text.isNull())
                return sqlite3_bind_null(m_statement, at);
            const QByteArray utf8 = text.toUtf8();
            return sqlite3_bind_text(m_statement, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        default: return sqlite3_bind_null(m_statement, at);
        }
    }

    sqlite3 *m_handle;
    sqlite3_stmt *m_statement = nullptr;
    bool m_ended = false;
    qint64 m_row = -1;                 // the row at hand, from 0
    mutable std::vector<Cell> m_cells; // by column
};

} // namespace

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

std::unique_ptr<RowSource> sqliteRows(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                                      Outcome &ran)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle || !engineBinds(values))
        return nullptr;
    auto rows = std::make_unique<SqliteRows>(handle);
    ran = rows->run(statement, values);
    if (!ran)
        return nullptr;
    return rows;
}
