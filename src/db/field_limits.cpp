/*
 * Judges typed texts, whole numbers and grid cells against the column they are meant for, and
 * builds the messages that refuse them. Form checks return a FieldCheck whose empty message means
 * accepted, while cellValue returns either a refusal or the value to write. A text cell goes by
 * the column's kind to the text or whole-number judgement, which rest on the same checkText and
 * checkCount that forms call. The character checks all end in one scan that stops at the first
 * character it refuses. Nothing is kept between calls, so the checks may run in whatever order the
 * caller's fields need.
 */
#include "db/field_limits.h"
#include <QVariant>
#include <limits>

namespace {

// QLineEdit's own maximum.
constexpr int kUnlimitedBox = 32767;

bool isLayout(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t');
}

bool isByteOrderMarkChar(QChar c)
{
    return c == QChar(0xFEFF) || c == QChar(0xFFFE);
}

// A character by its code, as the refusals name one the eye does not see.
QString characterCode(QChar c)
{
    // Padded with zeros to four hexadecimal digits, so the code 0x1B reads U+001B.
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// How a refusal names a control character.
QString controlCharacterName(QChar c)
{
    // Both halves of a CR LF pair share one name; the scan stops at the CR, so the pair is told as
    // one line break.
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
        return QStringLiteral("A LINE BREAK");
    if (c == QLatin1Char('\t'))
        return QStringLiteral("A TAB");
    return QStringLiteral("A CONTROL CHARACTER (%1)").arg(characterCode(c));
}

// The first character of the text that `refused` does not take, named; a
// pair of surrogate halves is one character, and half of one alone is
// always refused.
template <typename Refused>
QString firstRefusedCharacter(const QString &text, Refused refused)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The bound comes before the look ahead, so a high half that ends the text is not read
        // past; it falls through to the lone-half refusal below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // Steps over the low half here and lets the loop pass the pair. Without it the low
            // half would be met next and refused as a lone one.
            ++i;
            continue;
        }
        // Only unpaired halves get this far. This test and the next stand before the caller's own
        // rule, so no caller of the scan can let these characters through.
        if (c.isSurrogate())
            return QStringLiteral("HALF OF A CHARACTER (%1)").arg(characterCode(c));
        if (isByteOrderMarkChar(c))
            return QStringLiteral("AN INVISIBLE MARK (%1)").arg(characterCode(c));
        if (refused(c))
            return controlCharacterName(c);
    }
    return {};
}

// An optional minus sign and digits, nothing else.
bool isWholeNumberText(const QString &text)
{
    // The sign is skipped before the length is compared, so an empty text (0 of 0) and a lone "-"
    // (1 of 1) both fail.
    const qsizetype first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == first)
        return false;
    // Compared with the ASCII digits because QChar::isDigit also takes the digits of other
    // scripts. A plus sign, a point or a space inside the figure fails too.
    for (qsizetype i = first; i < text.size(); ++i)
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString unstorableCharacter(const QString &text, Lines lines)
{
    return firstRefusedCharacter(text, [lines](QChar c) {
        // The Unicode control category takes in NUL, TAB, the line breaks and U+007F to U+009F. A
        // box of several lines is excused only the three layout characters, not the whole
        // category.
        return c.category() == QChar::Other_Control && !(lines == Lines::Several && isLayout(c));
    });
}

QString characterNoEngineStores(const QString &text)
{
    // Only NUL needs a rule here: the shared scan already refuses lone halves and byte-order
    // marks.
    return firstRefusedCharacter(text, [](QChar c) { return c == QChar(0); });
}

bool holdsControlCharacter(const QString &text, Lines lines)
{
    return !unstorableCharacter(text, lines).isEmpty();
}

QString characterRefusal(const QString &text, const QString &caption, Lines lines)
{
    const QString character = unstorableCharacter(text, lines);
    return character.isEmpty() ? QString() : unstorableCharacterMessage(caption, character);
}

QString tooLongMessage(const QString &caption, int size)
{
    return QStringLiteral("%1 CANNOT BE LONGER THAN %2 CHARACTERS ....").arg(caption).arg(size);
}

QString tooLargeMessage(const QString &caption, const Column &column)
{
    return QStringLiteral("%1 IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS %2 ....").arg(caption).arg(largestCount(column));
}

