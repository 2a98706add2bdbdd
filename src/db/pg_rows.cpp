#include "db/pg_rows.h"
#include "db/date_text.h"
#include "db/pg_library.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/text_row.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace {

// Type numbers of PostgreSQL's built-in types, as its catalog gives them.
enum PgType : ::Oid {
    kBool = 16,
    kBytea = 17,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kRegproc = 24,
    kText = 25,
    kXid = 28,
    kCid = 29,
    kFloat4 = 700,
    kFloat8 = 701,
    kAbstime = 702,
    kReltime = 703,
    kUnknown = 705,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kTimeTz = 1266,
    kNumeric = 1700,
    kVoid = 2278, // Qt's driver reads it as a number
};

// Only reached once pgRows found the library open.
const PgLibrary &pq() { return *pgLibrary(); }

bool isWholeValue(const QVariant &value) { return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong; }

// Bound as NULL, as Qt's driver binds it: a null value, or a null text.
bool boundNull(const QVariant &value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull());
}

// The bound values this reader hands over as Qt's driver does: texts, whole
// numbers, finite doubles, and NULLs of those kinds.
bool bindsAsText(const QVariantList &values)
{
    for (const QVariant &value : values) {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::LongLong: break;
        case QMetaType::Double:
            if (!boundNull(value) && !qIsFinite(value.toDouble()))
                return false;
            break;
        default: return false;
        }
    }
    return true;
}

// "-1234.5" counted in 10^-decimals; nothing for any other text (an
// exponent, NaN, more places, more digits than a count holds exactly).
std::optional<qint64> decimalTextUnits(QByteArrayView text, int decimals)
{
    constexpr int kExactDigits = 18;
    const bool negative = text.startsWith('-');
    qint64 units = 0;
    int digits = 0;
    int places = -1; // none before a decimal point is seen
    for (qsizetype at = negative ? 1 : 0; at < text.size(); ++at) {
        const char ch = text[at];
        if (ch == '.' && places < 0) {
            places = 0;
            continue;
        }
        if (ch < '0' || ch > '9' || (places >= 0 && ++places > decimals) || ++digits > kExactDigits)
            return std::nullopt;
        units = units * 10 + (ch - '0');
    }
    const int padding = decimals - std::max(places, 0);
    if (digits == 0 || digits + padding > kExactDigits)
        return std::nullopt;
    for (int p = 0; p < padding; ++p)
        units *= 10;
    return negative ? -units : units;
}

bool isTextType(::Oid type)
{
    return type == kText || type == kVarchar || type == kBpchar || type == kUnknown || type == kName;
}

bool isNumberType(::Oid type)
{
    return type == kInt2 || type == kInt4 || type == kInt8 || type == kNumeric || type == kFloat4 || type == kFloat8;
}

// Whether a value given to a parameter of `type` as text becomes what Qt's
// driver makes of it, which writes numbers as literals the server converts.
// A double given to a whole number or a text would be rounded or written
// otherwise there.
bool takesAsText(const QVariant &value, ::Oid type)
{
    if (boundNull(value) || value.typeId() == QMetaType::QString)
        return true;
    if (isWholeValue(value))
        return isNumberType(type) || isTextType(type);
    return type == kNumeric || type == kFloat4 || type == kFloat8;
}

// The program's `?` marks numbered $1, $2, ... outside quoted texts and
// names, as Qt's driver numbers them.
QString numberedMarks(const QString &statement, int &marks)
{
    QString numbered;
    numbered.reserve(statement.size() + statement.size() / 4);
    QChar closingQuote;
    for (const QChar ch : statement) {
        if (!closingQuote.isNull()) {
            if (ch == closingQuote)
                closingQuote = QChar();
            numbered += ch;
        } else if (ch == u'?') {
            numbered += u'$' + QString::number(++marks);
        } else {
            if (ch == u'\'' || ch == u'"' || ch == u'`')
                closingQuote = ch;
            numbered += ch;
        }
    }
    return numbered;
}

