#pragma once
#include "app/app_context.h"
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// "Export - Import Menu Details": carries the menu catalogue between the
// database and a desk-top database file.
class frm_ExpImpMenuDetails : public QDialog {
    Q_OBJECT
public:
    explicit frm_ExpImpMenuDetails(AppContext &context, QWidget *parent = nullptr);

    void Load_Init();
    void Select_File();
    void ConnectDB();
    void ExpData(const QString &path);
    void ImpData(const QString &path);

private:
    void showMessage(const QString &text);
    void optionChanged();

    AppContext &m_context;
    QRadioButton *m_export = nullptr;
    QRadioButton *m_import = nullptr;
    QPushButton *m_browse = nullptr;
    QLabel *m_filePath = nullptr;
    QPushButton *m_proceed = nullptr;
    QLabel *m_msg = nullptr;
};
