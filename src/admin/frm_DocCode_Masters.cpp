#include "admin/frm_DocCode_Masters.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

namespace {

BoundGridConfig documentCodesGrid()
{
    BoundGridConfig config;
    config.objectName = "frm_DocCode_Masters";
    config.caption = "DOCUMENT CODES MAINTENANCE MASTER";
    config.dataObjectName = "Ado_DocCodes";
    config.dataCaption = "DOCUMENT CODE MAINTENANCE";
    config.table = "MST_DOCUMENTCODES";
    config.orderBy = "SLNO";
    config.columns = {{"SLNO", "SL NO", 705, false, KeyFilterKind::UpperCase},
                      {"DOC_CODE", "DOC CODE", 1140, false, KeyFilterKind::UpperCase},
                      {"DOC_DESCRIPTION", "DESCRIPTION", 4005, false, KeyFilterKind::UpperCase},
                      {"DOC_HEADER", "HEADER CAPTION", 3000, false, KeyFilterKind::UpperCase}};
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
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(grid(), &tab);
            return true;
        }
    }
    return BoundGridForm::eventFilter(watched, event);
}
