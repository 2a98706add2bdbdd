/*
 * Lists the countries and lets the user add or rename one. The key in m_key decides which: a fresh
 * key makes Save_Record store a new country, while pickRow puts the code of a listed one in it.
 * Show_Country then reads the name back for editing. After a save the form is cleared for a new
 * entry and the grid is read again.
 */
#include "masters/frm_CSP_Country.h"
#include "app/grids_after_read.h"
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

// The body runs before QDialog destroys its child widgets, so the toolbar is deleted while the
// form's other parts still exist.
frm_CSP_Country::~frm_CSP_Country() { delete m_toolbar; }

void frm_CSP_Country::Load_Init(bool newRecord)
{
    if (newRecord) {
        // Dropping the key turns the next save into an addition; without this the country picked
        // last would be renamed.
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
    const auto countries = whileBusy([&] { return Country_List(m_context.db); });
    if (!gridsTakeRead(countries.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    // Data starts at row 1, below the headings. Each row is filled and then another is added for
    // the next country, so three countries fill rows 1 to 3 and leave row 4 blank.
    int row = 1;
    for (const CountryRow &country : countries.value()) {
        fillGridRow(m_grid, row, {country.name, QString::number(country.code)});
        m_grid->addRow();
        ++row;
    }
}

void frm_CSP_Country::pickRow(int row)
{
    // Column 3 is CODE, counted from the blank heading at 0. The blank last row has no code, so
    // picking it changes nothing.
    const QString code = m_grid->textMatrix(row, 3).trimmed();
    if (code.isEmpty())
        return;
    m_key = MasterKey{code.toLongLong(), false};
    m_code->setText(" " + code);
    Show_Country();
}

void frm_CSP_Country::Show_Country()
{
    // Cleared before the read so the former country's name does not stand beside the new code.
    m_name->clear();
    const ReadResult<QString> name = whileBusy([&] { return Country_Name(m_context.db, m_key.code); });
    if (name.isFailed()) {
        // A country that could not be shown is not kept: a save would rename it blind.
        m_context.messages->info(this, name.error());
        Load_Init(true);
        return;
    }
    if (name.isFound())
        m_name->setText(name.value());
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
        // The inner block ends the busy cursor before a message is given.
        BusyCursor busy;
        saved = Country_Save(m_context.db, m_key, m_name->text());
    }
    // A code drawn by a save that then failed is kept for the next save and
    // shown only once stored.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    // Must come before Load_Init(true), which replaces the key and puts the label back to zero.
    m_code->setText(codeLabel(m_key.code));
    m_context.messages->info(this, "UPDATION OF COUNTRY SUCCESSFULLY DONE ....");
    Load_Init(true);
    Load_Grid1();
}
