#pragma once
#include "app/app_context.h"
#include "booking/followup/vehicle_sheet.h"
#include <QDialog>
#include <QMap>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class VbGrid;
class frm_VehBookSheet;

// ADD DETAILS TO VEHICLE BOOKING SHEET ( VBS001 ): one sheet for a lead, with
// the lead's latest priced quotation and its days beside it. A new sheet
// draws its number at its first save; every later save rewrites that row.
class frm_VehBookSheet_Add : public QDialog {
    Q_OBJECT
public:
    // `sheet`: nothing for a new sheet; the number of the sheet to change
    // (0 when the list had none picked, which cannot be saved).
    frm_VehBookSheet_Add(AppContext &context, frm_VehBookSheet *list, std::optional<qint64> sheet,
                         QWidget *parent = nullptr);

    void Load_Init(bool isNew);
    bool Load_VehBrand();  // false when the read failed (and was told)
    void Show_VehBrandID();
    void Load_EmptyGrid1();
    // Each false when its read failed (the failure is told).
    bool Show_LeadDetails();
    bool Show_PartyDetails();
    void Show_QuotDetails();
    void Show_Record();
    void Save_Record();

private:
    void buildControls();
    QLabel *value(const QString &name) const { return m_values.value(name); }

    AppContext &m_context;
    frm_VehBookSheet *m_list;
    std::optional<qint64> m_number;      // the sheet's number; 0 for a new sheet; nothing when none was chosen
    std::optional<SheetLead> m_lead;     // the lead whose party is shown
    std::optional<qint64> m_owner;       // the vehicle owner whose name is shown
    qint64 m_brandId = 0;

    QDateEdit *m_bookDate = nullptr;
    QLineEdit *m_leadNo = nullptr, *m_service = nullptr, *m_vehicles = nullptr, *m_ownerCode = nullptr,
              *m_remarks = nullptr;
    QComboBox *m_brand = nullptr;
    VbGrid *m_grid = nullptr;
    QMap<QString, QLabel *> m_values;
};
