#include "app/check_refusal.h"
#include "app/message_service.h"
#include <QWidget>

bool checkPassed(MessageService &messages, QWidget *form, const FieldCheck &check)
{
    if (check.ok())
        return true;
    messages.info(form, check.message);
    if (auto *field = form->findChild<QWidget *>(check.field))
        field->setFocus();
    return false;
}
