#pragma once
#include "quotation/lines/quotation_line_dialog.h"

class QComboBox;
class QDateEdit;

// ADD VEHICLE RATE: adds, changes and deletes the vehicle lines of the
// quotation open in the quotation form, which it asks to reload and re-save
// after every change.
class frm_BQ_AddVehicle : public QuotationLineDialog {
    Q_OBJECT
public:
    frm_BQ_AddVehicle(AppContext &context, QuotationHost &host, QWidget *parent = nullptr);

    void Load_Init(bool isNew);
    void Load_VehicleBrand();
    void Show_VehicleCode();
    void Calc_Total();
    void Save_Record();
    void Show_Record();
    void Delete_Record();
    void Load_EmptyGridVeh();
    void Load_GridVeh();
    void Load_GridVehItn();

private:
    void buildControls();
    void setDatesQuietly(const QDate &start, const QDate &end);
    void reloadLines() override { Load_GridVeh(); }
    void showPickedLine() override { Show_Record(); }

    QDateEdit *m_start = nullptr;
    QDateEdit *m_end = nullptr;
    QLabel *m_days = nullptr;
    QComboBox *m_brand = nullptr;
    QLabel *m_brandCode = nullptr;
    VbGrid *m_itinerary = nullptr;
};
