#pragma once
#include <QAbstractButton>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include "app/vb_grid.h"

// The captions of a grid's caption row that do not fit their column (a
// column of no width is hidden on purpose).
inline QStringList gridCaptionsCutShort(const VbGrid *grid)
{
    QFont bold = grid->font();
    bold.setBold(true);
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
    QStringList cut;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString caption = grid->textMatrix(0, c).trimmed();
        const int room = grid->columnWidth(c);
        const int need = QFontMetrics(bold).horizontalAdvance(caption) + margins;
        if (room > 0 && !caption.isEmpty() && need > room)
            cut << QString("%1 column %2 \"%3\" needs %4 of %5").arg(grid->objectName()).arg(c).arg(caption).arg(need).arg(room);
    }
    return cut;
}

// The texts of a form's buttons, captions, drop-down boxes and grid caption
// rows, as shown, that do not fit the box they are shown in: "Show R" of
// "&Show Record".
inline QStringList textsCutShort(QWidget *form)
{
    const auto shownText = [](const QString &text) {
        QString shown = text;
        return shown.replace(QLatin1String("&&"), QLatin1String("\x01")).remove('&').replace('\x01', '&');
    };
    QStringList cut;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *grid = qobject_cast<VbGrid *>(w)) {
            cut << gridCaptionsCutShort(grid);
            continue;
        }
        QString text;
        int room = 0;
        int need = 0;
        if (auto *push = qobject_cast<QPushButton *>(w)) {
            QStyleOptionButton option;
            option.initFrom(push);
            text = shownText(push->text());
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            need = push->fontMetrics().horizontalAdvance(text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (qobject_cast<QToolButton *>(w))
                continue;  // tool bars keep their buttons whole on their own
            text = shownText(button->text());
            room = button->width();
            need = button->sizeHint().width();
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            text = label->text();
            room = label->width();
            need = label->minimumSizeHint().width();
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            text = combo->currentText();
            room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            need = combo->fontMetrics().horizontalAdvance(text);
        } else {
            continue;
        }
        if (!text.trimmed().isEmpty() && need > room)
            cut << QString("%1 \"%2\" needs %3 of %4").arg(w->objectName(), text).arg(need).arg(room);
    }
    return cut;
}

// The captions that show their key letter's "&" as text: a caption with a key
// letter and no box to send it to draws the "&" instead of underlining.
inline QStringList captionsShowingAmpersand(QWidget *form)
{
    QStringList shown;
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->buddy() || label->textFormat() == Qt::RichText)
            continue;
        if (!QKeySequence::mnemonic(label->text()).isEmpty())
            shown << QString("%1 \"%2\"").arg(label->objectName(), label->text());
    }
    return shown;
}

// The fields of a form that lie over one another: a box laid out across
// columns that another field also stands in.
inline QStringList fieldsOverlapping(QWidget *form)
{
    QStringList over;
    QList<QWidget *> parents = form->findChildren<QWidget *>();
    parents << form;
    for (QWidget *parent : parents) {
        QList<QWidget *> shown;
        for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0)
                shown << w;
        for (int a = 0; a < shown.size(); ++a)
            for (int b = a + 1; b < shown.size(); ++b)
                if (shown[a]->geometry().intersects(shown[b]->geometry()))
                    over << QString("%1 and %2").arg(shown[a]->objectName(), shown[b]->objectName());
    }
    return over;
}
