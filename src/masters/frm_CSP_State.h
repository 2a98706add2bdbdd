#pragma once
#include "app/app_context.h"
#include "masters/master_common.h"
#include "masters/state_master.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class VbGrid;
class FormToolbar;

// STATE MAINTNE: the states of each country, their GST state codes and the
// company's own state.
class frm_CSP_State : public QDialog {
    Q_OBJECT
public:
    explicit frm_CSP_State(AppContext &context, QWidget *parent = nullptr);
    ~frm_CSP_State() override;

    bool Load_Country();  // false when the read failed (and was told)
    void Show_CountryCode();
    void Load_Default();
    void Load_Init(bool newRecord);
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_Record();
    void Save_Record();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickRow(int row);
    // Fills the grid, laid out empty, with the states of the country the box shows.
    void showStates(const QList<StateRecord> &states);
    // Puts the country whose states the grid shows back in the box.

    AppContext &m_context;
    MasterKey m_key;
    qint64 m_loadedCountry = 0;  // the country the loaded state belongs to
    QString m_shownCountry;      // the country whose states the grid shows
    QComboBox *m_country = nullptr;
    QLabel *m_countryCode = nullptr;
    QLabel *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_taxCode = nullptr;
    QComboBox *m_def = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_updateByOn = nullptr;
    VbGrid *m_grid = nullptr;
    FormToolbar *m_toolbar = nullptr;
};
