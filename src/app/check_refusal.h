#pragma once
#include "db/field_limits.h"

class MessageService;
class QWidget;

// Shows why a check refused and puts the focus on the control it names (by
// objectName, inside `form`). True, showing nothing, when the check passed.
bool checkPassed(MessageService &messages, QWidget *form, const FieldCheck &check);
