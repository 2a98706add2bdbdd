#include "app/modal_dialog.h"
#include <QWidget>

void showModalDialog(QWidget *form)
{
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
}
