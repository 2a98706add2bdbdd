#include "masters/frm_CSP_Country.h"
#include "db/field_limits.h"
#include "masters/masters_columns.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "masters/country_master.h"
#include "masters/master_form_parts.h"
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

frm_CSP_Country::frm_CSP_Country(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CSP_Country");
    setWindowTitle("COUNTRY MAINTENANCE");
    m_toolbar = new FormToolbar(this, recordButtons(3));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_CSP_Country::Save_Record);

    m_code = makeValueLabel(this, "lbl_Code");
    m_name = new QLineEdit(this);
    m_name->setObjectName("txt_Name");
    m_name->setMaxLength(boxLength(masters_columns::countryName()));
    installSelectAllOnFocus(m_name);
    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    connect(m_grid, &VbGrid::rowPicked, this, &frm_CSP_Country::pickRow);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel("COUNTRY CODE", this), 0, 0);
    fields->addWidget(m_code, 0, 1);
    auto *nameCaption = new QLabel("COUNTRY &NAME", this);
    nameCaption->setBuddy(m_name);
    fields->addWidget(nameCaption, 1, 0);
    fields->addWidget(m_name, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addLayout(fields);
    layout->addWidget(makeListFrame(this, "&Detailed List", m_grid), 1);
    resize(520, 460);

    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Grid1();
    Load_Init(true);
}

frm_CSP_Country::~frm_CSP_Country() { delete m_toolbar; }

void frm_CSP_Country::Load_Init(bool newRecord)
{
    if (newRecord) {
        m_key = MasterKey{};
        m_code->setText(codeLabel(0));
    }
    m_name->clear();
}

void frm_CSP_Country::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "COUNTRY NAME", "CODE"}, {120, 800, 2500, 1000}, 1);
}

void frm_CSP_Country::Load_Grid1()
{
    BusyCursor busy;
    Load_EmptyGrid1();
    int row = 1;
    for (const CountryRow &country : Country_List(m_context.db)) {
        fillGridRow(m_grid, row, {country.name, QString::number(country.code)});
        m_grid->addRow();
        ++row;
    }
}

void frm_CSP_Country::pickRow(int row)
{
    const QString code = m_grid->textMatrix(row, 3).trimmed();
    if (code.isEmpty())
        return;
    m_key = MasterKey{code.toLongLong(), false};
    m_code->setText(" " + code);
    Show_Country();
}

void frm_CSP_Country::Show_Country()
{
    BusyCursor busy;
    m_name->clear();
    if (const auto name = Country_Name(m_context.db, m_key.code))
        m_name->setText(*name);
}

void frm_CSP_Country::Save_Record()
{
    if (const QString refused = Country_Check(m_name->text()); !refused.isEmpty()) {
        m_context.messages->info(this, refused);
        m_name->setFocus();
        return;
    }
    Outcome saved;
    {
        BusyCursor busy;
        saved = Country_Save(m_context.db, m_key, m_name->text());
        m_code->setText(codeLabel(m_key.code));
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "UPDATION OF COUNTRY SUCCESSFULLY DONE ....");
    Load_Init(true);
    Load_Grid1();
}