// Told as Qt's driver reports the server's failures: its message with the
// SQLSTATE in brackets. A lost server marks the connection for opening again.
Outcome pgFailure(const QSqlDatabase &db, PGconn *connection, const PGresult *result, const char *step)
{
    QString message = QString::fromUtf8(pq().errorMessage(connection));
    QString code;
    if (result) {
        code = QString::fromLatin1(pq().resultErrorField(result, PG_DIAG_SQLSTATE));
        message += u'(' + code + u')';
    }
    return sql::failure(QSqlError(QStringLiteral("QPSQL: ") + QLatin1String(step), message, QSqlError::StatementError, code),
                        db.driver());
}

// How Qt's driver reads a column, by its type.
enum class Kind { Text, Bool, Int, BigInt, Numeric, Real, Date, Stamp };

// The kind of a result column; none for the types left to Qt's driver.
std::optional<Kind> kindOfType(::Oid type)
{
    switch (type) {
    case kBool: return Kind::Bool;
    case kInt8: return Kind::BigInt;
    case kInt2:
    case kInt4: return Kind::Int;
    case kNumeric: return Kind::Numeric;
    case kFloat4:
    case kFloat8: return Kind::Real;
    case kDate: return Kind::Date;
    case kTimestamp:
    case kTimestampTz: return Kind::Stamp;
    case kVoid:
    case kRegproc:
    case kXid:
    case kCid:
    case kAbstime:
    case kReltime:
    case kTime:
    case kTimeTz:
    case kBytea: return std::nullopt;
    default: return Kind::Text; // Qt's driver reads every other type as text
    }
}

class PgRows : public RowSource {
public:
    PgRows(PGresult *result, std::vector<Kind> kinds, QSql::NumericalPrecisionPolicy precision)
        : m_result(result), m_kinds(std::move(kinds)), m_precision(precision), m_rows(pq().ntuples(result)),
          m_cells(m_kinds.size())
    {
    }
    ~PgRows() override { pq().clear(m_result); }
    PgRows(const PgRows &) = delete;
    PgRows &operator=(const PgRows &) = delete;
    Reader reader() const override { return Reader::PgText; }
    // The result is the client library's own, whole.
    bool letGoHeld() const override { return true; }

    // The whole result is read at once: nothing is left to fail part-way.
    bool next(Outcome &) override
    {
        if (m_at < m_rows)
            ++m_at;
        return m_at < m_rows;
    }

    QStringList columnNames() const override
    {
        QStringList names;
        for (int c = 0; c < int(m_kinds.size()); ++c)
            names << QString::fromUtf8(pq().fname(m_result, c));
        return names;
    }

    bool isNull(int column) const override { return !onRow() || cell(column).null; }

    // Whole numbers are written by the server as QString::number writes them.
    QString text(int column) const override
    {
        if (isNull(column))
            return value(column).toString();
        switch (m_kinds[size_t(column)]) {
        case Kind::Text: return utf8Text(bytes(column));
        case Kind::Int:
        case Kind::BigInt: return QString::fromLatin1(bytes(column));
        default: return value(column).toString();
        }
    }

    // ASCII text, being its own Latin-1, is widened straight into place.
    void appendText(int column, QString &into) const override
    {
        const Kind kind = m_kinds[size_t(column)];
        if (isNull(column) || (kind != Kind::Text && kind != Kind::Int && kind != Kind::BigInt)) {
            into += text(column);
            return;
        }
        appendUtf8(bytes(column), into);
    }

    // Blanks are cut from the bytes, so that the text is made once; a text
    // that ends in a character beyond ASCII is trimmed as Qt trims it.
    QString trimmed(int column) const override
    {
        if (isNull(column) || m_kinds[size_t(column)] != Kind::Text)
            return text(column).trimmed();
        return trimmedUtf8(bytes(column));
    }

    void appendTrimmed(int column, QString &into) const override
    {
        if (isNull(column) || m_kinds[size_t(column)] != Kind::Text) {
            into += trimmed(column);
            return;
        }
        appendTrimmedUtf8(bytes(column), into);
    }

