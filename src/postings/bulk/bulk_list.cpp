/*
 * Keeps the lines of a batch in order and derives totals, number list and words from them on each
 * call, so no stored sum can go stale. The range check in add is what the sums rely on.
 */
#include "postings/bulk/bulk_list.h"
#include "app/amount_words.h"
#include <QStringList>

namespace {

// Lines are held so that their sums stay in range (see add), so value_or never chooses.
Money sum(const QList<BulkLine> &lines, bool whole)
{
    Money total;
    for (const BulkLine &line : lines)
        total = total.plus(whole ? line.amount.wholeRupees() : line.amount).value_or(total);
    return total;
}

} // namespace

bool BulkList::add(const BulkLine &line)
{
    // Both sums are tried before the line goes in, because rounding can lift the whole total above
    // the exact one: 11.50 counts 12.
    const std::optional<Money> total = this->total().plus(line.amount);
    const std::optional<Money> whole = wholeTotal().plus(line.amount.wholeRupees());
    if (!total || !whole || !total->isStorable())
        return false;
    m_lines << line;
    return true;
}

bool BulkList::remove(int index)
{
    if (index < 0 || index >= m_lines.size())
        return false;
    m_lines.removeAt(index);
    return true;
}

Money BulkList::total() const { return sum(m_lines, false); }

Money BulkList::wholeTotal() const { return sum(m_lines, true); }

QString BulkList::bookingNos() const
{
    QStringList numbers;
    for (const BulkLine &line : m_lines)
        numbers << QString::number(line.bookingNo);
    return numbers.join(',');
}

QString BulkList::wordsLabel() const
{
    return " " + Amount_InWordsWide(wholeTotal()) + " Rupees Only /-";
}
