#include "db/odbc_rows.h"
#include "db/held_rows.h"
#include "db/date_text.h"
#include "db/odbc_library.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/text_row.h"
#include <QSqlDriver>
#include <QSqlError>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Rows fetched per round: enough to make the driver's per-call cost vanish,
// few enough that the buffers stay small.
constexpr SQLULEN kBlockRows = 256;
// Texts declared longer than this (unbounded ones among them) are bound this
// long; a longer value is then read whole from the driver, in parts.
constexpr SQLULEN kLongestText = 512;
// Qt's driver reads a text with QString::fromUtf16, which drops this
// character where it opens the text, taking it for a mark of the byte order:
// a text is read so here too. (The reversed mark, U+FFFE, turns every
// character after it there; no typed text holds either.)
constexpr QChar kByteOrderMark(0xFEFF);

SQLHDBC connectionHandle(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver() || !db.driverName().startsWith("QODBC"))
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "void*") != 0)
        return nullptr;
    return *static_cast<SQLHDBC const *>(handle.constData());
}

// The bound values handed to the driver as Qt's driver hands them.
bool bindsAsQt(const QVariantList &values)
{
    for (const QVariant &value : values) {
        switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double: break;
        default: return false;
        }
    }
    return true;
}

// Only reached once odbcRows found the library open.
const OdbcLibrary &odbc() { return *odbcLibrary(); }

const SQLWCHAR *wide(const QString &text) { return reinterpret_cast<const SQLWCHAR *>(text.utf16()); }

// The driver's messages, with the state of the first, as Qt's driver reports
// them, told as a failure on the connection of `driver`.
Outcome failureOf(SQLSMALLINT type, SQLHANDLE handle, const QSqlDriver *driver)
{
    QString messages, state;
    SQLWCHAR code[6] = {};
    SQLWCHAR message[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT record = 1;
         SQL_SUCCEEDED(odbc().getDiagRecW(type, handle, record, code, &native, message, 1024, &length)); ++record) {
        if (state.isEmpty())
            state = QString::fromUtf16(reinterpret_cast<const char16_t *>(code), 5);
        if (!messages.isEmpty())
            messages += QStringLiteral("; ");
        messages += QString::fromUtf16(reinterpret_cast<const char16_t *>(message), qMin<SQLSMALLINT>(length, 1023));
    }
    return sql::failure(QSqlError(messages, messages, QSqlError::StatementError, state), driver);
}

// One result column, bound to a buffer of a block of rows.
struct BoundColumn {
    enum Kind { Text, Int, BigInt, Double, Decimal };
    Kind kind = Text;
    QString name;
    bool mayBeLonger = false; // a text whose values may not fit its buffer
    SQLLEN width = 0;         // bytes per row
    // Left as allocated: the driver writes each row it fetches, and only those
    // are read. Zeroing the blocks of a read cost a month's list a fifth of its time.
    std::unique_ptr<char[]> buffer;
    std::vector<SQLLEN> lengths;
};

class OdbcRows : public RowSource {
public:
    OdbcRows(const QSqlDriver *driver, SQLHSTMT statement, QSql::NumericalPrecisionPolicy precision,
             bool readsLongerTexts)
        : m_driver(driver), m_statement(statement), m_precision(precision), m_readsLongerTexts(readsLongerTexts)
    {
    }
    // Freeing a statement whose rows were not all read closes its cursor on
    // the server; a result the driver holds whole has none.
    ~OdbcRows() override
    {
        inLineOrWaiting([this] { return odbc().freeHandle(SQL_HANDLE_STMT, m_statement); });
    }
    Reader reader() const override { return Reader::OdbcBlocks; }
    // A result the driver holds whole has no cursor on the server to close.
    bool letGoHeld() const override { return m_resultRows >= 0 || m_closed; }

    // The values are bound and the statement run at once: prepared first,
    // a read of one row took the PostgreSQL driver three times as long
    // (some 400 against 140 microseconds on the same machine). Its columns
    // are bound within the same wait, and the first block of a result fetched
    // by cursor: a month's list reads its rows in one wait a statement.
    Outcome run(const QString &statement, const QVariantList &values)
    {
        const ServerWait wait(m_driver);
        if (!bind(values))
            return failureOf(SQL_HANDLE_STMT, m_statement, m_driver);
        const SQLRETURN executed = wait.run([&] {
            const SQLRETURN ran = odbc().execDirectW(m_statement, const_cast<SQLWCHAR *>(wide(statement)), SQL_NTS);
            if (!SQL_SUCCEEDED(ran) && ran != SQL_NO_DATA)
                return ran;
            // Known only when the driver holds the result whole.
            SQLLEN rows = -1;
            if (!SQL_SUCCEEDED(odbc().rowCount(m_statement, &rows)))
                rows = -1;
            m_resultRows = rows;
            // A result the driver holds whole is fetched on the reader's thread, as it is read.
            if ((m_bound = bindColumns()) && m_resultRows < 0)
                m_firstBlock = fetchBlock();
            return ran;
        });
        if (!SQL_SUCCEEDED(executed) && executed != SQL_NO_DATA)
            return failureOf(SQL_HANDLE_STMT, m_statement, m_driver);
        return Outcome::done();
    }

