#include "postings/bulk/frm_Search_BulkPosting.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "postings/bulk/bulk_batch.h"
#include "postings/bulk/bulk_search.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "postings/voucher_parts/posting_text.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kCodeLength = 18;
constexpr int kColumns = 16;
constexpr int kNumberColumn = 3;
const QColor kApprovedBack(0xC0, 0xFF, 0xFF);   // &HFFFFC0
const QColor kCancelledBack(0xFF, 0xC0, 0x80);  // &H80C0FF

// Selecting the party option whenever the code box takes the focus.
class SelectsOption : public QObject {
public:
    SelectsOption(QLineEdit *box, QRadioButton *option) : QObject(box), m_option(option) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_option->setChecked(true);
        return QObject::eventFilter(watched, event);
    }

private:
    QRadioButton *m_option;
};

} // namespace

frm_Search_BulkPosting::frm_Search_BulkPosting(AppContext &context, const BulkSetup &setup, QWidget *parent,
                                               PickHandler onPick)
    : QDialog(parent), m_context(context), m_setup(setup), m_onPick(std::move(onPick))
{
    setObjectName(setup.searchFormName);
    setWindowTitle(setup.searchCaption);
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    m_from->setDate(QDate::currentDate());
    m_to->setDate(QDate::currentDate());
    Load_Status();
    Load_EmptyGrid1();
}

void frm_Search_BulkPosting::buildControls()
{
    auto *filters = new QGroupBox(this);
    filters->setObjectName("Frame1");
    auto *grid = new QGridLayout(filters);
    m_from = Posting_MakeDatePicker(filters, "txt_FrmDate");
    m_to = Posting_MakeDatePicker(filters, "txt_ToDate");
    m_status = Posting_MakeList(filters, "Cmb_Status");
    m_all = new QRadioButton("&ALL RECORDS", filters);
    m_all->setObjectName("Option1");
    m_byParty = new QRadioButton("&PARTY CODE", filters);
    m_byParty->setObjectName("Option2");
    auto *group = new QButtonGroup(this);
    group->addButton(m_all);
    group->addButton(m_byParty);
    m_all->setChecked(true);
    m_partyCode = Posting_MakeBox(filters, "txt_PartyCode", kCodeLength);
    installKeyFilter(m_partyCode, KeyFilterKind::DigitsMinus);
    m_partyCode->installEventFilter(new SelectsOption(m_partyCode, m_byParty));
    m_partyName = Posting_MakeLabel(filters, "lbl_PartyName");
    auto *show = new QPushButton("&Show Record", filters);
    show->setObjectName("Cmd_Show");
    show->setAutoDefault(false);

    auto caption = [filters](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, filters);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption("&FROM DATE", m_from), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(caption("&TO DATE", m_to), 0, 2);
    grid->addWidget(m_to, 0, 3);
    grid->addWidget(caption("STAT&US", m_status), 0, 4);
    grid->addWidget(m_status, 0, 5);
    grid->addWidget(m_all, 1, 0);
    grid->addWidget(m_byParty, 1, 1);
    grid->addWidget(m_partyCode, 1, 2);
    grid->addWidget(m_partyName, 1, 3, 1, 2);
    grid->addWidget(show, 1, 5);

    auto *list = new QGroupBox("&Detailed List", this);
    list->setObjectName("Frame2");
    m_grid = new VbGrid(list);
    m_grid->setObjectName("Grid1");
    (new QVBoxLayout(list))->addWidget(m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addWidget(list, 1);
    resize(1000, 560);

    connect(show, &QPushButton::clicked, this, &frm_Search_BulkPosting::Load_Grid1);
    connect(m_byParty, &QRadioButton::clicked, this, [this] {
        if (m_byParty->isChecked())
            m_partyCode->setFocus();
    });
    connect(m_partyCode, &QLineEdit::returnPressed, this, &frm_Search_BulkPosting::Show_PartyName);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_Search_BulkPosting::pick);
    installEscCloses(this);
}

void frm_Search_BulkPosting::Load_Status()
{
    m_status->clear();
    ReadResult<QStringList> statuses = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        statuses = BulkSearch_Statuses(m_context.db, m_setup);
    }
    if (statuses.isFailed())
        m_context.messages->info(this, statuses.error());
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
    Load_EmptyGrid1();
    BulkSearchCriteria criteria{m_from->date(), m_to->date(), m_status->currentText(), m_byParty->isChecked(),
                                m_partyCode->text()};
    if (m_status->currentIndex() < 0)
        return;
    ReadResult<QList<BulkSearchLine>> found = ReadResult<QList<BulkSearchLine>>::notFound();
    {
        BusyCursor busy;
        found = BulkSearch_Find(m_context.db, m_setup, criteria);
    }
    if (found.isFailed()) {
        m_context.messages->info(this, found.error());
        return;
    }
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
        if (line.status == QLatin1String("APPRV"))
            row.back = kApprovedBack;
        else if (line.status == QLatin1String("CNCL"))
            row.back = kCancelledBack;
        rows.push_back(std::move(row));
    }
    rows.emplace_back(QStringList(kColumns, QString()));
    m_grid->setRowCount(1);
    m_grid->appendRows(std::move(rows));
    m_grid->setCurrentCell(slno, 1);
}

void frm_Search_BulkPosting::Show_PartyName()
{
    m_partyName->clear();
    ReadResult<QString> name = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        name = Bulk_PartyName(m_context.db, m_partyCode->text());
    }
    if (name.isFailed())
        m_context.messages->info(this, name.error());
    else if (name.isFound())
        m_partyName->setText(Posting_Shown(*name));
}

void frm_Search_BulkPosting::pick(int row)
{
    const QString number = m_grid->textMatrix(row, kNumberColumn).trimmed();
    if (number.isEmpty())
        return;
    if (m_onPick)
        m_onPick(number.toLongLong());
    close();
}
