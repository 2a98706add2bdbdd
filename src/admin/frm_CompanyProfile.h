#pragma once
#include "admin/company_profile.h"
#include "app/app_context.h"
#include <QDialog>
#include <QHash>

class QLineEdit;
class QPushButton;

// "COMPANY PROFILE": the company's name, city and state, the office's address
// block, GSTIN, bank details and the city of its courts, which the prints
// show, and the address of its pictures; an administrator corrects them here.
class frm_CompanyProfile : public QDialog {
    Q_OBJECT
public:
    explicit frm_CompanyProfile(AppContext &context, QWidget *parent = nullptr);

    void Show_Record();
    void Save_Record();

private:
    QLineEdit *box(const company_profile::Field &field) const;
    company_profile::Profile typed() const;

    AppContext &m_context;
    QHash<QString, QLineEdit *> m_boxes;  // by the field's control name
    QPushButton *m_save = nullptr;
};
