#pragma once
#include "app/app_context.h"
#include "masters/master_common.h"
#include "masters/place_master.h"
#include <QDialog>
#include <optional>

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
    // The places of the state, read (none for no state); nothing when the
    // read failed (told) or was cancelled.
    std::optional<QList<PlaceRecord>> readPlaces(qint64 country, qint64 state);
    // Shows the state's code and places under the country and state chosen.
    void showPlaces(qint64 state, const QList<PlaceRecord> &places);
    // Fills the grid, laid out empty, with the places.
    void fillPlaces(const QList<PlaceRecord> &places);
    // Puts the country and state whose places the grid shows back in their boxes.
    void keepShownChoice();

    AppContext &m_context;
    MasterKey m_key;
    qint64 m_loadedCountry = 0;
    qint64 m_loadedState = 0;
    QString m_shownCountry;  // the country and state whose places the grid shows
    QString m_shownState;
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
