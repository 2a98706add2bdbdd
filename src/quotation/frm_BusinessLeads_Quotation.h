#pragma once
#include "app/app_context.h"
#include "leads/lead_role.h"
#include "platform/smtp_sender.h"
#include "quotation/documents/document_kind.h"
#include "quotation/documents/document_runs.h"
#include "quotation/lines/quotation_host.h"
#include "quotation/quotation_grids.h"
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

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
struct DocumentInput;
struct QuotationLead;
struct QuotationSaveInput;

// GENERATE QUOTATION AGAINST BUSINESS LEADS ( QGBL01 ): one quotation for a
// business lead at a time: its lead and itinerary, tourist data, the copy of
// the itinerary, the hotel, vehicle and other-charge lines, and the pricing.
// The line dialogs read its identity and call its loaders back.
//
// The record on the form (its number, lock and status, the lead and the
// itinerary looked up, the tax code) lives in typed members; the labels only
// show it.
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
    // Shows the stored quotation `docNo` (the form stays on that number).
    void Show_Record(qint64 docNo);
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

    // The documents. The preview button re-saves the header (unless the
    // quotation is locked) and writes the first three; the cost sheet has its
    // own button. A document that fails shows its reason and nothing.
    void Preview_Documents();
    void Preview_Quotation();
    void Preview_Confirmation();
    void Preview_QuotVehicle();
    void Generate_CostSheet();
    // What the last runs made, for the mail and copy buttons to check.
    const DocumentRuns &documentRuns() const { return m_documentRuns; }

    // The four document files, in the user's data folder (the program's own
    // may be read-only); tests point the form at a folder of their own.
    QString Quot_HtmlPath, Confirm_HtmlPath, QuotVeh_HtmlPath, CostSheet_HtmlPath;
    void setDocumentFolder(const QString &folder);
    // How long the send buttons wait on the mail server; the certificates
    // trusted are those the workstation's settings name (smtp_settings::sendingOptions).
    SmtpOptions mailOptions;

