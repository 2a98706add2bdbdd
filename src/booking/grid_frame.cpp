/*
 * Turns stored values into cell texts and puts records into the common grid frame. The format
 * functions return a null text for a null value and an empty but non-null text for a blank one;
 * framed relies on that difference to decide where a placeholder stays. layoutOf builds the
 * captions, widths and placeholders that framed works from.
 */
#include "booking/grid_frame.h"
#include "app/money.h"
#include "db/date_text.h"

namespace grid_frame {

namespace {

// An empty text that is not null, so that it blanks a placeholder.
QString present(const QString &value) { return value.isEmpty() ? QString("") : value; }

} // namespace

QString text(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    // A stored text of blanks only comes back empty but not null, so it blanks the placeholder.
    return present(value.toString().trimmed());
}

QString date(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    return present(DateText::workstation().dateTime(value));
}

QString amount(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    const std::optional<Money> money = Money::fromValue(value);
    // A value that cannot be read as money gives a null text, just as a null value does.
    return money ? present(money->amountText()) : QString();
}

QString createdBy(const QVariant &by, const QVariant &on)
{
    const QString user = by.isNull() ? QString() : by.toString().trimmed();
    // The separator is always written: with both halves null the cell reads " - ".
    return user + " - " + date(on);
}

GridRows framed(const GridLayout &layout, const GridRows &records)
{
    GridRows grid{layout.captions};
    if (records.isEmpty()) {
        QStringList blank = layout.emptyRow;
        if (!blank.isEmpty())
            blank[0] = QString();
        grid << blank;
        return grid;
    }
    const qsizetype columns = layout.captions.size();
    for (qsizetype r = 0; r < records.size(); ++r) {
        QStringList row = records[r];
        // A short record is padded with null cells, which the loop below treats as null values; a
        // longer one is cut to the layout's columns.
        row.resize(columns);
        row[0] = QString();
        if (columns > 1)
            row[1] = QString::number(r + 1);
        // A null value keeps the empty layout's placeholder in row 1 only.
        for (qsizetype c = 2; c < columns; ++c)
            if (row[c].isNull())
                row[c] = r == 0 ? layout.emptyRow.value(c) : QString();
        grid << row;
    }
    // Two records thus give four rows: captions, records 1 and 2, and this blank one.
    grid << QStringList(columns, QString());
    return grid;
}

GridLayout layoutOf(const QList<Column> &columns)
{
    // Starts with column 0, uncaptioned and 120 wide, so the first column given becomes column 1,
    // which framed numbers.
    GridLayout layout{{QString()}, {120}, {QString()}};
    for (const Column &c : columns) {
        layout.captions << c.caption;
        layout.widths << c.width;
        layout.emptyRow << c.placeholder;
    }
    return layout;
}

} // namespace grid_frame
