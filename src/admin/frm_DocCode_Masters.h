#pragma once
#include "app/bound_grid_form.h"

// "DOCUMENT CODES MAINTENANCE MASTER": MST_DOCUMENTCODES in a grid bound to
// the table; letters typed become capitals and Enter moves to the next cell.
class frm_DocCode_Masters : public BoundGridForm {
    Q_OBJECT
public:
    explicit frm_DocCode_Masters(AppContext &context, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
