#pragma once
#include "app/app_context.h"
#include <QWidget>

class FormToolbar;
class QComboBox;
class QLabel;
class QLineEdit;
class VbGrid;

// "DOCUMENT - ACCOUNT CODE LINKAGE MASTER": the account heads of each document code.
class frm_DocCode_Acc_Combination : public QWidget {
    Q_OBJECT
public:
    explicit frm_DocCode_Acc_Combination(AppContext &context, QWidget *parent = nullptr);

    // False when the read failed (and was told).
    bool Load_DocumentCode();
    bool Show_DocumentDesc();
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Save_Record();
    void Load_Init();
    void Delete_Record();
    void Chk_DocCode();
    void Lock_Record(bool lock);
    void pickRow(int row);

private:
    void buildControls();
    void codeChosen();
    void lockBox(QLineEdit *box, bool lock);

    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QComboBox *m_docCode = nullptr;
    QLabel *m_docDesc = nullptr;
    QLineEdit *m_accCode = nullptr;
    QLineEdit *m_accDesc = nullptr;
    VbGrid *m_grid = nullptr;
};
