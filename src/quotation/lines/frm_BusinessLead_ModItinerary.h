#pragma once
#include "app/app_context.h"
#include "quotation/lines/quotation_host.h"
#include "registration/itinerary_day_fields.h"
#include <QDialog>
#include <QList>
#include <QPointer>
#include <optional>

class FormToolbar;
class QLabel;
class VbGrid;

// MODIFY ITINERARY DETAILS: rewrites one day line of the quotation's own copy
// of its itinerary, then has the quotation form reload its itinerary grid.
class frm_BusinessLead_ModItinerary : public QDialog {
    Q_OBJECT
public:
    frm_BusinessLead_ModItinerary(AppContext &context, QuotationHost &host, QWidget *parent = nullptr);
    ~frm_BusinessLead_ModItinerary() override;

    void Load_Init();
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_Record();
    void Save_Record();

private:
    void buildFields();
    void pickRow(int row);
    void applySerialRule();

    AppContext &m_context;
    QuotationHost &m_host;
    QPointer<QWidget> m_hostWidget;  // the host is called back only while it stands
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_itnCode = nullptr;
    QLabel *m_quotNo = nullptr;
    ItineraryDayFields m_fields;
    VbGrid *m_grid = nullptr;
    QList<qint64> m_serials;             // serials listed by the last Load_Grid1
    std::optional<qint64> m_recalled;    // the line picked from the grid, if any
};
