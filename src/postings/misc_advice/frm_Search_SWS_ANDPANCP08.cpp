/*
 * Builds a panel of filters beside a grid and fills the grid from one search. The constructor
 * makes the controls first, then loads the drop-down lists and lays out the empty grid. Load_Grid1
 * gathers the filters into one SwsSearch and writes a grid line for each row found. The two code
 * boxes look a name up on Enter or after a pick in the party search, and both ways end in the same
 * look-up method.
 */
#include "postings/misc_advice/frm_Search_SWS_ANDPANCP08.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "postings/misc_advice/sws_reads.h"
#include "postings/misc_advice/sws_search.h"
#include "registration/frm_Search_Party.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kCodeLengthSearchSWSANDPANCP08 = 10;
// Handed to the party search as its caller argument, one value for each code box.
constexpr int kCustomerCaller = 54;
constexpr int kVendorCaller = 55;
// Grid columns count from 0, the blank one. The customer amount is cells[9] in Load_Grid1, which
// writes each cell one column further right, so it lands in column 10; the vendor amount,
// cells[12], lands in 13.
constexpr int kCustomerAmountColumn = 10;
constexpr int kVendorAmountColumn = 13;

// These texts are both the entries shown and what Load_Grid1 compares the choice with, so list and
// comparison must go on sharing them.
const char *const kByDocumentDate = "DOCUMNT DT";
const char *const kByTourDate = "TOUR DT";

QString dateText(const QDate &date)
{
    // An invalid date gives an empty cell; a valid one is written day first.
    return date.isValid() ? date.toString("dd/MM/yyyy") : QString();
}

QLineEdit *codeBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(kCodeLengthSearchSWSANDPANCP08);
    installKeyFilter(box, KeyFilterKind::DigitsMinus);
    return box;
}

} // namespace

frm_Search_SWS_ANDPANCP08::frm_Search_SWS_ANDPANCP08(AppContext &context, QWidget *parent)
    : SearchFrame(context, "frm_Search_SWS_ANDPANCP08", "SEARCH SINGLE WINDOW SERVICES", parent)
{
    buildControls();
    {
        BusyCursor busy;
        Load_SrcBy();
        // A failed read is told once: the statuses would fail alike.
        if (Load_ServFor())
            Load_DocStatus();
    }
    Load_EmptyGrid1();
}

