#pragma once
#include "app/app_context.h"
#include "app/form_code_list.h"
#include "booking/booking_access.h"
#include "booking/booking_accounts.h"
#include "booking/booking_host.h"
#include "booking/booking_lookups.h"
#include "booking/booking_quotation_grids.h"
#include "booking/booking_save.h"
#include "app/form_code_list.h"
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class FormToolbar;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class VbGrid;
struct BookingRecord;

// Which desk's form shows the booking: the operations desk's, with the whole
// accounts view, or the sales desk's (frm_CBPT_SALES), with its money
// receipts and advice notes only.
enum class BookingDesk { Operations, Sales };

// CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 ): the operations desk's booking
// of a quotation. A new booking is made by looking up the bill-to party, the
// lead and the lead's quotation; a saved one is shown with its status and
// locks, and opens the documents that hang off it.
//
// The record on the form (its number and status, its flags, and what each
// look-up found) lives in typed members; labels and boxes only show it, and
// the save stores the keys of the last successful look-ups.
class frm_CBPT01 : public QWidget, public BookingHost {
    Q_OBJECT
public:
    explicit frm_CBPT01(AppContext &context, QWidget *parent = nullptr);
    ~frm_CBPT01() override;

    BookingDesk desk() const { return m_desk; }

    // What the booking's documents use.
    BookingIdentity identity() const override;
    QWidget *hostWidget() override { return this; }
    void Load_FRGrid() override;
    void Load_ANCPHotel() override;
    void Load_ANCPVehicle() override;
    void Load_ANCPOthrChrg() override;
    void Load_Outstanding() override;
    void Load_FTGrid() override;
    void Load_RFGrid() override;
    void Load_GridFAAN();
    void Show_CBPTBalance();
    void Load_GridOutstanding_Summ();

    // The look-ups the searches call after writing the picked number.
    void Show_BillPartyDetails();
    void Show_LeadDetails();
    void Show_QuotationDetails();
    // Shows the stored booking `number` (the form stays on that number).
    void Show_Record(qint64 number);
    void Save_Record();
    void Refresh_Record();

    void Load_Init(bool newBooking);
    void Chk_DocStatus();

    // The quotation's grids.
    void LoadEmptyGridHotel();
    void Load_EmptyGridVeh();
    void Load_EmptyOthrCost();
    void Load_EmptyGridSummary();
    void Load_HotelGrid();
    void Load_GridVeh();
    void Load_GridOthrCost();
    void Load_GridSummary();

    // The accounts grids, laid out empty.
    void Load_EmptyFRGrid();
    void Load_EmptyANCPHotel();
    void Load_EmptyANCPVehicle();
    void Load_EmptyANCPOthrChrg();
    void Load_EmptyGridOutStanding();
    void Load_EmptyFTGrid();
    void Load_EmptyRFGrid();
    void Load_EmptyGridFAAN();
    void Load_Empty_GridOutstanding_Summ();

    // LDOP_CodeList: the party-ledger codes, read once when the form opens.
    const CodeList &ldopCodes() const { return m_ldopCodes.codes(); }

protected:
    frm_CBPT01(AppContext &context, BookingDesk desk, QWidget *parent);

private:
    bool isSales() const { return m_desk == BookingDesk::Sales; }
    BookingSaveInput shownInput() const;
    void refreshAsShown();
    void printReceiptOfRow();
    void printPaymentOfRow();
    GridLayout quotationLayout(GridLayout layout, int remarksColumn) const;
    // Layout, built once.
    void buildForm();
    QWidget *buildMainTab();
    QWidget *buildHeader();
    QWidget *buildBillingTab();
    QWidget *buildMoneyReceiptTab();
    QWidget *buildAdviceNotesTab();
    QWidget *buildOutstandingTab();
    QWidget *buildPaymentsTab();
    QWidget *buildRefundsTab();
    QWidget *buildFeedbackTab();
    QWidget *buildQuotationTab();
    QLabel *valueLabel(const char *name);
    QLineEdit *box(const char *name, int maxLength, bool selectsAll = true);
    QPushButton *button(const char *name, const QString &caption);
    VbGrid *grid(const char *name);
    void wireEvents();
    void readLdopCodes();

    // Pieces of the procedures.
    void clearParty();
    void clearLead();
    void clearQuotation();
    void resetQuotationFigures();
    void showQuotation(const BookingQuotation &quotation);
    void showRecord(const BookingRecord &record);
    void showDocNo();
    void apply(Switch change, QWidget *widget);
    void applyButton(Switch change, QPushButton *button, const QString &whyOff);
    void applyHeader(Switch change, const QString &whyOff);
    void setBoxLocked(QLineEdit *box, bool locked);
    void showStatusMissing(const BookingAccess &access);
    void layOut(VbGrid *grid, const GridLayout &layout);
    void fillLines(VbGrid *grid, const ReadResult<booking_grids::LineRows> &lines, int remarksColumn);
    void showFailure(const QString &error);
    // The accounts view: a failed read is shown and answers false.
    bool readShown(bool failed, const QString &error);
    void showRows(VbGrid *grid, const GridLayout &layout, const ReadResult<GridRows> &rows);
    void showList(VbGrid *grid, const GridLayout &layout, const ReadResult<booking_accounts::DocumentList> &list,
                  QLabel *total, const QString &totalCaption);
    // The fills without the balance and outstanding amounts that their
    // Load_ procedures recompute first: showing a booking computes those once.
    void fillMoneyReceipts();
    void fillPayments();
    void fillRefunds();

