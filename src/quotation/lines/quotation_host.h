#pragma once
#include <QDate>
#include <QString>

class QWidget;

// What a line or editor dialog reads of the open quotation when it opens:
// the numbers of the record the quotation form holds, as plain texts.
struct QuotationIdentity {
    QString docCode;      // "QGBL01"
    QString docNo;        // "0" until the first save
    QDate docDate;        // txt_DocDate
    QString leadNo;       // the quotation's lead; empty when it has none
    QString itineraryNo;  // the quotation's itinerary; empty when it has none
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
