/*
 * Sets up an editable grid over MST_DOCUMENTCODES and makes Enter act as Tab in it. The columns'
 * names, kinds and lengths come from admin_columns, and BoundGridForm receives them as one
 * configuration; this class itself adds only the key handling.
 */
#include "admin/frm_DocCode_Masters.h"
#include "admin/admin_columns.h"
#include "db/field_limits.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

namespace {

// Every cell turns typed letters into capitals; what its column cannot hold is refused.
BoundGridColumn declaredColumn(const Column &column, const QString &caption, int widthTwips,
                               Required required = Required::No)
{
    // The check captures its values by copy because it is called after this function has returned.
    // The last entry limits the typed length for text columns; other kinds pass 0 and rely on the
    // check.
    return {column.name,
            caption,
            widthTwips,
            false,
            KeyFilterKind::UpperCase,
            [column, caption, required](const QVariant &value) { return cellValue(value, column, caption, required); },
            column.kind == ColumnKind::Text ? boxLength(column) : 0};
}

BoundGridConfig documentCodesGrid()
{
    BoundGridConfig config;
    config.objectName = "frm_DocCode_Masters";
    config.caption = "DOCUMENT CODES MAINTENANCE MASTER";
    config.dataObjectName = "Ado_DocCodes";
    config.dataCaption = "DOCUMENT CODE MAINTENANCE";
    config.table = "MST_DOCUMENTCODES";
    config.orderBy = "SLNO";
    config.columns = {declaredColumn(admin_columns::documentSlNo(), "SL NO", 705),
                      // The table's key: a row is not stored without it.
                      declaredColumn(admin_columns::documentCode(), "DOC CODE", 1140, Required::Yes),
                      declaredColumn(admin_columns::documentDescription(), "DESCRIPTION", 4005),
                      declaredColumn(admin_columns::documentHeader(), "HEADER CAPTION", 3000)};
    return config;
}

} // namespace

frm_DocCode_Masters::frm_DocCode_Masters(AppContext &context, QWidget *parent)
    : BoundGridForm(context, documentCodesGrid(), parent)
{
    grid()->installEventFilter(this);
}

bool frm_DocCode_Masters::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main Enter key, Key_Enter the one on the number pad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // sendEvent delivers at once, so the event may live on the stack. It passes through
            // this filter again, but as Tab it goes on to the base class and cannot loop.
            QCoreApplication::sendEvent(grid(), &tab);
            return true;
        }
    }
    return BoundGridForm::eventFilter(watched, event);
}
