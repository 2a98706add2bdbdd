#pragma once
#include "app/app_context.h"
#include "masters/colour_picker.h"
#include "masters/status_config.h"
#include "masters/status_record.h"
#include <QDialog>
#include <QPointer>
#include <array>

class FormToolbar;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VbGrid;


// The entry form that the four status masters share: code, name, order number,
// back and text colours, lock flags where the master has them, and the list of
// statuses painted in their own colours.
class StatusMasterForm : public QDialog {
    Q_OBJECT
public:
    StatusMasterForm(AppContext &context, const StatusMasterConfig &config, QWidget *parent = nullptr);

    void Load_Init(bool isNew);
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_Record();
    void Save_Record();

    // The list row chosen by a double click or Enter.
    void showListRow(int row);
    // A colour button: opens the picker with this form's boxes.
    void openColourPicker(int callerCode);
    Colour_Picker *colourPicker() const { return m_picker; }
    const StatusMasterConfig &config() const { return m_config; }

protected:
    // Every lock drop-down gets "N" and "Y", "N" chosen.
    void fillLockChoices();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void setFocusOrder();
    StatusRecord recordOnScreen() const;
    qint64 currentCode() const;
    QLineEdit *numberBox(const QString &name, int maxLength);
    QWidget *field(const QString &name) const;

    AppContext &m_context;
    const StatusMasterConfig &m_config;
    FormToolbar *m_toolbar = nullptr;
    QLabel *lbl_Code = nullptr;
    QLineEdit *txt_Status = nullptr;
    QLineEdit *txt_SlNO = nullptr;
    std::array<QLineEdit *, 3> m_back{};
    std::array<QLineEdit *, 3> m_fore{};
    QList<QComboBox *> m_locks;
    QPushButton *Cmb_PickColor = nullptr;
    QPushButton *Cmb_PickColor2 = nullptr;
    QLabel *lbl_CreatedByOn = nullptr;
    QLabel *lbl_UpdateByOn = nullptr;
    VbGrid *Grid1 = nullptr;
    QPointer<Colour_Picker> m_picker;
    bool m_centred = false;
    qint64 m_unstoredCode = 0;  // drawn by a save that failed: not shown, the next save writes under it
};
