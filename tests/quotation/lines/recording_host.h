#pragma once
#include "quotation/lines/quotation_host.h"
#include <QStringList>
#include <QWidget>

// Stands in for the quotation form: hands the dialogs a fixed identity and
// records which of its procedures they call back, in order.
class RecordingHost : public QuotationHost {
public:
    QuotationIdentity id{"QGBL01", "7", QDate(2026, 12, 1), "15", "3", QDate(2027, 1, 10)};
    QStringList calls;
    QWidget widget;

    QuotationIdentity identity() const override { return id; }
    QWidget *hostWidget() override { return &widget; }
    void Load_HotelGrid() override { calls << "Load_HotelGrid"; }
    void Load_GridVeh() override { calls << "Load_GridVeh"; }
    void Load_GridOthrCost() override { calls << "Load_GridOthrCost"; }
    void Load_GridSummary() override { calls << "Load_GridSummary"; }
    void Save_Transaction() override { calls << "Save_Transaction"; }
    void Load_Itinerary() override { calls << "Load_Itinerary"; }
};