    // Whether every result column is one this reader binds, and was bound.
    bool bound() const { return m_bound; }

    // Whether every result column is one this reader binds; then binds them.
    // Within the wait of the statement's run.
    bool bindColumns()
    {
        SQLSMALLINT count = 0;
        if (!SQL_SUCCEEDED(odbc().numResultCols(m_statement, &count)))
            return false;
        m_columns.resize(count);
        for (SQLSMALLINT c = 0; c < count; ++c)
            if (!describe(c, m_columns[c]))
                return false;
        for (const BoundColumn &column : m_columns)
            m_readsAgain = m_readsAgain || column.mayBeLonger;
        const SQLULEN blockRows = rowsPerBlock();
        m_blockRows = blockRows;
        odbc().setStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE, SQLPOINTER(SQL_BIND_BY_COLUMN), 0);
        if (!SQL_SUCCEEDED(odbc().setStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(blockRows), 0)) ||
            !SQL_SUCCEEDED(odbc().setStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &m_fetched, 0)))
            return false;
        for (SQLSMALLINT c = 0; c < count; ++c) {
            BoundColumn &column = m_columns[c];
            column.buffer = std::make_unique_for_overwrite<char[]>(size_t(column.width) * blockRows);
            column.lengths.assign(blockRows, 0);
            if (!SQL_SUCCEEDED(odbc().bindCol(m_statement, SQLUSMALLINT(c + 1), cTypeOf(column.kind), column.buffer.get(),
                                          column.width, column.lengths.data())))
                return false;
        }
        return true;
    }

    bool next(Outcome &end) override
    {
        if (!m_cellFailure.ok) {
            end = m_cellFailure;
            m_ended = true;
            m_fetched = 0;
            return false;
        }
        SQLRETURN fetched = SQL_NO_DATA;
        if (m_firstBlock) {
            fetched = *std::exchange(m_firstBlock, std::nullopt);
        } else {
            if (++m_at < SQLLEN(m_fetched))
                return true;
            if (m_ended)
                return false;
            m_fetched = 0;
            fetched = inLineOrWaiting([this] { return fetchBlock(); });
        }
        m_at = 0;
        if (SQL_SUCCEEDED(fetched) && m_fetched > 0) {
            server_call::countRows(qint64(m_fetched));
            m_ended = m_closed;
            return true;
        }
        m_ended = true;
        m_fetched = 0;
        if (fetched == SQL_NO_DATA)
            return false;
        if (!SQL_SUCCEEDED(fetched))
            end = failureOf(SQL_HANDLE_STMT, m_statement, m_driver);
        inLineOrWaiting([this] { return odbc().freeStmt(m_statement, SQL_CLOSE); });
        return false;
    }

    // A block of a result the driver holds whole is read, and the result let
    // go of, on this thread.
    template <typename Call>
    SQLRETURN inLineOrWaiting(Call &&call) const
    {
        // A cursor closed already asks nothing of the server, as a result held whole does not.
        if (held_rows::odbcFetchHeld(m_driver, m_closed ? 0 : m_resultRows))
            return call();
        return ServerWait(m_driver).run(call);
    }

    QStringList columnNames() const override
    {
        QStringList names;
        for (const BoundColumn &column : m_columns)
            names << column.name;
        return names;
    }
    bool isNull(int column) const override { return length(column) == SQL_NULL_DATA; }

    // A NULL reads as Qt's driver gives it: an empty text, or a number's zero.
    QString text(int column) const override
    {
        if (m_columns[column].kind != BoundColumn::Text || isNull(column))
            return value(column).toString();
        return cut(column) ? whole(column) : textView(column).toString();
    }

    QString trimmed(int column) const override
    {
        if (m_columns[column].kind != BoundColumn::Text || isNull(column))
            return value(column).toString().trimmed();
        return cut(column) ? whole(column).trimmed() : textView(column).trimmed().toString();
    }

    // A text within its buffer is added straight from it, a whole number as
    // its digits; a null adds nothing.
    void appendText(int column, QString &into) const override
    {
        if (isNull(column))
            return;
        switch (m_columns[column].kind) {
        case BoundColumn::Text:
            if (cut(column))
                into += whole(column);
            else
                into += textView(column);
            return;
        case BoundColumn::Int:
        case BoundColumn::BigInt: appendDecimal(into, *wholeNumber(column)); return;
        default: into += text(column); return;
        }
    }

    void appendBlanksTrimmed(int column, QString &into) const override
    {
        if (m_columns[column].kind == BoundColumn::Text && !isNull(column) && !cut(column))
            into += blanksTrimmed(textView(column));
        else
            RowSource::appendBlanksTrimmed(column, into);
    }

    void appendTrimmed(int column, QString &into) const override
    {
        if (m_columns[column].kind == BoundColumn::Text && !isNull(column) && !cut(column))
            into += textView(column).trimmed();
        else
            into += trimmed(column);
    }

    QVariant value(int column) const override
    {
        const BoundColumn &c = m_columns[column];
        if (isNull(column))
            return QVariant(QMetaType(metaTypeOf(c.kind)));
        switch (c.kind) {
        case BoundColumn::Text: return text(column);
        case BoundColumn::Int: return *reinterpret_cast<const qint32 *>(cell(column));
        case BoundColumn::BigInt: return qlonglong(*reinterpret_cast<const qint64 *>(cell(column)));
        case BoundColumn::Double: return *reinterpret_cast<const double *>(cell(column));
        case BoundColumn::Decimal: {
            const QString text = textView(column).toString();
            return m_precision == QSql::HighPrecision ? QVariant(text) : QVariant(text.toDouble());
        }
        }
        return {};
    }

    // A bound number is read from its buffer, without a value of its own.
    std::optional<qint64> wholeNumber(int column) const override
    {
        if (isNull(column))
            return std::nullopt;
        switch (m_columns[column].kind) {
        case BoundColumn::Int: return *reinterpret_cast<const qint32 *>(cell(column));
        case BoundColumn::BigInt: return *reinterpret_cast<const qint64 *>(cell(column));
        default: return std::nullopt;
        }
    }

    std::optional<double> realNumber(int column) const override
    {
        if (isNull(column) || m_columns[column].kind != BoundColumn::Double)
            return std::nullopt;
        return *reinterpret_cast<const double *>(cell(column));
    }

    QString date(int column, const DateText &dates) const override
    {
        if (!isNull(column) && m_columns[column].kind == BoundColumn::Text && !cut(column))
            return dates.dateFromText(textView(column));
        return dates.date(value(column));
    }

    QString dateTime(int column, const DateText &dates) const override
    {
        if (!isNull(column) && m_columns[column].kind == BoundColumn::Text && !cut(column))
            return dates.dateTimeFromText(textView(column));
        return dates.dateTime(value(column));
    }

    // A date within its buffer is written straight from it.
    void appendDate(int column, const DateText &dates, QString &into) const override
    {
        if (!isNull(column) && m_columns[column].kind == BoundColumn::Text && !cut(column))
            dates.appendDateFromText(textView(column), into);
        else
            into += date(column, dates);
    }

    void appendDateTime(int column, const DateText &dates, QString &into) const override
    {
        if (!isNull(column) && m_columns[column].kind == BoundColumn::Text && !cut(column))
            dates.appendDateTimeFromText(textView(column), into);
        else
            into += dateTime(column, dates);
    }