QString tooSmallMessage(const QString &caption, const Column &column)
{
    return QStringLiteral("%1 IS TOO SMALL, THE SMALLEST FIGURE ALLOWED IS %2 ....").arg(caption).arg(smallestCount(column));
}

QString unstorableCharacterMessage(const QString &caption, const QString &character)
{
    return QStringLiteral("%1 HOLDS %2, WHICH CANNOT BE STORED ....").arg(caption, character);
}

FieldCheck checkText(const QString &text, const Column &column, const QString &caption, const QString &control,
                     Lines lines)
{
    // Characters are judged before length, so a text that fails both is told of the character. An
    // empty text passes: whether a field may be blank is the caller's question.
    if (const QString refused = characterRefusal(text, caption, lines); !refused.isEmpty())
        return {refused, control};
    // Counted in UTF-16 units, as the boxes count them: never more than the
    // characters a server column counts.
    if (column.size > 0 && text.size() > column.size)
        return {tooLongMessage(caption, column.size), control};
    return {};
}

qint64 smallestCount(const Column &column)
{
    // Every kind other than Integer gets the 64-bit range; largestCount must keep the same split.
    if (column.kind == ColumnKind::Integer)
        return std::numeric_limits<qint32>::min();
    return std::numeric_limits<qint64>::min();
}

qint64 largestCount(const Column &column)
{
    if (column.kind == ColumnKind::Integer)
        return std::numeric_limits<qint32>::max();
    return std::numeric_limits<qint64>::max();
}

FieldCheck checkCount(qint64 value, const Column &column, const QString &caption, const QString &control)
{
    // For an Integer column 2147483647 passes and 2147483648 is refused. For a 64-bit column
    // neither comparison can be true, since the value is itself a qint64.
    if (value > largestCount(column))
        return {tooLargeMessage(caption, column), control};
    if (value < smallestCount(column))
        return {tooSmallMessage(caption, column), control};
    return {};
}

FieldCheck checkPattern(const QString &pattern, const QString &caption, const QString &control)
{
    // Judged as a one-line text, so a TAB or a line break in the pattern is refused as well.
    if (const QString character = unstorableCharacter(pattern); !character.isEmpty())
        return {QStringLiteral("%1 HOLDS %2, WHICH CANNOT BE SEARCHED FOR ....").arg(caption, character), control};
    return {};
}

QString blankMessage(const QString &caption) { return QStringLiteral("%1 CANNOT BE BLANK ....").arg(caption); }

QString tooManyDecimalsMessage(const QString &caption, int decimals)
{
    return QStringLiteral("%1 CANNOT HAVE MORE THAN %2 DECIMAL PLACES ....").arg(caption).arg(decimals);
}

QString blanksOnlyMessage(const QString &caption)
{
    return QStringLiteral("%1 HOLDS ONLY BLANKS: TYPE A FIGURE, OR LEAVE IT EMPTY ....").arg(caption);
}

namespace {

// A null of the column's kind, as an emptied cell is written.
QVariant emptyOf(const Column &column)
{
    // The null carries a type, so an emptied figure is written as a null number rather than as an
    // empty text.
    switch (column.kind) {
    case ColumnKind::Integer:
    case ColumnKind::BigInt:
    case ColumnKind::Serial: return QVariant(QMetaType::fromType<qint64>());
    case ColumnKind::Amount:
    case ColumnKind::Real: return QVariant(QMetaType::fromType<double>());
    default: return QVariant(QMetaType::fromType<QString>());
    }
}

} // namespace

// An empty optional means there is a figure to read; otherwise the CellValue is final, whether a
// refusal or a null to write. The character check must come before the trim, which strips TABs and
// line breaks: "5" followed by a line break would otherwise pass as 5.
std::optional<CellValue> unreadableFigure(const QString &text, const Column &column, const QString &caption,
                                          Required required)
{
    // A TAB or a line break is named, as in a text: the cell shows none of it.
    if (const QString character = unstorableCharacter(text); !character.isEmpty())
        return CellValue::refused(unstorableCharacterMessage(caption, character));
    // Blanks around the figure (a no-break space among them) are no part of it.
    if (!text.trimmed().isEmpty())
        return std::nullopt;
    // Only an empty or all-blank cell gets here, and a required one has the same message for both.
    if (required == Required::Yes)
        return CellValue::refused(blankMessage(caption));
    if (!text.isEmpty())
        return CellValue::refused(blanksOnlyMessage(caption));
    return CellValue::written(emptyOf(column));
}

