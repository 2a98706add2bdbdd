#pragma once
#include "app/app_context.h"
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class VbGrid;

// SEARCH GROUP / MEET: finds groups by a LIKE pattern on their name. The opener
// says who it is by a caller number and hands the form what to do with a pick,
// so the search needs to know nothing of the forms that use it:
// caller 0 (the menu) only browses; 1 and 2 (the address-book forms) receive
// the picked code through `onPick` and the form closes; any other number
// closes the form on a pick.
class frm_SearchGroupMeet : public QDialog {
    Q_OBJECT
public:
    using PickHandler = std::function<void(const QString &groupCode)>;

    frm_SearchGroupMeet(AppContext &context, int caller = 0, PickHandler onPick = {}, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_Grid1();

private:
    void pickRow(int row);

    AppContext &m_context;
    int m_caller;
    PickHandler m_onPick;
    QLineEdit *m_text = nullptr;
    QPushButton *m_show = nullptr;
    VbGrid *m_grid = nullptr;
};
