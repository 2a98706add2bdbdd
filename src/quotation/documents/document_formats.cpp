/*
 * Turns dates, amounts and names into the text the documents show. The dates follow the default
 * QLocale, while properCase() works character by character without it.
 */
#include "quotation/documents/document_formats.h"
#include <QLocale>

namespace document_formats {

namespace {

// The first punctuation of the workstation's short date format ("/" in
// "dd/MM/yyyy", "." in "dd.MM.yy"); "/" when the format has none.
QString dateSeparator()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        // Apostrophes only quote literal text in a Qt date format, so they are passed over
        // although they count as punctuation.
        if (c != '\'' && (c.isPunct() || c.isSymbol()))
            return QString(c);
    }
    return "/";
}

} // namespace

QString shortDate(const QDate &date)
{
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString dateWiseDay(const QDate &date)
{
    if (!date.isValid())
        return {};
    const QString separator = dateSeparator();
    const auto twoDigits = [](int value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
    // Built by hand because the locale's short format may give a two-digit year or another order.
    return twoDigits(date.day()) + separator + twoDigits(date.month()) + separator +
           QString("%1").arg(date.year(), 4, 10, QChar('0')) + " - " +
           QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat);
}

QString amount(const std::optional<Money> &value)
{
    return value ? value->amountText() : QString();
}

QString properCase(const QString &text)
{
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar &c : out) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            wordStart = true;
            continue;
        }
        // Any character other than a separator uses up the word start, so "o'neil-ROY tours"
        // becomes "O'neil-roy Tours".
        if (wordStart)
            c = c.toUpper();
        wordStart = false;
    }
    return out;
}

} // namespace document_formats
