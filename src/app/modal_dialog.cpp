#include "app/modal_dialog.h"
#include "app/caption_buddies.h"
#include "app/window_fit.h"
#include <QWidget>

void showModalDialog(QWidget *form)
{
    attachCaptionBuddies(form);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    keepToolbarsWhole(form);
    form->show();
    fitTopLevelForm(form, formRoom(form->parentWidget() ? form->parentWidget()->window() : nullptr, form));
}
