#include "app/listing_form.h"
#include "app/form_keys.h"
#include "app/grid_export.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit *makeDatePicker(QWidget *parent, const QString &name)
{
    auto *picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat("dd/MM/yyyy");
    return picker;
}

} // namespace

ListingForm::ListingForm(AppContext &context, const ListingConfig &config, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(config.objectName);
    setWindowTitle(config.caption);

    auto *top = new QGroupBox(this);
    top->setObjectName("Frame1");
    m_filters = new QGridLayout(top);
    m_from = makeDatePicker(top, config.fromName);
    m_to = makeDatePicker(top, config.toName);
    auto *fromLabel = new QLabel(config.fromCaption, top);
    fromLabel->setObjectName("Label1");
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(config.toCaption, top);
    toLabel->setObjectName("Label2");
    toLabel->setBuddy(m_to);
    m_filters->addWidget(fromLabel, 0, 0);
    m_filters->addWidget(m_from, 0, 1);
    m_filters->addWidget(toLabel, 0, 2);
    m_filters->addWidget(m_to, 0, 3);
    m_filters->setColumnStretch(1, 1);
    m_filters->setColumnStretch(3, 1);

    m_show = new QPushButton("&Show Record", top);
    m_show->setObjectName("Cmd_Show");
    m_export = new QPushButton(config.exportCaption, top);
    m_export->setObjectName("Cmd_ExpXls");
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_show);
    buttons->addWidget(m_export);
    buttons->addStretch(1);
    m_filters->addLayout(buttons, 0, 4, 8, 1);

    auto *list = new QGroupBox("&Detailed List", this);
    list->setObjectName("Frame2");
    auto *listLayout = new QVBoxLayout(list);
    auto *totals = new QHBoxLayout;
    for (int number = 1; number <= 1 + config.totalsGrids; ++number) {
        auto *grid = new VbGrid(list);
        grid->setObjectName(QString("Grid%1").arg(number));
        m_grids.append(grid);
        if (number == 1)
            listLayout->addWidget(grid, 3);
        else
            totals->addWidget(grid);
    }
    if (config.totalsGrids > 0)
        listLayout->addLayout(totals, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(list, 1);
    resize(1000, 640);

    connect(m_show, &QPushButton::clicked, this, [this] { showRecords(); });
    connect(m_export, &QPushButton::clicked, this, &ListingForm::Exp_Xls);
    connect(m_grids.first(), &VbGrid::rowPicked, this, [this](int row) { rowOpened(row); });
    if (config.escCloses)
        installEscCloses(this);
}

void ListingForm::Exp_Xls()
{
    ::Exp_Xls(this, m_grids.first(), *m_context.files, *m_context.messages);
}

QDate ListingForm::fromDate() const { return m_from->date(); }
QDate ListingForm::toDate() const { return m_to->date(); }
ListingRange ListingForm::range() const { return listingRange(fromDate(), toDate()); }

QComboBox *ListingForm::addStatusFilter(int row, const QString &caption)
{
    m_status = new QComboBox(m_filters->parentWidget());
    m_status->setObjectName("Cmb_Status");
    auto *label = new QLabel(caption, m_filters->parentWidget());
    label->setBuddy(m_status);
    m_filters->addWidget(label, row, 0);
    m_filters->addWidget(m_status, row, 1, 1, 3);
    return m_status;
}

void ListingForm::loadStatus(const QString &docCode)
{
    if (!m_status)
        return;
    m_status->clear();
    const ReadResult<QStringList> statuses = distinctDocStatus(m_context.db, docCode);
    if (statuses.isFailed()) {
        m_context.messages->info(this, statuses.error());
        return;
    }
    m_status->addItems(statuses.value());
    if (m_status->count() > 0)
        m_status->setCurrentIndex(0);
}

VbGrid *ListingForm::grid(int number) const
{
    return number >= 1 && number <= m_grids.size() ? m_grids[number - 1] : nullptr;
}