private:
    // The lead and itinerary that a look-up found and the form shows.
    struct ShownLead {
        qint64 number = 0;
        QString partyCode;
        QString touristName;  // the lead's own, not the header box's
    };
    struct ShownItinerary {
        qint64 number = 0;
        QString name;
        QString duration;
    };

    // The labels of the tab "&LEAD DETAILS" and the file number.
    struct LeadLabels {
        QLabel *fileNo = nullptr, *partyCode = nullptr, *partyName = nullptr, *partyType = nullptr,
               *partyEmail = nullptr, *partyMobile = nullptr, *touristName = nullptr, *touristEmail = nullptr,
               *touristMobile = nullptr, *leadDate = nullptr, *leadStatus = nullptr, *leadType = nullptr,
               *description = nullptr, *noOfPax = nullptr, *noOfChild = nullptr, *childAges = nullptr,
               *startDate = nullptr, *tourDays = nullptr, *endDate = nullptr, *actionTaken = nullptr,
               *consultantName = nullptr, *consultantCode = nullptr, *createdByOn = nullptr,
               *updateByOn = nullptr;
    };

    // One of the three preview tabs with its mail fields.
    struct PreviewPane {
        QTextBrowser *browser = nullptr;
        QCheckBox *dateWise = nullptr;
        QLineEdit *email = nullptr;
        QLineEdit *subject = nullptr;
        QCheckBox *asReply = nullptr;
        QPushButton *send = nullptr;
        QPushButton *save = nullptr;
    };

    // Layout, built once.
    void buildForm();
    QWidget *buildQuotationTab();
    QWidget *buildSummaryTab();
    QWidget *buildLinesTab(VbGrid *&grid, const char *gridName, QLabel *&sum, const char *sumName,
                           const QString &sumCaption, QList<QPushButton *> buttons);
    QWidget *buildLeadTab();
    QWidget *buildItineraryTab();
    QWidget *buildOtherQuotationTab();
    QWidget *buildPreviewTab(PreviewPane &pane, int number, const char *check, const char *email,
                             const char *subject, const char *reply, const char *send, const char *save);
    QWidget *buildCostSheetTab();
    QLabel *valueLabel(const char *name, bool tinted = false);
    QLineEdit *box(const char *name);
    QPushButton *button(const char *name, const QString &caption);
    void wireEvents();
    void wirePricing();
    void leaveTaxable();
    void closeBookingForms();
    bool readLeadAccess();  // false when the read failed (and was told)

    // Pieces of the procedures.
    void clearLeadDetails();
    void showLead(const QuotationLead &lead);
    void showDocNo();
    QWidget *checkedField(const QString &name) const;
    void setItineraryButtons(bool daysListed);
    void layOut(VbGrid *grid, const GridLayout &layout);
    void fill(VbGrid *grid, const QList<QStringList> &rows);
    void fillLines(VbGrid *grid, QLabel *sum, const ReadResult<GridRows> &rows, const QString &kind);
    bool figuresReadOrSay();
    QuotationSaveInput saveInput() const;
    void setLocked(QLineEdit *field, bool locked);
    void openLineDialog(bool (*open)(AppContext &, QuotationHost &));
    void Add_Hotel();
    void setDocumentPaths();
    void resaveBeforePreview();
    DocumentInput documentInput(bool dateWise) const;
    void makeDocument(QuotationDocument document, const QString &path, bool dateWise);
    void showDocument(QTextBrowser *browser, QuotationDocument document);

    AppContext &m_context;
    LeadAccess m_access;  // the user's right on leads, read when the form opens

    // The record on the form.
    qint64 m_docNo = 0;         // 0 until a save stores the quotation
    qint64 m_unstoredNo = 0;    // drawn by a save that then failed: the next save writes under it
    QString m_lock = "N";       // LCK_QUOT as loaded
    QString m_status;           // DOC_STATUS as loaded; empty for a new quotation
    qint64 m_leadNo = 0;        // the quotation's lead: stored, or the one shown
    qint64 m_itineraryNo = 0;   // the quotation's itinerary: stored, or the one shown
    std::optional<ShownLead> m_lead;
    std::optional<ShownItinerary> m_itinerary;
    qint64 m_taxCode = 0;       // of the tax named in Cmb_TaxName; 0 when it has none
    // Figures that a save stores were read from the database: the total of the
    // lines and the code of the tax. A failed read leaves a zero on the form,
    // which no save may store (the booking would be priced at it).
    bool m_totalRead = true;
    bool m_taxCodeRead = true;

    std::unique_ptr<FormToolbar> m_toolbar;
    QTabWidget *m_tab1 = nullptr;
    QTabWidget *m_tab2 = nullptr;

    // Tab "&QUOTATION".
    QLabel *m_docCodeLabel = nullptr, *m_docNoLabel = nullptr;
    QDateEdit *m_docDate = nullptr, *m_startDate = nullptr, *m_endDate = nullptr;
    QLineEdit *m_leadCode = nullptr, *m_itineraryCode = nullptr;
    QPushButton *m_srcLead = nullptr, *m_srcItinerary = nullptr;
    QLabel *m_itineraryName = nullptr, *m_itineraryDuration = nullptr;
    QLineEdit *m_adult = nullptr, *m_children = nullptr, *m_ages = nullptr, *m_bookBy = nullptr,
              *m_tourist = nullptr, *m_touristMob = nullptr, *m_touristEmail = nullptr;

    // Tab "SUMMARY": the pricing, status and stamps.
    QLabel *m_totalAmount = nullptr, *m_totalAmount2 = nullptr, *m_taxCodeLabel = nullptr,
           *m_taxAmount = nullptr, *m_grandTotal = nullptr;
    QComboBox *m_markupOn = nullptr, *m_taxName = nullptr;
    QLineEdit *m_commPer = nullptr, *m_commAmt = nullptr, *m_taxable = nullptr, *m_taxPercent = nullptr;
    QLabel *m_statusLabel = nullptr, *m_createdByOn = nullptr, *m_updateByOn = nullptr, *m_lockLabel = nullptr,
           *m_lockByOn = nullptr;
    bool m_taxableOwn = false;    // the taxable amount is the user's own and stays while the total moves
    bool m_taxableTyped = false;  // the user typed in the taxable box since he last left it
    bool m_pricing = false;       // Calc_GrandTotal is writing its results

    // The tabs of lines and the summary grid.
    VbGrid *m_gridHotel = nullptr, *m_gridVeh = nullptr, *m_gridOthr = nullptr, *m_gridSummary = nullptr;
    QLabel *m_hotelSum = nullptr, *m_vehSum = nullptr, *m_othrSum = nullptr;
    QPushButton *m_addHotel = nullptr, *m_hotelVoucher = nullptr, *m_addVehicle = nullptr, *m_addOther = nullptr;

    // The other tabs.
    LeadLabels m_leadLabels;
    VbGrid *m_gridItinerary = nullptr, *m_gridOthrQuotation = nullptr;
    QLabel *m_itnDesc = nullptr;
    QPushButton *m_modItn = nullptr, *m_modInclusion = nullptr, *m_modExclusion = nullptr, *m_modHotelUse = nullptr,
                *m_delItn = nullptr;
    std::array<PreviewPane, 3> m_previews;
    QTextBrowser *m_costSheet = nullptr;
    QPushButton *m_genCostSheet = nullptr;
    QString m_documentFolder;
    DocumentRuns m_documentRuns;

};