    // Blanks are cut from the bytes of a text or a whole number.
    void appendBlanksTrimmed(int column, QString &into) const override
    {
        const Kind kind = m_kinds[size_t(column)];
        if (isNull(column) || (kind != Kind::Text && kind != Kind::Int && kind != Kind::BigInt))
            RowSource::appendBlanksTrimmed(column, into);
        else
            appendBlanksTrimmedUtf8(bytes(column), into);
    }

    std::optional<QByteArrayView> utf8(int column) const override
    {
        if (m_kinds[size_t(column)] != Kind::Text || isNull(column))
            return std::nullopt;
        return bytes(column);
    }

    QVariant value(int column) const override
    {
        const Kind kind = m_kinds[size_t(column)];
        if (isNull(column))
            return QVariant(QMetaType(nullTypeOf(kind)));
        const char *cell = this->cell(column).text;
        switch (kind) {
        case Kind::Text: return utf8Text(bytes(column));
        case Kind::Bool: return QVariant(cell[0] == 't');
        // Qt's driver gives a bigint that is not negative as an unsigned number.
        case Kind::BigInt:
            if (cell[0] == '-')
                return QByteArray::fromRawData(cell, qstrlen(cell)).toLongLong();
            return QByteArray::fromRawData(cell, qstrlen(cell)).toULongLong();
        case Kind::Int: return std::atoi(cell);
        case Kind::Numeric:
        case Kind::Real: return number(kind, cell);
        case Kind::Date: return QDate::fromString(QString::fromLatin1(cell), Qt::ISODate);
        case Kind::Stamp: return stamp(cell);
        }
        return {};
    }

    // A bigint is counted from the server's digits, without a value.
    std::optional<qint64> wholeNumber(int column) const override
    {
        if (isNull(column))
            return std::nullopt;
        switch (m_kinds[size_t(column)]) {
        case Kind::Int: return std::atoi(cell(column).text);
        case Kind::BigInt: {
            const QByteArrayView digits = bytes(column);
            qint64 number = 0;
            const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (failed != std::errc() || end != digits.data() + digits.size())
                return RowSource::wholeNumber(column);
            return number;
        }
        case Kind::Text: return std::nullopt;
        // value() gives a numeric as a double or its text there, never a whole number.
        case Kind::Numeric: return decimalsAsWritten() ? std::nullopt : RowSource::wholeNumber(column);
        default: return RowSource::wholeNumber(column);
        }
    }

    // Counted once a row: a list reads an amount for its cell and again for its totals.
    std::optional<qint64> decimalUnits(int column, int decimals) const override
    {
        if (m_kinds[size_t(column)] != Kind::Numeric || isNull(column) || !decimalsAsWritten())
            return std::nullopt;
        Cell &known = m_cells[size_t(column)];
        if (known.unitsDecimals != decimals) {
            known.units = decimalTextUnits(bytes(column), decimals);
            known.unitsDecimals = decimals;
        }
        return known.units;
    }

    QString date(int column, const DateText &dates) const override
    {
        return storedText(column) ? dates.dateFromUtf8(bytes(column)) : dates.date(value(column));
    }

    QString dateTime(int column, const DateText &dates) const override
    {
        return storedText(column) ? dates.dateTimeFromUtf8(bytes(column)) : dates.dateTime(value(column));
    }

    void appendDate(int column, const DateText &dates, QString &into) const override
    {
        if (storedText(column))
            dates.appendDateFromUtf8(bytes(column), into);
        else
            into += dates.date(value(column));
    }

    void appendDateTime(int column, const DateText &dates, QString &into) const override
    {
        if (storedText(column))
            dates.appendDateTimeFromUtf8(bytes(column), into);
        else
            into += dates.dateTime(value(column));
    }

private:
    bool onRow() const { return m_at >= 0 && m_at < m_rows; }

    // Whether value() gives a numeric as the figure the server wrote (a
    // double or the text), not cut to a whole number.
    bool decimalsAsWritten() const
    {
        return m_precision == QSql::LowPrecisionDouble || m_precision == QSql::HighPrecision;
    }

    // A date stored as text, as the program keeps its dates.
    bool storedText(int column) const { return m_kinds[size_t(column)] == Kind::Text && !isNull(column); }

