#pragma once
#include "app/app_context.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The cancellation of a tax invoice ("CANCEL INVOICE ( INV001 )"): the
// invoice of the number typed is shown, and "&Cancel Invoice" cancels the
// invoice shown, only while it is approved. Editing the number lets go of
// the invoice shown.
class frm_CNCL_INV001 : public QDialog {
    Q_OBJECT
public:
    explicit frm_CNCL_INV001(AppContext &context, QWidget *parent = nullptr);

    void Load_Init();
    void Show_Record();
    void CNCL_Record();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();

    AppContext &m_context;
    qint64 m_shown = 0;  // the invoice shown and approved; 0 for none
    QLineEdit *m_number = nullptr;
    QLineEdit *m_reason = nullptr;
    QPushButton *m_cancel = nullptr;
    QList<QLabel *> m_values;
};
