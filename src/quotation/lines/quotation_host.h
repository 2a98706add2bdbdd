#pragma once
#include <QDate>
#include <QString>

class QWidget;

// What a line or editor dialog reads of the open quotation when it opens.
// Numbers are the trimmed texts of the quotation form's boxes and labels.
struct QuotationIdentity {
    QString docCode;      // lbl_DocCode, "QGBL01"
    QString docNo;        // lbl_DocNO, "0" until the first save
    QDate docDate;        // txt_DocDate
    QString leadNo;       // txt_LeadCode
    QString itineraryNo;  // txt_ItineraryNO
    QDate journeyStart;   // txt_JStartDt
};

// The open quotation as the dialogs opened from it see it: they read its
// identity and, after a change of their own, ask it to reload and re-save.
// The quotation form implements this; tests use a recording stand-in.
class QuotationHost {
public:
    virtual ~QuotationHost() = default;

    virtual QuotationIdentity identity() const = 0;
    virtual QWidget *hostWidget() = 0;  // the form the dialogs stand over

    virtual void Load_HotelGrid() = 0;
    virtual void Load_GridVeh() = 0;
    virtual void Load_GridOthrCost() = 0;
    virtual void Load_GridSummary() = 0;
    virtual void Save_Transaction() = 0;
    virtual void Load_Itinerary() = 0;
};
