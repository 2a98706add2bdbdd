/*
 * Hooks the saving mark to a press; Qt runs slots in the order they were connected, hence the need
 * to come first.
 */
#include "app/saving_action.h"
#include "db/server_call.h"
#include <QAbstractButton>
#include <QAction>

void markSavingOn(QAction *action)
{
    QObject::connect(action, &QAction::triggered, action, [] { server_call::markActionSaving(); });
}

void markSavingOn(QAbstractButton *button)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [] { server_call::markActionSaving(); });
}
