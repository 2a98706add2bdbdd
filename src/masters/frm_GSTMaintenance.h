/*
 * Declares a dialog that holds one GST record in five edit boxes and two stamp labels, beside a
 * grid and a toolbar. Loading, showing and saving are separate public calls, while row picks and
 * filtered events stay internal.
 */
#pragma once
#include "app/app_context.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class VbGrid;
class FormToolbar;

// GST MAINTENANCE: the SAC code and GST rates of each kind of service.
class frm_GSTMaintenance : public QDialog {
    Q_OBJECT
public:
    explicit frm_GSTMaintenance(AppContext &context, QWidget *parent = nullptr);
    ~frm_GSTMaintenance() override;

    void Load_Init(bool clearKey);
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_Record();
    void Save_Record();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickRow(int row);

    // Held by reference, so the context must outlive the dialog.
    AppContext &m_context;
    QLineEdit *m_gstFor = nullptr;
    QLineEdit *m_sacCode = nullptr;
    QLineEdit *m_cgst = nullptr;
    QLineEdit *m_sgst = nullptr;
    QLineEdit *m_igst = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_updateByOn = nullptr;
    VbGrid *m_grid = nullptr;
    FormToolbar *m_toolbar = nullptr;
};
