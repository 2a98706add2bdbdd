#pragma once
#include "db/field_limits.h"

class MessageService;
class QWidget;

// Puts the focus on the control named `name` (its objectName) inside
// `within`. Nothing for an empty name: a check that names no control would
// otherwise match the first child without a name.
void focusNamed(QWidget *within, const QString &name);

// Shows why a check refused and puts the focus on the control it names (by
// objectName, inside `form`). True, showing nothing, when the check passed.
bool checkPassed(MessageService &messages, QWidget *form, const FieldCheck &check);