    AppContext &m_context;
    const BookingDesk m_desk;
    FormCodeList m_ldopCodes{"LDOP"};

    // The record on the form.
    qint64 m_docNo = 0;    // 0 until a save stores the booking
    qint64 m_unstoredNo = 0;  // drawn by a save that then failed: the next save stores under it
    qint64 m_storedParty = 0;  // the bill-to party of the booking as stored; 0 for none
    BookingFlags m_flags;  // status and lock flags as loaded; empty for a new booking
    std::optional<BillParty> m_party;
    std::optional<BookingLead> m_lead;
    std::optional<BookingQuotation> m_quotation;

    std::unique_ptr<FormToolbar> m_toolbar;
    QTabWidget *m_tab1 = nullptr;
    QTabWidget *m_tab2 = nullptr;

    // The document header.
    QLineEdit *m_fileNo = nullptr;
    QLabel *m_docCodeLabel = nullptr, *m_docNoLabel = nullptr, *m_statusLabel = nullptr,
           *m_createdOnBy = nullptr, *m_updateOnBy = nullptr, *m_cnclOnBy = nullptr;
    QDateEdit *m_docDate = nullptr;

    // "BILLING TO".
    QLineEdit *m_billParty = nullptr, *m_leadNo = nullptr, *m_quotationNo = nullptr;
    QPushButton *m_srcParty = nullptr, *m_srcLead = nullptr, *m_srcQuotation = nullptr;
    QLineEdit *m_touristName = nullptr, *m_touristMob = nullptr, *m_touristEmail = nullptr, *m_touristPan = nullptr,
              *m_touristAadhar = nullptr, *m_touristPassport = nullptr, *m_touristLicence = nullptr,
              *m_bookBy = nullptr;
    QList<QLabel *> m_partyLabels;  // name, address, e-mail, mobile, GSTIN, state name, state code
    QLabel *m_partyName = nullptr;
    QList<QLabel *> m_leadLabels;   // date, file no, consultant, party code, type
    QLabel *m_leadDate = nullptr, *m_leadFileNo = nullptr, *m_consultant = nullptr, *m_leadParty = nullptr,
           *m_leadPartyType = nullptr;
    QLabel *m_qDate = nullptr, *m_startDate = nullptr, *m_endDate = nullptr, *m_adults = nullptr,
           *m_children = nullptr, *m_itineraryName = nullptr, *m_duration = nullptr, *m_amount = nullptr,
           *m_markupOn = nullptr, *m_commPer = nullptr, *m_commAmt = nullptr, *m_taxPer = nullptr,
           *m_taxAmt = nullptr, *m_grandTotal = nullptr;
    QLabel *m_lockBooking = nullptr, *m_lockUpdByOn = nullptr;

    // The accounts tabs.
    std::array<QPushButton *, kChildDocuments> m_childButtons{};
    QPushButton *m_addRefund = nullptr;
    QPushButton *m_hotelVoucher = nullptr;  // sales desk only
    std::array<QLabel *, kChildDocuments> m_childLocks{};
    VbGrid *m_frGrid = nullptr, *m_gridFaan = nullptr, *m_gridAncpHotel = nullptr, *m_gridAncpVeh = nullptr,
           *m_gridAncpOthr = nullptr, *m_gridOutstanding = nullptr, *m_gridOutstandingSumm = nullptr,
           *m_ftGrid = nullptr, *m_rfGrid = nullptr;
    QLabel *m_balance = nullptr, *m_totalFtcr = nullptr, *m_totalFtrf = nullptr, *m_hotelAncpSum = nullptr,
           *m_vehAncpSum = nullptr, *m_othrAncpSum = nullptr;
    QPlainTextEdit *m_feedback = nullptr;

    // The tab "&QUOTATION".
    VbGrid *m_gridHotel = nullptr, *m_gridVeh = nullptr, *m_gridOthr = nullptr, *m_gridSumm = nullptr;
    QLabel *m_qtTotal = nullptr, *m_qtMarkup = nullptr, *m_qtCommPer = nullptr, *m_qtCommAmt = nullptr,
           *m_qtTaxPer = nullptr, *m_qtTaxAmt = nullptr, *m_qtGrandTotal = nullptr;

};