void frm_Search_SWS_ANDPANCP08::buildControls()
{
    QGroupBox *filters = m_filters;
    QGridLayout *grid = m_filterGrid;
    // The buddy is what makes the & in a caption work: Alt with the marked letter moves the focus
    // to that control.
    auto caption = [filters](const QString &name, const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, filters);
        label->setObjectName(name);
        label->setBuddy(buddy);
        return label;
    };
    m_srcBy = new QComboBox(filters);
    m_srcBy->setObjectName("Cmb_SrcBy");
    m_dates = addDateRange(1, 0, Qt::Vertical);
    m_servFor = new QComboBox(filters);
    m_servFor->setObjectName("Cmb_ServFor");
    m_status = new QComboBox(filters);
    m_status->setObjectName("Cmb_Status");
    m_show = makeShowButton(filters);

    m_all = makeOption("Option1", "&ALL RECORDS");
    m_byCustomer = makeOption("Option2", "PARTY &CODE");
    m_byVendor = makeOption("Option3", "&VENDOR CODE");
    groupOptions({m_all, m_byCustomer, m_byVendor});
    m_all->setChecked(true);

    m_partyCode = codeBox(filters, "txt_PartyCode");
    m_srcParty = makeSearchButton("Cmd_SrcParty");
    m_partyName = makeValueLabel(filters, "lbl_PartyName");
    m_venCode = codeBox(filters, "txt_VenCode");
    m_srcVendor = makeSearchButton("Cmd_SrcVendor");
    m_venName = makeValueLabel(filters, "lbl_VenName");

    grid->addWidget(caption("Label3", "SEARCH &BY", m_srcBy), 0, 0);
    grid->addWidget(m_srcBy, 0, 1);
    grid->addWidget(caption("Label4", "SERVICE &FOR", m_servFor), 3, 0);
    grid->addWidget(m_servFor, 3, 1);
    grid->addWidget(caption("Label5", "DOC STAT&US", m_status), 4, 0);
    grid->addWidget(m_status, 4, 1);
    grid->addWidget(m_show, 5, 1);
    grid->addWidget(m_all, 0, 2);
    grid->addWidget(m_byCustomer, 1, 2);
    grid->addWidget(m_partyCode, 1, 3);
    grid->addWidget(m_srcParty, 1, 4);
    grid->addWidget(m_partyName, 2, 3, 1, 2);
    grid->addWidget(m_byVendor, 3, 2);
    grid->addWidget(m_venCode, 3, 3);
    grid->addWidget(m_srcVendor, 3, 4);
    grid->addWidget(m_venName, 4, 3, 1, 2);

    // Narrow enough to stand inside the main window; the grid scrolls.
    finishFrame(900, 600);

    // The tab order differs from the layout: the dates come before SEARCH BY, which stands above
    // them, and the two search buttons come last, after the grid. A new control has to be added
    // here as well as to the grid layout.
    chainTabs({m_dates.from, m_dates.to, m_servFor, m_status, m_srcBy, m_show, m_all, m_byCustomer, m_byVendor,
               m_partyCode, m_venCode, m_grid, m_srcParty, m_srcVendor});

    // Entering a code box chooses its option; choosing an option moves to its box.
    tieOptionsToInputs({{m_byCustomer, m_partyCode}, {m_byVendor, m_venCode}});
    onEnter(m_partyCode, [this] { Show_PartyName(); });
    onEnter(m_venCode, [this] { Show_VendorName(); });
    // Both search buttons share searchParty; what differs is the caller number, the box that takes
    // the code and the look-up that follows.
    connect(m_srcParty, &QPushButton::clicked, this, [this] {
        searchParty(kCustomerCaller, m_partyCode, &frm_Search_SWS_ANDPANCP08::Show_PartyName);
    });
    connect(m_srcVendor, &QPushButton::clicked, this, [this] {
        searchParty(kVendorCaller, m_venCode, &frm_Search_SWS_ANDPANCP08::Show_VendorName);
    });
}

void frm_Search_SWS_ANDPANCP08::Load_SrcBy()
{
    m_srcBy->clear();
    m_srcBy->addItems({kByDocumentDate, kByTourDate});
    m_srcBy->setCurrentIndex(0);
}

bool frm_Search_SWS_ANDPANCP08::Load_ServFor()
{
    m_servFor->clear();
    const ReadResult<QStringList> types = Sws_ServiceTypes(m_context.db, ServiceOrder::ByDescription);
    if (types.isFound() && !types->isEmpty()) {
        m_servFor->addItems(*types);
        m_servFor->setCurrentIndex(0);
    }
    if (types.isFailed())
        showError(types.error());
    // Only a failed read answers false. One that found no types leaves the list empty and still
    // lets the constructor go on to the statuses.
    return !types.isFailed();
}

void frm_Search_SWS_ANDPANCP08::Load_DocStatus()
{
    m_status->clear();
    const ReadResult<QStringList> statuses = Sws_Statuses(m_context.db);
    if (statuses.isFound() && !statuses->isEmpty()) {
        m_status->addItems(*statuses);
        m_status->setCurrentIndex(0);
    }
    if (statuses.isFailed())
        showError(statuses.error());
}

void frm_Search_SWS_ANDPANCP08::Load_EmptyGrid1()
{
    // Headings and widths are matched by position, 16 of each including the blank first column. A
    // column added or moved here also shifts the cells in Load_Grid1 and the two amount column
    // constants.
    m_grid->setLayout({"", "SLNO", "DOCUMNT DT", "ANDP08 NO", "ANCP08 NO", "TOUR DT", "PARTY CODE", "PARTY NAME",
                       "SERV TYPE", "SERVICE FOR", "AMOUNT /-", "VO CODE", "VO NAME", "AMOUNT /-", "STATUS",
                       "CREATED BY-ON"},
                      {120, 800, 1200, 1600, 1600, 1200, 1600, 2500, 2500, 3000, 1600, 1600, 2500, 1600, 1000, 4500},
                      1);
    // Row 1 is the empty line that the first result will overwrite; until then it shows zero
    // amounts.
    m_grid->setTextMatrix(1, kCustomerAmountColumn, "0.00");
    m_grid->setTextMatrix(1, kVendorAmountColumn, "0.00");
}

