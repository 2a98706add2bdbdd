/*
 * Turns a failed check into a message and then moves the focus to the control at fault, so that
 * the user can correct it at once.
 */
#include "app/check_refusal.h"
#include "app/message_service.h"
#include <QWidget>

void focusNamed(QWidget *within, const QString &name)
{
    if (name.isEmpty())
        return;
    if (auto *field = within->findChild<QWidget *>(name))
        field->setFocus();
}

bool checkPassed(MessageService &messages, QWidget *form, const FieldCheck &check)
{
    if (check.ok())
        return true;
    messages.info(form, check.message);
    focusNamed(form, check.field);
    return false;
}
