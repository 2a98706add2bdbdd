/*
 * Turns a figure typed into an amount cell into the exact text to store, or into a refusal that
 * names the caption. Only strings are parsed here; other values go to cellValue().
 */
#include "app/amount_cell.h"
#include "app/money.h"

CellValue amountCellValue(const QVariant &value, const Column &column, const QString &caption, Required required)
{
    // Nothing typed, or a value read back from the table, is judged as any cell.
    if (value.isNull() || value.typeId() != QMetaType::QString)
        return cellValue(value, column, caption, required);
    const QString text = value.toString();
    // This runs before the parse, so its verdict on the text takes precedence over the number
    // messages below.
    if (const std::optional<CellValue> unread = unreadableFigure(text, column, caption, required))
        return *unread;
    const MoneyParse parsed = Money::parse(text);
    switch (parsed.error) {
    case MoneyError::None: break;
    case MoneyError::TooLarge:
        // The parser reports one error for both directions; the sign picks the message.
        if (text.trimmed().startsWith(QLatin1Char('-')))
            return CellValue::refused(QStringLiteral("%1 IS TOO SMALL, THE SMALLEST FIGURE ALLOWED IS -%2 ....")
                                          .arg(caption, Money::largestFigureText()));
        return CellValue::refused(Money::tooLargeMessage(caption));
    case MoneyError::Blank:
    case MoneyError::NotANumber:
        return CellValue::refused(QStringLiteral("%1 : '%2' IS NOT A NUMBER ....").arg(caption, text.trimmed()));
    }
    const int decimals = columnDecimals(column);
    // With two decimals kept, "12.345" is refused, not rounded.
    if (typedDecimals(text) > decimals)
        return CellValue::refused(tooManyDecimalsMessage(caption, decimals));
    return CellValue::written(parsed.value->text(decimals));
}
