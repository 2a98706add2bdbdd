#pragma once

class QWidget;

// A form's handlers never run on a form that is being destroyed. Taking a
// form down still moves the focus (the dialog hides, its fields go one by
// one), and a field's leave handler (a total recalculated, a box filled in)
// would then work on a form whose own members are already gone. Once the
// form's own destructor has run, the focus leaving, the hiding and the
// pointer leaving reach none of its fields.
// Every form that binds a key is guarded; calling it twice does no harm.
void guardFormTeardown(QWidget *form);
