#pragma once
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

// How a VbGrid draws its cells: the style draws each cell's background,
// selection and focus, and the text is drawn on one line from a layout kept
// for that text, font and width, so that the texts a list repeats
// (statuses, banks, dates) are laid out once, and every other text once
// instead of the three times the style lays it out to measure, elide and
// draw it. A text longer than its cell is cut at the cell's edge. Only where
// a row has room for more than one line does the style draw a text that
// wraps in a grid that wraps its words, or one that holds line breaks.
class VbGridDelegate : public QStyledItemDelegate {
public:
    explicit VbGridDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // A text laid out on one line, and whether it fits the width it was laid out for.
    struct Laid {
        QStaticText text;
        bool fits = false;
    };
    const Laid &laidOut(const QString &text, const QFont &font, int width) const;

    struct Key {
        QString text;
        int width;
        bool bold;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.text, key.width, key.bold); }
    };
    mutable QHash<Key, Laid> m_laid;
    mutable QFont m_font;  // the font the kept layouts were made in, bold aside
};
