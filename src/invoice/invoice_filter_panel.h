#pragma once
#include "app/app_context.h"
#include "invoice/invoice_list.h"
#include <QObject>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The filter the invoice searches and lists share: "&ALL RECORDS", "&CBPT NO"
// with its booking box, "&PARTY CODE" with its party box, the party search
// and the party's name. Entering a box switches its option on; the option
// last switched on is the filter that applies.
class InvoiceFilterPanel : public QObject {
    Q_OBJECT
public:
    // Lays the panel out in `layout` from row `row`, column `column` on;
    // `partyCaller` is the party search's caller number.
    InvoiceFilterPanel(AppContext &context, QWidget *form, QGridLayout *layout, int row, int column,
                       int partyCaller);

    InvoiceFilter filter() const;
    QString typed() const;
    void Show_PartyName();
    // For a form whose party code is only typed.
    void hidePartySearch();

    QLineEdit *partyCode() const { return m_partyCode; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchParty();

    AppContext &m_context;
    QWidget *m_form;
    int m_partyCaller;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_booking = nullptr;
    QRadioButton *m_party = nullptr;
    QLineEdit *m_bookingNo = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QPushButton *m_srcParty = nullptr;
    QLabel *m_partyName = nullptr;
};

// The colour of an invoice row by its status: approved and cancelled rows
// are coloured, any other keeps the grid's own (an invalid colour).
class QColor;
QColor invoiceRowColour(const QString &status);
