#pragma once
#include "app/bound_grid_form.h"

// "Counter Details": MST_COUNTER in a grid bound to the table, so that an
// administrator can set a counter.
class frm_Counter : public BoundGridForm {
    Q_OBJECT
public:
    explicit frm_Counter(AppContext &context, QWidget *parent = nullptr);
};
