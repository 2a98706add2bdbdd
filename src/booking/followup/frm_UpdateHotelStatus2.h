#pragma once
#include "app/app_context.h"
#include "booking/followup/hotel_status.h"
#include <QDialog>
#include <QMap>
#include <optional>

class QComboBox;
class QLabel;
class FormToolbar;
class frm_UpdateHotelStatus;

// UPDATE HOTEL STATUS (the dialog): sets the hotel status of the line picked
// on the list. The save acts on the line the dialog shows; each refresh takes
// the list's pick afresh, and each save reloads the list.
class frm_UpdateHotelStatus2 : public QDialog {
    Q_OBJECT
public:
    frm_UpdateHotelStatus2(AppContext &context, frm_UpdateHotelStatus *list, QWidget *parent = nullptr);
    ~frm_UpdateHotelStatus2() override;

    void Load_HotelStatus();
    void Show_HotelStatusCode();
    void Show_Record();
    void Save_Record();

private:
    void buildControls();
    QLabel *value(const QString &name) const { return m_values.value(name); }

    AppContext &m_context;
    frm_UpdateHotelStatus *m_list;
    std::optional<HotelLine> m_shown;
    FormToolbar *m_toolbar = nullptr;
    QComboBox *m_status = nullptr;
    QMap<QString, QLabel *> m_values;
};