    // What the client library holds of a cell, asked of it once a row: a
    // list asks several times of each cell. A cell read on another row is
    // read again.
    struct Cell {
        int row = -1; // the row it was read on
        bool null = true;
        const char *text = nullptr;
        int size = 0;
        int unitsDecimals = -1; // the places `units` was counted in; -1 before
        std::optional<qint64> units;
    };

    const Cell &cell(int column) const
    {
        Cell &known = m_cells[size_t(column)];
        if (known.row != m_at) {
            known.row = m_at;
            known.unitsDecimals = -1;
            const PgLibrary &library = pq();
            known.null = library.getisnull(m_result, m_at, column);
            // A null's text is "", as the client library gives it.
            known.text = known.null ? "" : library.getvalue(m_result, m_at, column);
            known.size = known.null ? 0 : library.getlength(m_result, m_at, column);
        }
        return known;
    }

    // Qt's driver reads a text with QString::fromUtf8, which drops a U+FEFF
    // that opens it: the bytes that text is read from. No other kind of
    // value opens with that mark.
    QByteArrayView bytes(int column) const
    {
        const Cell &known = cell(column);
        return afterLeadingMark(QByteArrayView(known.text, known.size));
    }

    static int nullTypeOf(Kind kind)
    {
        switch (kind) {
        case Kind::Bool: return QMetaType::Bool;
        case Kind::BigInt: return QMetaType::LongLong;
        case Kind::Int: return QMetaType::Int;
        case Kind::Numeric:
        case Kind::Real: return QMetaType::Double;
        case Kind::Date: return QMetaType::QDate;
        case Kind::Stamp: return QMetaType::QDateTime;
        default: return QMetaType::QString;
        }
    }

    // A numeric as the precision policy has it; a floating point number as a double.
    QVariant number(Kind kind, const char *cell) const
    {
        if (kind == Kind::Numeric && m_precision == QSql::HighPrecision)
            return QString::fromLatin1(cell);
        bool ok = false;
        double real = QByteArray::fromRawData(cell, qstrlen(cell)).toDouble(&ok);
        if (!ok) {
            if (qstricmp(cell, "NaN") == 0)
                real = qQNaN();
            else if (qstricmp(cell, "Infinity") == 0)
                real = qInf();
            else if (qstricmp(cell, "-Infinity") == 0)
                real = -qInf();
            else
                return {};
        }
        if (kind == Kind::Numeric && m_precision == QSql::LowPrecisionInt64)
            return qlonglong(real);
        if (kind == Kind::Numeric && m_precision == QSql::LowPrecisionInt32)
            return int(real);
        return real;
    }

    // A timestamp read as Qt's driver reads it, in the workstation's time.
    static QVariant stamp(const char *cell)
    {
        QString text = QString::fromLatin1(cell);
        if (text.size() < 10)
            return QDateTime();
        const QChar sign = text.at(text.size() - 3);
        if (sign == u'-' || sign == u'+')
            text += QLatin1String(":00");
        return QDateTime::fromString(text, Qt::ISODate).toLocalTime();
    }

    PGresult *m_result;
    std::vector<Kind> m_kinds;
    QSql::NumericalPrecisionPolicy m_precision;
    int m_rows;
    int m_at = -1;
    mutable std::vector<Cell> m_cells; // by column
};

// The kinds of a result's columns; none when one is left to Qt's driver.
std::optional<std::vector<Kind>> resultKindsOf(const PGresult *result)
{
    std::vector<Kind> kinds;
    for (int c = 0; c < pq().nfields(result); ++c) {
        const std::optional<Kind> kind = kindOfType(pq().ftype(result, c));
        if (!kind)
            return std::nullopt;
        kinds.push_back(*kind);
    }
    return kinds;
}

// The kinds of the result columns, and whether every bound value is taken as
// Qt's driver gives it; nothing when the statement is left to Qt's driver.
std::optional<std::vector<Kind>> columnKindsOf(const PGresult *described, const QVariantList &values)
{
    if (pq().nparams(described) != values.size())
        return std::nullopt;
    for (int i = 0; i < values.size(); ++i)
        if (!takesAsText(values.at(i), pq().paramtype(described, i)))
            return std::nullopt;
    return resultKindsOf(described);
}

