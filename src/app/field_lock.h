#pragma once
class QWidget;

// Locks a field against change, or opens it again. A locked field is
// read-only, not disabled: it shows its value in the normal text colour and
// still takes the focus, only its value cannot be changed. A box, a text box
// or a date box becomes read-only; a drop-down list keeps its entry (a click,
// the wheel and the keys that choose or open do nothing). The colour of a
// locked field stays the caller's.
void setFieldLocked(QWidget *field, bool locked);

// Gives a field the back colour of locked fields (&HFFFFC0), or the normal
// one again. A drop-down list is drawn on its button, which takes it too.
void setLockedColour(QWidget *field, bool locked);

// Whether the field is locked so: read-only, or a list kept at its entry.
bool isFieldLocked(const QWidget *field);
