#include "admin/frm_CompanyProfile.h"
#include "app/busy_cursor.h"
#include "admin/company_profile.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "db/foundation_columns.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frm_CompanyProfile::frm_CompanyProfile(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CompanyProfile");
    setWindowTitle("COMPANY PROFILE");
    auto *grid = new QGridLayout(this);
    auto value = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, vbColour(kApprovedColour));
        label->setPalette(palette);
        return label;
    };
    m_compName = value("lbl_CompName");
    m_cityName = value("lbl_CityName");
    m_stateName = value("lbl_StateName");
    m_imgUrl = new QLineEdit(this);
    m_imgUrl->setObjectName("txt_ImgUrl");
    m_imgUrl->setMaxLength(boxLength(foundation_columns::photoPath()));
    m_save = new QPushButton("&Save Record", this);
    m_save->setObjectName("Cmd_Save");
    m_save->setAutoDefault(false);
    grid->addWidget(new QLabel("COMPANY NAME", this), 0, 0);
    grid->addWidget(m_compName, 0, 1);
    grid->addWidget(new QLabel("CITY NAME", this), 1, 0);
    grid->addWidget(m_cityName, 1, 1);
    grid->addWidget(new QLabel("STATE NAME", this), 2, 0);
    grid->addWidget(m_stateName, 2, 1);
    grid->addWidget(new QLabel("COMP IMG URL", this), 3, 0);
    grid->addWidget(m_imgUrl, 3, 1);
    auto *hint = new QLabel("e.g. http://www.example.com/images", this);
    hint->setObjectName("lbl_Hint");
    grid->addWidget(hint, 4, 1);
    grid->addWidget(m_save, 5, 1);
    connect(m_save, &QPushButton::clicked, this, &frm_CompanyProfile::Save_Record);
    installEscCloses(this);
    Centre_Form(this, parent ? parent->window() : nullptr);
    Show_Record();
}

void frm_CompanyProfile::Show_Record()
{
    BusyCursor busy;
    for (QLabel *label : {m_compName, m_cityName, m_stateName})
        label->clear();
    m_imgUrl->clear();
    const company_profile::Profile profile = company_profile::read(m_context.db);
    if (!profile.found)
        return;
    m_compName->setText(" " + profile.name);
    m_cityName->setText(" " + profile.city);
    m_stateName->setText(" " + profile.state);
    m_imgUrl->setText(profile.photoPath);
}

void frm_CompanyProfile::Save_Record()
{
    if (const FieldCheck refused = company_profile::checkPhotoPath(m_imgUrl->text()); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        m_imgUrl->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, " YOU ARE ABOUT TO UPDATE COMPANY PROFILE ....\n"
                                           " ARE YOU SURE WANT TO PROCEED (Y/N) ?"))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = company_profile::savePhotoPath(m_context.db, m_imgUrl->text());
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "UPDATION OF COMPANY PROFILE SUCCESSFULLY DONE ....");
    Show_Record();
}
