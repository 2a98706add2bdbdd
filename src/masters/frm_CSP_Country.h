/*
 * A dialog whose grid picks the country that its name box edits and its toolbar saves.
 */
#pragma once
#include "app/app_context.h"
#include "masters/master_common.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class VbGrid;
class FormToolbar;

// COUNTRY MAINTENANCE: adds countries and renames them.
class frm_CSP_Country : public QDialog {
    Q_OBJECT
public:
    explicit frm_CSP_Country(AppContext &context, QWidget *parent = nullptr);
    ~frm_CSP_Country() override;

    void Load_Init(bool newRecord);
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_Country();
    void Save_Record();

private:
    void pickRow(int row);

    AppContext &m_context;
    // The country being edited: a fresh key makes the next save add one, a picked row's key makes
    // it rename.
    MasterKey m_key;
    QLabel *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    VbGrid *m_grid = nullptr;
    FormToolbar *m_toolbar = nullptr;
};
