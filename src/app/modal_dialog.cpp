#include "app/modal_dialog.h"
#include "app/caption_buddies.h"
#include <QWidget>

void showModalDialog(QWidget *form)
{
    attachCaptionBuddies(form);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
}
