#pragma once
#include "app/app_context.h"
#include "quotation/lines/quotation_host.h"
#include <QSet>
#include <QWidget>

class FormToolbar;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class VbGrid;
struct GridLayout;
struct QuotationSaveInput;

// GENERATE QUOTATION AGAINST BUSINESS LEADS ( QGBL01 ): one quotation for a
// business lead at a time: its lead and itinerary, tourist data, the copy of
// the itinerary, the hotel, vehicle and other-charge lines, and the pricing.
// The line dialogs read its identity and call its loaders back.
class frm_BusinessLeads_Quotation : public QWidget, public QuotationHost {
    Q_OBJECT
public:
    explicit frm_BusinessLeads_Quotation(AppContext &context, QWidget *parent = nullptr);
    ~frm_BusinessLeads_Quotation() override;

    // What the line and editor dialogs use.
    QuotationIdentity identity() const override;
    QWidget *hostWidget() override { return this; }
    void Load_HotelGrid() override;
    void Load_GridVeh() override;
    void Load_GridOthrCost() override;
    void Load_GridSummary() override;
    void Save_Transaction() override;
    void Load_Itinerary() override;

    // Procedures the searches and the save call.
    void Show_LeadDetails();
    void Show_ItineraryName();
    void Show_Record();
    void Save_Record();

    void Load_Init(bool newRecord);
    void Chk_DocStatus();

    void LoadEmptyGridHotel();
    void Load_EmptyGridVeh();
    void Load_EmptyOthrCost();
    void Load_EmptyGridSummary();
    void Load_EmptyOthrQuotation();
    void Load_OthrQuotation();
    void Load_EmptyItinerary();
    void Delete_ItnQuote();

    void Calc_GrandTotal();
    void Chk_MrkUp();
    void Load_MrkupOn();
    void Load_Tax();
    void Load_TaxCode();

    // The four document files, under the program's folder.
    QString Quot_HtmlPath, Confirm_HtmlPath, QuotVeh_HtmlPath, CostSheet_HtmlPath;

private:
    // Layout, built once.
    void buildForm();
    QWidget *buildQuotationTab();
    QWidget *buildSummaryTab();
    QWidget *buildLinesTab(const char *gridName, const char *sumName, const QString &sumCaption,
                           QList<QPushButton *> buttons);
    QWidget *buildLeadTab();
    QWidget *buildItineraryTab();
    QWidget *buildOtherQuotationTab();
    QWidget *buildPreviewTab(int pane, const char *check, const char *email, const char *subject,
                             const char *reply, const char *send, const char *save);
    QWidget *buildCostSheetTab();
    QLabel *valueLabel(const char *name, bool tinted = false);
    QLineEdit *box(const char *name);
    QPushButton *button(const char *name, const QString &caption);
    void wireEvents();
    void wirePricing();
    void closeBookingForms();

    // Pieces of the procedures.
    void clearLeadDetails();
    void setLabel(const char *name, const QString &text);
    QString labelText(const char *name) const;
    QString trimmedLabel(const char *name) const;
    void setEnabledIfAvailable(QWidget *widget, bool enabled);
    void layOut(VbGrid *grid, const GridLayout &layout);
    void fill(VbGrid *grid, const QList<QStringList> &rows);
    QuotationSaveInput saveInput() const;
    void setLocked(QLineEdit *field, bool locked);
    void openLineDialog(bool (*open)(AppContext &, QuotationHost &));
    void Add_Hotel();

    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QTabWidget *m_tab1 = nullptr;
    QTabWidget *m_tab2 = nullptr;

    QLabel *m_docCode = nullptr, *m_docNo = nullptr;
    QDateEdit *m_docDate = nullptr, *m_startDate = nullptr, *m_endDate = nullptr;
    QLineEdit *m_leadCode = nullptr, *m_itineraryNo = nullptr;
    QPushButton *m_srcLead = nullptr, *m_srcItinerary = nullptr;

    QComboBox *m_markupOn = nullptr, *m_taxName = nullptr;
    QLineEdit *m_commPer = nullptr, *m_commAmt = nullptr, *m_taxable = nullptr, *m_taxPercent = nullptr;
    bool m_taxableOwn = false;  // the user typed a taxable amount of his own
    bool m_pricing = false;     // Calc_GrandTotal is writing its results

    VbGrid *m_gridHotel = nullptr, *m_gridVeh = nullptr, *m_gridOthr = nullptr, *m_gridSummary = nullptr;
    VbGrid *m_gridItinerary = nullptr, *m_gridOthrQuotation = nullptr;
    QLabel *m_itnDesc = nullptr;
    QPushButton *m_modItn = nullptr, *m_modInclusion = nullptr, *m_modExclusion = nullptr;

    // Buttons whose work (documents, mail, the voucher, the quotation search)
    // is not part of the program yet: present, never enabled.
    QSet<QObject *> m_notYetAvailable;
};
