/*
 * Turns typed codes into names and status rows into colours for the follow-up lists. The two name
 * look-ups share nameByCode, which parses the code before it queries. statusColourColumns and
 * readStatusColours use the same two column arrays, so a query built with the first has the
 * columns that the second reads.
 */
#include "booking/followup/followup_reads.h"
#include "app/number_text.h"
#include "app/vb_colour.h"
#include "db/date_text.h"
#include "db/sql_reads.h"

namespace {

// Red, green, blue in this order: colourOf shifts by position, with red in the lowest byte.
const char *const kBack[] = {"H_RED", "H_GREEN", "H_BLUE"};
const char *const kFore[] = {"H_F_RED", "H_F_GREEN", "H_F_BLUE"};

std::optional<QColor> colourOf(const QSqlQuery &query, const char *const (&columns)[3])
{
    quint32 bgr = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int component = query.value(columns[i]).toString().trimmed().toInt(&ok);
        // Blank or NULL text fails the conversion, so it gives no colour rather than black.
        if (!ok || component < 0 || component > 255)
            return std::nullopt;
        // For 255, 128, 0 the sum is 255 + 128 * 256 = 33023.
        bgr += quint32(component) << (8 * i);
    }
    return vbColour(bgr);
}

ReadResult<QString> nameByCode(QSqlDatabase db, const QString &statement, const QString &typedCode)
{
    const std::optional<qint64> code = typedNumber(typedCode);
    if (!code)
        return ReadResult<QString>::notFound();
    ReadResult<QVariant> name = sql::readValue(db, statement, {*code});
    // The whole outcome is passed on, not just its text, so a caller can still ask whether the
    // read was cancelled.
    if (name.isFailed())
        return ReadResult<QString>::failed(name.outcome());
    if (!name.isFound())
        return ReadResult<QString>::notFound();
    return ReadResult<QString>::found(name->toString().trimmed());
}

} // namespace

void readStatusColours(const QSqlQuery &query, ColouredRow &row)
{
    const std::optional<QColor> back = colourOf(query, kBack);
    const std::optional<QColor> fore = colourOf(query, kFore);
    // Both or neither: one colour alone could leave text unreadable on the grid's own background.
    if (back && fore) {
        row.back = *back;
        row.fore = *fore;
    } else {
        row.back = row.fore = QColor();
    }
}

QString statusColourColumns(const QString &alias)
{
    // Alias "s" gives "s.H_RED, s.H_GREEN" and so on; the values are later read by the bare column
    // names.
    QStringList columns;
    for (const char *name : kBack)
        columns << alias + "." + name;
    for (const char *name : kFore)
        columns << alias + "." + name;
    return columns.join(", ");
}

std::optional<qint64> typedNumber(const QString &typed) { return wholeNumber(typed.trimmed()); }

ReadResult<QString> readPartyName(QSqlDatabase db, const QString &typedCode)
{
    return nameByCode(db, "SELECT PARTY_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = ?", typedCode);
}

ReadResult<QString> readOpsConsultantName(QSqlDatabase db, const QString &typedCode)
{
    return nameByCode(db, "SELECT CONSULTANT_NAME FROM M_TBL_CONSULTANT_OP WHERE CONSULTANT_CODE = ?", typedCode);
}

QString cell(const QVariant &value) { return value.isNull() ? QString() : value.toString().trimmed(); }

QString byOn(const QVariant &by, const QVariant &on)
{
    // The separator stays even when the user is NULL.
    return cell(by) + " - " + DateText::workstation().dateTime(on);
}
