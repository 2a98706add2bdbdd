#pragma once
#include "app/app_context.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "COMPANY PROFILE": shows the company and stores the address of its pictures.
class frm_CompanyProfile : public QDialog {
    Q_OBJECT
public:
    explicit frm_CompanyProfile(AppContext &context, QWidget *parent = nullptr);

    void Show_Record();
    void Save_Record();

private:
    AppContext &m_context;
    QLabel *m_compName = nullptr;
    QLabel *m_cityName = nullptr;
    QLabel *m_stateName = nullptr;
    QLineEdit *m_imgUrl = nullptr;
    QPushButton *m_save = nullptr;
};
