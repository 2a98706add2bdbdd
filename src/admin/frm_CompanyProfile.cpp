/*
 * Builds a dialog of text boxes from the table company_profile::fields() and moves one record
 * between those boxes and the database. Each Field ties a control name, a column and a caption to
 * a member of Profile, so the same table drives the making, filling and reading of the boxes.
 * Saving runs in a fixed order: check, confirm, store, pass the new name to the login, read the
 * record again.
 */
#include "admin/frm_CompanyProfile.h"
#include "app/saving_action.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/login_changes.h"
#include "app/message_service.h"
#include "db/field_limits.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using company_profile::Field;
using company_profile::Profile;

// Wide enough for a street or a bank's name; both frames side by side fit a small screen.
constexpr int kBoxWidth = 240;

// The boxes of each frame, by the field each one holds.
const QList<QString Profile::*> kCompanyFields = {&Profile::name,     &Profile::city,    &Profile::state,
                                                  &Profile::street,   &Profile::locality, &Profile::pinCode,
                                                  &Profile::phones,   &Profile::email,   &Profile::web};
// The picture's folder is in neither list because the constructor gives it a row of its own. A
// field added to the table needs a place in a list or such a row, or its box is made without being
// laid out.
const QList<QString Profile::*> kInvoiceFields = {&Profile::gstin,     &Profile::bankName, &Profile::accountName,
                                                  &Profile::accountNo, &Profile::branch,   &Profile::ifsCode,
                                                  &Profile::courtsCity};

// Finds the table entry by comparing member pointers. A member that the table lacks yields the
// first field, so a list entry without a table entry would show the first field's box.
const Field &fieldOf(QString Profile::*value)
{
    for (const Field &field : company_profile::fields())
        if (field.value == value)
            return field;
    return company_profile::fields().first();
}

} // namespace

frm_CompanyProfile::frm_CompanyProfile(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CompanyProfile");
    setWindowTitle("COMPANY PROFILE");
    // All boxes are made before anything else, since the key filters and the frames below fetch
    // them by control name through box().
    for (const Field &field : company_profile::fields()) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(field.control);
        edit->setMaxLength(boxLength(field.column));
        edit->setMinimumWidth(kBoxWidth);
        m_boxes.insert(field.control, edit);
    }
    for (QString Profile::*value : {&Profile::gstin, &Profile::ifsCode})
        installKeyFilter(box(fieldOf(value)), KeyFilterKind::UpperCase);

    const auto frame = [this](const QString &title, const QList<QString Profile::*> &values) {
        auto *group = new QGroupBox(title, this);
        auto *rows = new QGridLayout(group);
        int row = 0;
        for (QString Profile::*value : values) {
            const Field &field = fieldOf(value);
            auto *caption = new QLabel(field.caption, group);
            caption->setBuddy(box(field));
            rows->addWidget(caption, row, 0);
            // The row number moves on only here, after caption and box have both used it: GSTIN
            // takes row 0, the bank's name row 1.
            rows->addWidget(box(field), row++, 1);
        }
        return group;
    };
    auto *grid = new QGridLayout(this);
    grid->addWidget(frame("THE COMPANY AND ITS ADDRESS", kCompanyFields), 0, 0);
    grid->addWidget(frame("GSTIN, BANK AND COURTS ON THE INVOICES", kInvoiceFields), 0, 1, Qt::AlignTop);

    const Field &picture = fieldOf(&Profile::photoPath);
    auto *pictureRow = new QGridLayout;
    auto *pictureCaption = new QLabel(picture.caption, this);
    pictureCaption->setBuddy(box(picture));
    pictureRow->addWidget(pictureCaption, 0, 0);
    pictureRow->addWidget(box(picture), 0, 1);
    // The prints and quotation documents read the picture compname.jpg in that folder.
    auto *hint = new QLabel("The folder that holds the company picture compname.jpg: a folder of this computer "
                            "(e.g. /home/office/pictures) or a web address (e.g. https://www.example.com/images)",
                            this);
    hint->setObjectName("lbl_Hint");
    hint->setWordWrap(true);
    box(picture)->setToolTip(hint->text());
    pictureRow->addWidget(hint, 1, 1);
    // Spans both columns, so the picture's row runs beneath the two frames.
    grid->addLayout(pictureRow, 1, 0, 1, 2);

    m_save = new QPushButton("&Save Record", this);
    m_save->setObjectName("Cmd_Save");
    // Push buttons in a QDialog are auto-default; without this, Enter in a text box would press
    // Save.
    m_save->setAutoDefault(false);
    grid->addWidget(m_save, 2, 1, Qt::AlignRight);
    markSavingOn(m_save);
    connect(m_save, &QPushButton::clicked, this, &frm_CompanyProfile::Save_Record);
    installEscCloses(this);
    Centre_Form(this, parent ? parent->window() : nullptr);
    Show_Record();
}

QLineEdit *frm_CompanyProfile::box(const Field &field) const
{
    return m_boxes.value(field.control);
}

// Takes the text as it stands in the boxes, spaces included; Save_Record trims the name itself
// before handing it to the login.
Profile frm_CompanyProfile::typed() const
{
    Profile profile;
    for (const Field &field : company_profile::fields())
        profile.*field.value = box(field)->text();
    return profile;
}

void frm_CompanyProfile::Show_Record()
{
    BusyCursor busy;
    // Emptied before the read, so that a failed read or a missing record leaves blank boxes and
    // not the values shown earlier.
    for (QLineEdit *edit : std::as_const(m_boxes))
        edit->clear();
    const auto profile = whileBusy([&] { return company_profile::read(m_context.db); });
    if (profile.isFailed())
        m_context.messages->info(this, profile.error());
    if (!profile.isFound())
        return;
    for (const Field &field : company_profile::fields())
        box(field)->setText(profile.value().*field.value);
}

void frm_CompanyProfile::Save_Record()
{
    const Profile profile = typed();
    // The refused field comes back as a control name, the key of m_boxes; a name without a box
    // gives null, and the focus then stays where it is.
    if (const FieldCheck refused = company_profile::check(profile); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        if (QLineEdit *edit = m_boxes.value(refused.field))
            edit->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, " YOU ARE ABOUT TO UPDATE COMPANY PROFILE ....\n"
                                           " ARE YOU SURE WANT TO PROCEED (Y/N) ?"))
        return;
    // Declared outside the block so that the busy cursor ends with the block, before a message
    // waits for the user.
    Outcome saved;
    {
        BusyCursor busy;
        saved = company_profile::save(m_context.db, profile);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    // The main window's caption greets with the name as corrected, without a restart.
    if (m_context.login) {
        m_context.login->Location_Name = profile.name.trimmed();
        if (m_context.loginChanges)
            emit m_context.loginChanges->companyRenamed();
    }
    m_context.messages->info(this, "UPDATION OF COMPANY PROFILE SUCCESSFULLY DONE ....");
    Show_Record();
}
