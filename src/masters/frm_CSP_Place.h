#pragma once
#include "app/app_context.h"
#include "masters/master_common.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class VbGrid;
class FormToolbar;

// PLACE MAINTENANCE: the places of each state of each country.
class frm_CSP_Place : public QDialog {
    Q_OBJECT
public:
    explicit frm_CSP_Place(AppContext &context, QWidget *parent = nullptr);
    ~frm_CSP_Place() override;

    bool Load_Country();  // false when the read failed (and was told)
    void Show_CountryCode();
    void Load_State();
    void Show_StateCode();
    void Load_Init(bool newRecord);
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_Record();
    void Save_Record();

private:
    void pickRow(int row);
    // A place loaded under another country or state is dropped, not moved.
    void dropLoadedPlaceIfMoved();

    AppContext &m_context;
    MasterKey m_key;
    qint64 m_loadedCountry = 0;
    qint64 m_loadedState = 0;
    QComboBox *m_country = nullptr;
    QLabel *m_countryCode = nullptr;
    QComboBox *m_state = nullptr;
    QLabel *m_stateCode = nullptr;
    QLabel *m_placeCode = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_updateByOn = nullptr;
    VbGrid *m_grid = nullptr;
    FormToolbar *m_toolbar = nullptr;
};
