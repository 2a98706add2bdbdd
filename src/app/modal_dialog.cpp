/*
 * Sets the form up before it is shown, then fits it using its parent's top-level window, or null
 * when it has no parent.
 */
#include "app/modal_dialog.h"
#include "app/caption_buddies.h"
#include "app/window_fit.h"
#include "app/window_return.h"
#include <QWidget>

void showModalDialog(QWidget *form)
{
    attachCaptionBuddies(form);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    keepToolbarsWhole(form);
    returnToOpenerOnClose(form, form->parentWidget());
    form->show();
    fitTopLevelForm(form, formRoom(form->parentWidget() ? form->parentWidget()->window() : nullptr, form));
}