namespace {

CellValue wholeNumberCell(const QString &text, const Column &column, const QString &caption, Required required)
{
    // Returned even when it is no refusal: an emptied cell comes back as a null to write, and must
    // not go on to be read as a number.
    if (const std::optional<CellValue> unread = unreadableFigure(text, column, caption, required))
        return *unread;
    const QString typed = text.trimmed();
    // Both places are filled by one arg() call, so a "%1" typed by the user is shown as typed and
    // not taken for a place to fill.
    if (!isWholeNumberText(typed))
        return CellValue::refused(QStringLiteral("%1 : '%2' IS NOT A WHOLE NUMBER ....").arg(caption, typed));
    bool fits = false;
    // The text is already known to be a sign and digits, so the conversion can fail only by
    // overflow, as 9223372036854775808 does.
    const qint64 number = typed.toLongLong(&fits);
    if (!fits)  // past 64 bits, so past every column's range
        return CellValue::refused(typed.startsWith(QLatin1Char('-')) ? tooSmallMessage(caption, column)
                                                                     : tooLargeMessage(caption, column));
    if (const FieldCheck range = checkCount(number, column, caption, {}); !range.ok())
        return CellValue::refused(range.message);
    // The number is written, not its text: " 007 " is stored as 7.
    return CellValue::written(number);
}

CellValue textCell(const QString &text, const Column &column, const QString &caption, Required required)
{
    if (const FieldCheck check = checkText(text, column, caption, {}); !check.ok())
        return CellValue::refused(check.message);
    if (required == Required::Yes && text.trimmed().isEmpty())
        return CellValue::refused(blankMessage(caption));
    // An emptied text cell that is not required is written as an empty text, unlike an emptied
    // figure, which becomes a null.
    return CellValue::written(text);
}

} // namespace

CellValue cellValue(const QVariant &value, const Column &column, const QString &caption, Required required)
{
    // A cell never typed into takes the column's default, where it has one.
    if (value.isNull())
        return required == Required::Yes && column.defaultValue.isEmpty() ? CellValue::refused(blankMessage(caption))
                                                                          : CellValue::written(value);
    // Past this line the value is known to be a text, which the judgements below rely on.
    if (value.typeId() != QMetaType::QString)
        return CellValue::written(value);
    const QString text = value.toString();
    switch (column.kind) {
    case ColumnKind::Text: return textCell(text, column, caption, required);
    case ColumnKind::Integer:
    case ColumnKind::BigInt: return wholeNumberCell(text, column, caption, required);
    // The remaining kinds get only the blank check below, and their text is handed back
    // unconverted.
    default: break;
    }
    // An amount is judged with its figures' own rule (app/amount_cell.h).
    if (required == Required::Yes && text.trimmed().isEmpty())
        return CellValue::refused(blankMessage(caption));
    return CellValue::written(value);
}

QString cellRefusal(const QVariant &value, const Column &column, const QString &caption, Required required)
{
    // Runs the whole judgement and drops the value, so this answer cannot differ from that of
    // cellValue.
    return cellValue(value, column, caption, required).refusal;
}

int columnDecimals(const Column &column) { return column.kind == ColumnKind::Amount ? 2 : 0; }

int typedDecimals(const QString &figure)
{
    const QString typed = figure.trimmed();
    const qsizetype point = typed.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    qsizetype last = typed.size() - 1;
    // Stopping at the point keeps the zeros of the whole part out of it. For "12.50" the point is
    // at 2 and last goes from 4 to 3, giving 1; for "10.00" last falls back to the point, giving
    // 0.
    while (last > point && typed.at(last) == QLatin1Char('0'))
        --last;
    return int(last - point);
}

int boxLength(const Column &column)
{
    // A size of 0 marks an unsized text; given to QLineEdit as its maximum, it would let nothing
    // be typed.
    return column.size > 0 ? column.size : kUnlimitedBox;
}
