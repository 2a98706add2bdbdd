#pragma once
#include "app/listing_form.h"
#include "registration/party_list.h"

class QComboBox;
class QRadioButton;

// LIST OF PARTY REGISTRATION BETWEEN DATES: the parties registered between two
// dates, all of them, of one party type or of one place, and their count by
// party type. Reads only.
class frm_LstPartyRegd : public ListingForm {
    Q_OBJECT
public:
    explicit frm_LstPartyRegd(AppContext &context, QWidget *parent = nullptr);

    bool Load_Country();  // false when the read failed (and was told)
    void Load_State();
    void Load_Place();
    void Load_PartyType();
    void Load_EmptyGrid1();
    // False when the read failed: both grids stay as they were.
    bool Load_Grid1();
    void Load_EmptyGrid2();
    void Load_Grid2();

protected:
    void showRecords() override;
    void layOutGrids() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFilters();
    PartyListFilter currentFilter() const;
    // Fills a filter list; a failed read leaves it empty and is shown.
    // False when the read failed (and was told).
    bool refill(QComboBox *list, const ReadResult<QStringList> &read);
    QComboBox *listBelow(QComboBox *list) const;

    QRadioButton *m_all = nullptr;
    QRadioButton *m_byType = nullptr;
    QRadioButton *m_byPlace = nullptr;
    QComboBox *m_partyType = nullptr;
    QComboBox *m_country = nullptr;
    QComboBox *m_state = nullptr;
    QComboBox *m_place = nullptr;
    PartyListRead m_read;  // the last list read, its counts with it
};
