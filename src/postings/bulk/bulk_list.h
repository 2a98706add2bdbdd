#pragma once
#include "app/money.h"
#include <QList>
#include <QString>

// The posting list of a bulk posting: one line per booking added, in order.
struct BulkLine {
    qint64 bookingNo = 0;
    Money amount;  // two decimals
};

class BulkList {
public:
    // False, the list unchanged, when the total would leave the range of money.
    bool add(const BulkLine &line);
    // Removes the line at `index` (0 for the first); false when there is none.
    bool remove(int index);
    void clear() { m_lines.clear(); }
    const QList<BulkLine> &lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // The exact sum of the lines, as shown (10.50 and 11.50 give 22.00).
    Money total() const;
    // The sum of each line taken in whole rupees, a half going to the even
    // rupee (10.50 counts 10, 11.50 counts 12): what the zero check and the
    // words go by.
    Money wholeTotal() const;
    // The booking numbers in order, joined by "," ("101,102").
    QString bookingNos() const;
    // The total in words as the label shows it: " " + words + " Rupees Only /-".
    QString wordsLabel() const;

private:
    QList<BulkLine> m_lines;
};
