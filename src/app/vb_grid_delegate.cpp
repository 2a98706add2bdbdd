#include "app/vb_grid_delegate.h"
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtMath>

namespace {

// A bound on the layouts kept: a list of distinct texts lays each out anyway.
constexpr qsizetype kMostLaid = 8192;

// Whether a cell's text breaks into lines: the item view hands a line
// break over as a line separator.
bool hasBreaks(const QString &text) { return text.contains(QChar::LineSeparator) || text.contains(QLatin1Char('\n')); }

// The text on one line, its breaks shown as spaces.
QString asOneLine(QString text)
{
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Where a line `width` wide starts in `room`, aligned `across` as the style
// aligns it; a line too wide for the room starts at its left, so that a cut
// figure or name shows its start rather than its end.
qreal lineStart(const QRect &room, qreal width, Qt::Alignment across)
{
    if (width > room.width())
        return room.x();
    if (across & Qt::AlignRight)
        return room.x() + room.width() - width;
    if (across & Qt::AlignHCenter)
        return room.x() + (room.width() - width) / 2;
    return room.x();
}

} // namespace

const VbGridDelegate::Laid &VbGridDelegate::laidOut(const QString &text, const QFont &font, int width) const
{
    QFont plain = font;
    plain.setBold(false);
    if (plain != m_font || m_laid.size() >= kMostLaid) {
        m_laid.clear();
        m_font = plain;
    }
    const Key key{text, width, font.bold()};
    auto found = m_laid.constFind(key);
    if (found == m_laid.constEnd()) {
        Laid laid;
        laid.text.setText(text);
        laid.text.setTextFormat(Qt::PlainText);
        laid.text.prepare(QTransform(), font);
        laid.fits = laid.text.size().width() <= width;
        found = m_laid.insert(key, laid);
    }
    return *found;
}

void VbGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The room the style gives a cell's text: the cell less its text margins.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    const bool plain = !(cell.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator));
    if (!plain || cell.text.isEmpty() || room.width() <= 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool breaks = hasBreaks(cell.text);
    const Laid &laid = laidOut(breaks ? asOneLine(cell.text) : cell.text, cell.font, room.width());
    const QSizeF size = laid.text.size();
    // Only a row with room for a second line shows a text's lines: in a row
    // of one line the style would place the wrapped lines about the row and
    // show pieces of the middle or last ones. Elsewhere the text is one line.
    const bool holdsLines = room.height() >= qCeil(2 * size.height());
    const bool wraps = cell.features & QStyleOptionViewItem::WrapText;
    if (holdsLines && (breaks || (!laid.fits && wraps))) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The background, selection and focus as the style draws them, then the text.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                              : QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    painter->save();
    // A text longer than its cell is cut at the cell's edge, as the style cuts a line.
    if (!laid.fits)
        painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Placed as the style places its laid-out line: the line's height
    // aligned in whole pixels, the text within the line's width.
    const QRect lineRect = QStyle::alignedRect(Qt::LeftToRight, cell.displayAlignment & Qt::AlignVertical_Mask,
                                               QSize(room.width(), qCeil(size.height())), room);
    const Qt::Alignment across = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    painter->drawStaticText(QPointF(lineStart(room, size.width(), across), lineRect.top()), laid.text);
    painter->restore();
}