void frm_Search_SWS_ANDPANCP08::Load_Grid1()
{
    SwsSearch search;
    // Any choice other than the tour date searches by document date.
    search.dateBy = m_srcBy->currentText() == kByTourDate ? SwsDateBy::TourDate : SwsDateBy::DocumentDate;
    search.from = m_dates.from->date();
    search.to = m_dates.to->date();
    search.serviceType = m_servFor->currentText();
    search.status = m_status->currentText();
    // With neither party option checked the search covers all parties.
    search.party = m_byCustomer->isChecked() ? SwsPartyFilter::Customer
                   : m_byVendor->isChecked() ? SwsPartyFilter::Vendor
                                             : SwsPartyFilter::All;
    // Both codes are passed whichever option is chosen; search.party carries the choice between
    // them. They come straight from the boxes, so a search does not depend on a name having been
    // looked up.
    search.customerCode = m_partyCode->text();
    search.vendorCode = m_venCode->text();
    const ReadResult<QList<SwsSearchRow>> found = whileBusy([&] { return Sws_Search(m_context.db, search); });
    // The rows in `found` are used only past this check. Load_EmptyGrid1 goes along as the way to
    // lay the grid out afresh.
    if (!listTakesRead(found.outcome(), [this] { Load_EmptyGrid1(); }))
        return;
    // Serves as both the grid row and the SLNO shown, so it starts at 1, below the headings.
    int i = 1;
    for (const SwsSearchRow &row : *found) {
        const QStringList cells = {QString::number(i),
                                   dateText(row.docDate),
                                   QString::number(row.customerNo),
                                   QString::number(row.vendorNo),
                                   dateText(row.tourDate),
                                   row.customerCode,
                                   row.customerName,
                                   row.serviceType,
                                   row.details,
                                   row.customerAmount.amountText(),
                                   row.vendorCode,
                                   row.vendorName,
                                   row.vendorAmount.amountText(),
                                   row.status,
                                   row.createdByOn};
        // Column 0 stays blank, hence the shift by one: cells[0], the serial number, goes to
        // column 1.
        for (int col = 0; col < cells.size(); ++col) {
            m_grid->setTextMatrix(i, col + 1, cells[col]);
            m_grid->setColumnAlignment(col + 1, Qt::AlignLeft | Qt::AlignBottom);
        }
        // A status that has no colour of its own leaves the row as the grid draws it.
        if (const QColor colour = statusColour(row.status); colour.isValid())
            m_grid->setRowColour(i, colour);
        // Row 1 exists before the loop, so the next line is added after each row is written. Three
        // results fill rows 1 to 3 and leave an empty line below them.
        m_grid->addRow();
        ++i;
    }
}

void frm_Search_SWS_ANDPANCP08::Show_PartyName() { showSwsPartyName(m_context, this, m_partyCode, m_partyName); }

void frm_Search_SWS_ANDPANCP08::Show_VendorName() { showSwsPartyName(m_context, this, m_venCode, m_venName); }

void frm_Search_SWS_ANDPANCP08::searchParty(int caller, QLineEdit *code,
                                              void (frm_Search_SWS_ANDPANCP08::*lookup)())
{
    // The pick can arrive after this form is gone. The QPointer is null by then, and the callback
    // returns before it touches `code`, which belonged to the form.
    QPointer<frm_Search_SWS_ANDPANCP08> self(this);
    frm_Search_Party::open(m_context, this, caller, [self, code, lookup](const QString &picked) {
        if (!self)
            return;
        // Setting the text does not count as pressing Enter, so the look-up has to be called here
        // for the name to follow the code.
        code->setText(picked.trimmed());
        (self->*lookup)();
    });
}