QByteArray textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest).toUtf8();
    return value.toString().toUtf8();
}

// The bound values as the server is handed them: each a text, or none for NULL.
struct GivenValues {
    explicit GivenValues(const QVariantList &values)
    {
        texts.reserve(size_t(values.size()));
        for (const QVariant &value : values) {
            texts.push_back(boundNull(value) ? QByteArray() : textOf(value));
            given.push_back(boundNull(value) ? nullptr : texts.back().constData());
        }
    }
    std::vector<QByteArray> texts;
    std::vector<const char *> given;
};

bool hasDouble(const QVariantList &values)
{
    return std::any_of(values.begin(), values.end(),
                       [](const QVariant &value) { return value.typeId() == QMetaType::Double; });
}

// A read whose values hold no double runs in one round trip: given no types,
// the server takes each value's type from where it stands, as it does for the
// statement Qt's driver prepares, and a text, a whole number or a NULL is
// then read as that driver's literal would be. A result with a column of a
// kind left to Qt's driver is read again through it.
std::unique_ptr<RowSource> pgRowsAtOnce(const QSqlDatabase &db, const ServerWait &wait, PGconn *connection,
                                        const QByteArray &numbered, const QVariantList &values, Outcome &ran)
{
    const GivenValues given(values);
    PGresult *result = wait.run([&] {
        return pq().execParams(connection, numbered.constData(), int(given.given.size()), nullptr, given.given.data(),
                               nullptr, nullptr, 0);
    });
    const ExecStatusType status = pq().resultStatus(result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        ran = pgFailure(db, connection, result, "Unable to create query");
        pq().clear(result);
        return nullptr;
    }
    std::optional<std::vector<Kind>> kinds = resultKindsOf(result);
    if (!kinds) {
        pq().clear(result);
        return nullptr;
    }
    return std::make_unique<PgRows>(result, std::move(*kinds), db.driver()->numericalPrecisionPolicy());
}

} // namespace

std::unique_ptr<RowSource> pgRows(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                                  Outcome &ran)
{
    PGconn *connection = pgConnection(db);
    if (!connection || !bindsAsText(values) || !pgLibrary())
        return nullptr;
    int marks = 0;
    const QByteArray numbered = numberedMarks(statement, marks).toUtf8();
    if (marks != values.size())
        return nullptr;
    // Each of the client library's calls below waits for the server's answer.
    const ServerWait wait(db);
    if (!hasDouble(values))
        return pgRowsAtOnce(db, wait, connection, numbered, values, ran);

    // A double is given as its shortest text, which the server would read
    // otherwise than Qt's driver where its place takes a whole number or a
    // text: the statement is prepared unnamed first, so that the types of its
    // values and columns are known before it runs.
    PGresult *prepared = wait.run([&] { return pq().prepare(connection, "", numbered.constData(), 0, nullptr); });
    const bool isPrepared = pq().resultStatus(prepared) == PGRES_COMMAND_OK;
    if (!isPrepared)
        ran = pgFailure(db, connection, prepared, "Unable to prepare statement");
    pq().clear(prepared);
    if (!isPrepared)
        return nullptr;
    PGresult *described = wait.run([&] { return pq().describePrepared(connection, ""); });
    if (pq().resultStatus(described) != PGRES_COMMAND_OK) {
        ran = pgFailure(db, connection, described, "Unable to prepare statement");
        pq().clear(described);
        return nullptr;
    }
    std::optional<std::vector<Kind>> kinds = columnKindsOf(described, values);
    pq().clear(described);
    if (!kinds)
        return nullptr;

    const GivenValues given(values);
    PGresult *result = wait.run(
        [&] { return pq().execPrepared(connection, "", int(given.given.size()), given.given.data(), nullptr, nullptr, 0); });
    const ExecStatusType status = pq().resultStatus(result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        ran = pgFailure(db, connection, result, "Unable to create query");
        pq().clear(result);
        return nullptr;
    }
    return std::make_unique<PgRows>(result, std::move(*kinds), db.driver()->numericalPrecisionPolicy());
}