private:
    // The next block. At the result's end the cursor is closed within the
    // same call: the driver answers no more rows, or a block shorter than
    // asked for, which only the last is; but not while a text cut at its
    // buffer may still be read again from the block.
    SQLRETURN fetchBlock()
    {
        const SQLRETURN got = odbc().fetch(m_statement);
        const bool shortBlock = SQL_SUCCEEDED(got) && m_fetched < m_blockRows && !m_readsAgain;
        if (got == SQL_NO_DATA || shortBlock) {
            odbc().freeStmt(m_statement, SQL_CLOSE);
            m_closed = true;
        }
        return got;
    }

    // A result the driver holds whole is fetched in one block where it fits
    // one, its buffers no bigger than its rows: a month's list reads a few
    // dozen rows, and a block of the longest a list reads is some megabytes.
    SQLULEN rowsPerBlock() const
    {
        if (m_resultRows < 0)
            return kBlockRows;
        return qBound<SQLULEN>(1, SQLULEN(m_resultRows), kBlockRows);
    }

    static SQLSMALLINT cTypeOf(BoundColumn::Kind kind)
    {
        switch (kind) {
        case BoundColumn::Int: return SQL_C_SLONG;
        case BoundColumn::BigInt: return SQL_C_SBIGINT;
        case BoundColumn::Double: return SQL_C_DOUBLE;
        default: return SQL_C_WCHAR;
        }
    }

    int metaTypeOf(BoundColumn::Kind kind) const
    {
        switch (kind) {
        case BoundColumn::Int: return QMetaType::Int;
        case BoundColumn::BigInt: return QMetaType::LongLong;
        case BoundColumn::Double: return QMetaType::Double;
        case BoundColumn::Decimal: return m_precision == QSql::HighPrecision ? QMetaType::QString : QMetaType::Double;
        default: return QMetaType::QString;
        }
    }

    // The column's kind as Qt's driver reads it; false for kinds left to it.
    bool describe(SQLSMALLINT c, BoundColumn &column) const
    {
        SQLSMALLINT type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLWCHAR name[256];
        SQLSMALLINT nameLength = 0;
        if (!SQL_SUCCEEDED(odbc().describeColW(m_statement, SQLUSMALLINT(c + 1), name, 256, &nameLength, &type, &size,
                                           &digits, &nullable)))
            return false;
        column.name = QString::fromUtf16(reinterpret_cast<const char16_t *>(name), qMin<SQLSMALLINT>(nameLength, 255));
        switch (type) {
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_LONGVARCHAR:
        case SQL_WCHAR:
        case SQL_WVARCHAR:
        case SQL_WLONGVARCHAR:
            column.kind = BoundColumn::Text;
            column.mayBeLonger = size == 0 || size > kLongestText;
            if (column.mayBeLonger && !m_readsLongerTexts)
                return false;
            // Room for characters beyond the first plane, two units each, and the end mark.
            column.width = SQLLEN((2 * qMin(size == 0 ? kLongestText : size, kLongestText) + 1) * sizeof(SQLWCHAR));
            return true;
        case SQL_SMALLINT:
        case SQL_INTEGER:
            column.kind = BoundColumn::Int;
            column.width = sizeof(qint32);
            return true;
        case SQL_BIGINT:
            column.kind = BoundColumn::BigInt;
            column.width = sizeof(qint64);
            return true;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            column.kind = BoundColumn::Double;
            column.width = sizeof(double);
            return m_precision == QSql::LowPrecisionDouble;
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            // As a double Qt's driver asks the driver for a double too, so
            // an amount is read without a text of its own.
            if (m_precision == QSql::LowPrecisionDouble) {
                column.kind = BoundColumn::Double;
                column.width = sizeof(double);
                return true;
            }
            column.kind = BoundColumn::Decimal;
            column.width = SQLLEN((size + 4) * sizeof(SQLWCHAR));
            return m_precision == QSql::HighPrecision;
        default: return false;
        }
    }

    bool bind(const QVariantList &values)
    {
        m_texts.reserve(values.size());
        m_numbers.reserve(values.size());
        m_lengths.assign(values.size(), 0);
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &value = values.at(i);
            const SQLUSMALLINT at = SQLUSMALLINT(i + 1);
            SQLRETURN bound = SQL_ERROR;
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double: {
                m_numbers.push_back(Number{});
                Number &n = m_numbers.back();
                if (value.typeId() == QMetaType::Int) {
                    n.i32 = value.toInt();
                    bound = odbc().bindParameter(m_statement, at, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &n.i32,
                                             0, &m_lengths[i]);
                } else if (value.typeId() == QMetaType::LongLong) {
                    n.i64 = value.toLongLong();
                    bound = odbc().bindParameter(m_statement, at, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &n.i64,
                                             0, &m_lengths[i]);
                } else {
                    n.real = value.toDouble();
                    bound = odbc().bindParameter(m_statement, at, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &n.real,
                                             0, &m_lengths[i]);
                }
                break;
            }
            case QMetaType::QString: {
                // A null text is bound as NULL, as Qt's driver binds it.
                const QString text = value.toString();
                m_texts.push_back(text);
                const QString &kept = m_texts.back();
                const SQLULEN size = SQLULEN(qMax<qsizetype>(kept.size(), 1));
                const SQLLEN bytes = SQLLEN(kept.size() * sizeof(SQLWCHAR));
                m_lengths[i] = kept.isNull() ? SQL_NULL_DATA : bytes;
                bound = odbc().bindParameter(m_statement, at, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                         size > 254 ? SQL_WLONGVARCHAR : SQL_WVARCHAR, size, 0,
                                         const_cast<SQLWCHAR *>(wide(kept)), bytes, &m_lengths[i]);
                break;
            }
            default: break;
            }
            if (!SQL_SUCCEEDED(bound))
                return false;
        }
        return true;
    }

    const char *cell(int column) const
    {
        return m_columns[column].buffer.get() + size_t(m_at) * size_t(m_columns[column].width);
    }

    SQLLEN length(int column) const { return m_at < SQLLEN(m_fetched) ? m_columns[column].lengths[m_at] : SQL_NULL_DATA; }

    // Whether a text's value ran past its buffer.
    bool cut(int column) const
    {
        const SQLLEN bytes = length(column);
        return m_columns[column].mayBeLonger &&
               (bytes == SQL_NO_TOTAL || bytes > m_columns[column].width - SQLLEN(sizeof(SQLWCHAR)));
    }

    // A text that ran past its buffer, read again whole from the driver. A
    // failure ends the read at the next row, as a failed fetch does.
    QString whole(int column) const
    {
        const ServerWait wait(m_driver);
        if (!SQL_SUCCEEDED(odbc().setPos(m_statement, SQLSETPOSIROW(m_at + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE))) {
            m_cellFailure = failureOf(SQL_HANDLE_STMT, m_statement, m_driver);
            return {};
        }
        QString text;
        SQLWCHAR part[4096];
        for (;;) {
            SQLLEN bytes = 0;
            const SQLRETURN got =
                odbc().getData(m_statement, SQLUSMALLINT(column + 1), SQL_C_WCHAR, part, sizeof part, &bytes);
            if (got == SQL_NO_DATA)
                break;
            if (!SQL_SUCCEEDED(got)) {
                m_cellFailure = failureOf(SQL_HANDLE_STMT, m_statement, m_driver);
                return {};
            }
            if (bytes == SQL_NULL_DATA)
                return {};
            const bool partial = bytes == SQL_NO_TOTAL || bytes > SQLLEN(sizeof part - sizeof(SQLWCHAR));
            const qsizetype units = partial ? qsizetype(std::size(part) - 1) : qsizetype(bytes / sizeof(SQLWCHAR));
            text.append(QStringView(reinterpret_cast<const char16_t *>(part), units));
            if (got == SQL_SUCCESS)
                break;
        }
        if (text.startsWith(kByteOrderMark))
            text.remove(0, 1);
        return text;
    }

    QStringView textView(int column) const
    {
        const SQLLEN bytes = qMin(length(column), m_columns[column].width - SQLLEN(sizeof(SQLWCHAR)));
        const QStringView text(reinterpret_cast<const char16_t *>(cell(column)), qMax<SQLLEN>(bytes, 0) / 2);
        return text.startsWith(kByteOrderMark) ? text.sliced(1) : text;
    }

    union Number {
        qint32 i32;
        qint64 i64;
        double real;
    };

    const QSqlDriver *m_driver;
    SQLHSTMT m_statement;
    QSql::NumericalPrecisionPolicy m_precision;
    bool m_readsLongerTexts; // the driver gives a bound cell again, within a block
    mutable Outcome m_cellFailure;
    std::vector<BoundColumn> m_columns;
    // The bound values live until the statement is gone.
    std::vector<QString> m_texts;
    std::vector<Number> m_numbers;
    std::vector<SQLLEN> m_lengths;
    SQLULEN m_fetched = 0;
    SQLLEN m_at = -1;
    bool m_ended = false;
    bool m_bound = false;
    bool m_closed = false;     // the cursor, at the result's end
    bool m_readsAgain = false; // a text column whose cells may be read again whole
    SQLULEN m_blockRows = 0;
    std::optional<SQLRETURN> m_firstBlock; // fetched with the statement's run, not yet stepped into
    long long m_resultRows = -1;  // the result's rows, where the driver holds it whole
};

} // namespace

std::unique_ptr<RowSource> odbcRows(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                                    Outcome &ran)
{
    SQLHDBC connection = connectionHandle(db);
    if (!connection || !bindsAsQt(values) || !odbcLibrary())
        return nullptr;
    SQLHSTMT handle = nullptr;
    if (!SQL_SUCCEEDED(odbc().allocHandle(SQL_HANDLE_STMT, connection, &handle)))
        return nullptr;
    SQLUINTEGER getData = 0;
    odbc().getInfo(connection, SQL_GETDATA_EXTENSIONS, &getData, sizeof getData, nullptr);
    const bool readsLongerTexts = (getData & SQL_GD_BLOCK) && (getData & SQL_GD_BOUND);
    auto rows =
        std::make_unique<OdbcRows>(db.driver(), handle, db.driver()->numericalPrecisionPolicy(), readsLongerTexts);
    ran = rows->run(statement, values);
    if (!ran || !rows->bound())
        return nullptr;
    return rows;
}
