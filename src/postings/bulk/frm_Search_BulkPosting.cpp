/*
 * Finds stored bulk postings by date range, status and, if chosen, party code, and hands the
 * picked document number to the handler given by the opener. The filter area, the grid and the
 * picking come from SearchFrame; this class adds its own filters, the column layout and the rule
 * naming the column to pick from. The statuses are read once on opening, and without a chosen
 * status no search is made. Each search turns the lines of BulkSearch_Find into grid rows coloured
 * by status.
 */
#include "postings/bulk/frm_Search_BulkPosting.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/vb_grid.h"
#include "postings/bulk/bulk_batch.h"
#include "postings/bulk/bulk_search.h"
#include "leads/lead_form_parts.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "postings/voucher_parts/posting_text.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kCodeLengthSearchBulkPosting = 18;
// Has to agree with the headings and widths in Load_EmptyGrid1 and with the cells built for each
// line in Load_Grid1.
constexpr int kColumns = 16;
// Counted from 0, with the unnamed first column as 0, so 3 is DOCUMNT NO. Moving that column means
// changing this as well, or the wrong cell is handed back.
constexpr int kNumberColumn = 3;
// The &H values run blue, green, red, the reverse of QColor: &HFFFFC0 is blue FF, green FF, red
// C0, and so becomes C0, FF, FF here.
const QColor kApprovedBack(0xC0, 0xFF, 0xFF);   // &HFFFFC0
const QColor kCancelledBack(0xFF, 0xC0, 0x80);  // &H80C0FF

} // namespace

frm_Search_BulkPosting::frm_Search_BulkPosting(AppContext &context, const BulkSetup &setup, QWidget *parent,
                                               PickHandler onPick)
    : SearchFrame(context, setup.searchFormName, setup.searchCaption, parent), m_setup(setup)
{
    buildControls();
    // onPick is moved into the rule and must not be used after this line.
    setPickRule({kNumberColumn, SearchCallers::onlyOne(), 0, numberHandBack(std::move(onPick))});
    Load_Status();
    Load_EmptyGrid1();
}

void frm_Search_BulkPosting::buildControls()
{
    QGroupBox *filters = m_filters;
    QGridLayout *grid = m_filterGrid;
    m_dates = addDateRange(0, 0, Qt::Horizontal);
    m_status = Posting_MakeList(filters, "Cmb_Status");
    m_all = makeOption("Option1", "&ALL RECORDS");
    m_byParty = makeOption("Option2", "&PARTY CODE");
    groupOptions({m_all, m_byParty});
    m_all->setChecked(true);
    m_partyCode = Posting_MakeBox(filters, "txt_PartyCode", kCodeLengthSearchBulkPosting);
    installKeyFilter(m_partyCode, KeyFilterKind::DigitsMinus);
    m_partyName = Posting_MakeLabel(filters, "lbl_PartyName");
    QPushButton *show = makeShowButton(filters);

    auto *statusCaption = new QLabel("STAT&US", filters);
    statusCaption->setBuddy(m_status);
    grid->addWidget(statusCaption, 0, 4);
    grid->addWidget(m_status, 0, 5);
    grid->addWidget(m_all, 1, 0);
    grid->addWidget(m_byParty, 1, 1);
    grid->addWidget(m_partyCode, 1, 2);
    grid->addWidget(m_partyName, 1, 3, 1, 2);
    grid->addWidget(show, 1, 5);

    finishFrame(1000, 560);

    // Entering the code box chooses its option; choosing the option moves to the box.
    tieOptionsToInputs({{m_byParty, m_partyCode}});
    connect(m_partyCode, &QLineEdit::returnPressed, this, &frm_Search_BulkPosting::Show_PartyName);
}

// Fills the status box and presets its first entry. If the read fails or finds none, the index
// stays at -1 and Load_Grid1 returns without searching.
void frm_Search_BulkPosting::Load_Status()
{
    m_status->clear();
    ReadResult<QStringList> statuses = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        statuses = BulkSearch_Statuses(m_context.db, m_setup);
    }
    if (statuses.isFailed())
        showError(statuses.error());
    if (statuses.isFound())
        m_status->addItems(*statuses);
    m_status->setCurrentIndex(m_status->count() > 0 ? 0 : -1);
}

void frm_Search_BulkPosting::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "DOCUMNT DT", "DOCUMNT NO", "CBPT NO", "PARTY CODE", "PARTY NAME", "AMOUNT /-",
                       m_setup.searchBankCaption, "PAY MODE", "INSTRUMNT NO", "INSTR DT", "REMARKS", "STATUS",
                       "CREATED BY - ON", "CNCL BY - ON"},
                      {120, 800, 1200, 1600, 1500, 1300, 3000, 2000, 2000, 1500, 1800, 1200, 3500, 1000, 4500, 4500},
                      1);
    m_grid->setTextMatrix(1, 7, "0.00");
}

void frm_Search_BulkPosting::Load_Grid1()
{
    BulkSearchCriteria criteria{m_dates.from->date(), m_dates.to->date(), m_status->currentText(), m_byParty->isChecked(),
                                m_partyCode->text()};
    if (m_status->currentIndex() < 0)
        return;
    ReadResult<QList<BulkSearchLine>> found = ReadResult<QList<BulkSearchLine>>::notFound();
    {
        BusyCursor busy;
        found = BulkSearch_Find(m_context.db, m_setup, criteria);
    }
    // The frame gets the blanking of the grid as a callback, and rows are built only if it answers
    // true.
    if (!listTakesRead(found.outcome(), [this] { Load_EmptyGrid1(); }))
        return;
    if (!found.isFound() || found->isEmpty())
        return;
    std::vector<VbGridModel::Row> rows;
    int slno = 0;
    for (const BulkSearchLine &line : *found) {
        VbGridModel::Row row(QStringList{QString(), QString::number(++slno), Posting_ShortDate(line.docDate),
                                         QString::number(line.docNo), line.bookingNo, line.partyCode, line.partyName,
                                         line.amount.amountText(), line.bankName, line.payMode, line.instrNo,
                                         Posting_ShortDate(line.instrDate), line.remarks, line.status,
                                         line.createdByOn, line.cancelledByOn});
        // Other statuses keep the grid's plain background.
        if (line.status == QLatin1String("APPRV"))
            row.back = kApprovedBack;
        else if (line.status == QLatin1String("CNCL"))
            row.back = kCancelledBack;
        rows.push_back(std::move(row));
    }
    // A blank row closes the list, and cutting the grid to its heading row drops the 0.00
    // placeholder before the new rows go in.
    rows.emplace_back(QStringList(kColumns, QString()));
    m_grid->setRowCount(1);
    m_grid->appendRows(std::move(rows));
    // slno has ended as the number of lines, so the cursor lands on the last real line: with five
    // lines that is row 5, and row 6 is the blank one.
    m_grid->setCurrentCell(slno, 1);
}

// Only shows the name beside the code; the search itself goes by the code text. The label is
// cleared first, so an unknown code leaves it blank.
void frm_Search_BulkPosting::Show_PartyName()
{
    m_partyName->clear();
    ReadResult<QString> name = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        name = Bulk_PartyName(m_context.db, m_partyCode->text());
    }
    if (name.isFailed())
        showError(name.error());
    else if (name.isFound())
        m_partyName->setText(Posting_Shown(*name));
}
