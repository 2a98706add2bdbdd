#include "app/vb_grid_delegate.h"
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtMath>

namespace {

// A bound on the layouts kept: a list of distinct texts lays each out anyway.
constexpr qsizetype kMostLaid = 8192;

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
    if (!plain || cell.text.isEmpty() || cell.text.contains(QLatin1Char('\n')) || room.width() <= 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const Laid &laid = laidOut(cell.text, cell.font, room.width());
    if (!laid.fits) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The background, selection and focus as the style draws them, then the text.
    const QString text = cell.text;
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                              : QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Placed as the style places its laid-out line: the line's height
    // aligned in whole pixels, the text within the line's width.
    const QSizeF size = laid.text.size();
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, cell.displayAlignment & Qt::AlignVertical_Mask,
                                           QSize(room.width(), qCeil(size.height())), room);
    const Qt::Alignment across = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    qreal x = room.x();
    if (across & Qt::AlignRight)
        x += room.width() - size.width();
    else if (across & Qt::AlignHCenter)
        x += (room.width() - size.width()) / 2;
    painter->drawStaticText(QPointF(x, line.top()), laid.text);
    painter->restore();
}
