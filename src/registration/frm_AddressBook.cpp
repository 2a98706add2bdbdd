/*
 * Enters, shows and saves one address book entry. m_key says which entry the form works on, and
 * m_shown whether its stored values really reached the fields; Save_Record depends on both. A code
 * arriving through receiveCode sets the key and runs Show_Record, which clears the texts, reads
 * the entry, chooses the pickers and fills the fields last. Saving looks the group up again,
 * checks the gathered record, asks for confirmation, writes, and then shows the entry as stored.
 */
#include "registration/frm_AddressBook.h"
#include "app/check_refusal.h"
#include "app/box_limits.h"
#include "registration/registration_columns.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/number_text.h"
#include "masters/frm_SearchGroupMeet.h"
#include "masters/master_form_parts.h"
#include "registration/address_book_link.h"
#include "registration/address_book_store.h"
#include "registration/contact_pickers.h"
#include "registration/frm_Search_AddressBook.h"
#include "registration/registration_common.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QLineEdit *makeTextBox(QWidget *parent, const QString &objectName, int maxLength, bool capitals)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setMaxLength(maxLength);
    installSelectAllOnFocus(box);
    if (capitals)
        installKeyFilter(box, KeyFilterKind::UpperCase);
    return box;
}

} // namespace

// The fields and pickers have to be built before the connections and loads below, which use them.
// Load_Init comes last and leaves the pickers alone, so a new entry starts with the first choices
// loaded here.
frm_AddressBook::frm_AddressBook(AppContext &context, AddressBookLink &link, QWidget *parent)
    : QDialog(parent), m_context(context), m_link(link)
{
    setObjectName("frm_AddressBook");
    setWindowTitle("MAINTAIN ADDRESS BOOK");
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    m_toolbar = new FormToolbar(this, recordButtons(3) + QList<ToolButtonDef>{
                                          {"Search Record { F4 }", "", QKeySequence(Qt::Key_F4)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_AddressBook::Save_Record);
    // The fourth action is the search button appended behind the record buttons; the numbers
    // follow the order of the list given to the toolbar.
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_AddressBook::openSearch);

    buildFields();
    installEnterMovesOn(this);
    connect(m_groupCode, &QLineEdit::returnPressed, this, &frm_AddressBook::Show_GroupMeetName);
    limitPlainText(m_remarks, boxLength(addressbook_columns::remarks()));
    m_link.setEntryForm(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    // The countries are read only when the types could be, so a lost connection shows one message
    // and not two.
    if (m_pickers->Load_BusinessType())
        m_pickers->Load_Country();
    Load_Init(true);
}

// The toolbar goes while the form's child widgets still exist, because the base class deletes
// those only after this body has run.
frm_AddressBook::~frm_AddressBook() { delete m_toolbar; }

// Creates the widgets, then lays them out, then sets the tab order. The object names matter beyond
// styling, as focusNamed uses one to find the field that a check refused.
void frm_AddressBook::buildFields()
{
    using namespace addressbook_columns;
    m_code = makeValueLabel(this, "lbl_Code");
    m_groupCode = makeTextBox(this, "txt_GroupCode", addressbook_limits::kGroupCodeBox, false);
    installKeyFilter(m_groupCode, KeyFilterKind::DigitsMinus);
    auto *groupSearch = new QPushButton(":::", this);
    groupSearch->setObjectName("Cmd_SrcGroupName");
    groupSearch->setAutoDefault(false);
    groupSearch->setMaximumWidth(40);
    connect(groupSearch, &QPushButton::clicked, this, &frm_AddressBook::openGroupSearch);
    m_groupName = makeValueLabel(this, "lbl_GroupName");
    // The box lengths come from the column definitions, so a changed column width reaches the form
    // without an edit here.
    m_businessName = makeTextBox(this, "txt_BusinessName", boxLength(businessName()), true);
    m_type = ContactPickers::makePicker(this, "Cmb_Type");
    m_country = ContactPickers::makePicker(this, "Cmb_Country");
    m_state = ContactPickers::makePicker(this, "Cmb_State");
    m_place = ContactPickers::makePicker(this, "Cmb_Place");
    ContactPickerBoxes boxes{m_type, m_country, m_state, m_place};
    boxes.typeCode = makeValueLabel(this, "lbl_TypeCode");
    boxes.countryCode = makeValueLabel(this, "lbl_CountryCode");
    boxes.stateCode = makeValueLabel(this, "lbl_StateCode");
    boxes.placeCode = makeValueLabel(this, "lbl_PlaceCode");
    // Must follow the combo boxes and code labels, whose pointers it copies. The form is its
    // parent and frees it.
    m_pickers = new ContactPickers(m_context, PickerFlavour::Entry, boxes, this);
    m_personName = makeTextBox(this, "txt_PersonName", boxLength(personName()), true);
    m_contactNos = makeTextBox(this, "txt_ContNOs", boxLength(contactNos()), false);
    m_email = makeTextBox(this, "txt_Email", boxLength(email()), false);
    m_website = makeTextBox(this, "txt_WebAdd", boxLength(website()), false);
    m_facebook = makeTextBox(this, "txt_FBAdd", boxLength(facebook()), false);
    m_address = makeTextBox(this, "txt_Address", boxLength(address()), false);
    m_remarks = new QPlainTextEdit(this);
    m_remarks->setObjectName("txt_Remarks");
    m_remarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would put a tab character into the remarks and not leave the box.
    m_remarks->setTabChangesFocus(true);
    m_remarks->setFixedHeight(90);
    m_createdByOn = makeValueLabel(this, "lbl_CreatedByOn");
    m_updateByOn = makeValueLabel(this, "lbl_UpdateByOn");

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    int row = 0;
    // Adds one captioned row and moves on to the next. The buddy link makes the letter after "&"
    // in a caption jump to the field.
    auto add = [&](const QString &caption, QWidget *field, QWidget *beside = nullptr) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        // A field with nothing beside it also takes the third column, so its right edge lines up
        // with the code labels and the search button.
        grid->addWidget(field, row, 1, 1, beside ? 1 : 2);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    };
    add("BUSINESS CODE", m_code);
    add("GROU&P - MEET CODE", m_groupCode, groupSearch);
    add("GROUP - MEET NAME", m_groupName);
    add("BUSINESS &NAME", m_businessName);
    add("BUSINESS T&YPE", m_type, boxes.typeCode);
    add("SELECT CO&UNTRY", m_country, boxes.countryCode);
    add("SELECT &STATE", m_state, boxes.stateCode);
    add("SELECT &PLACE", m_place, boxes.placeCode);
    add("CONTACT PERSON", m_personName);
    add("&CONTACT NUMBES", m_contactNos);
    add("&EMAIL ADDRESS", m_email);
    add("&WEBSITE ADDRESS", m_website);
    add("&FACEBOOK URL", m_facebook);
    add("CONTACT &ADDRESS", m_address);
    add("REMAR&KS", m_remarks);
    add("CREATED BY - ON", m_createdByOn);
    add("UPDATE BY - ON", m_updateByOn);
    grid->setColumnMinimumWidth(1, 420);
    grid->setColumnMinimumWidth(2, 70);

    // Enter moves through the entry fields in this order; the group search
    // button comes last so that it does not stand in the way.
    const QList<QWidget *> order = {m_groupCode, m_businessName, m_type,     m_country, m_state,
                                    m_place,     m_personName,   m_contactNos, m_email, m_website,
                                    m_facebook,  m_address,      m_remarks,  groupSearch};
    // Links neighbours pairwise, starting with the group code and the business name; the 14
    // widgets make 13 links.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    // Holds the window at the size its content asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Clears the text fields in both modes. With `newEntry` it also drops the key, the shown flag and
// the group code; without it these stay, as Show_Record still needs the key for its read. The
// pickers keep their choices either way.
void frm_AddressBook::Load_Init(bool newEntry)
{
    if (newEntry) {
        m_key = MasterKey{};
        m_shown = false;
        m_code->setText(codeLabel(0));
        m_groupCode->clear();
    }
    m_groupName->clear();
    for (QLineEdit *box : {m_businessName, m_personName, m_contactNos, m_email, m_website, m_facebook, m_address})
        box->clear();
    m_remarks->clear();
    m_createdByOn->clear();
    m_updateByOn->clear();
    if (newEntry)
        m_groupCode->setFocus();
}

// Returns the whole read result and not just the name, because Save_Record must tell a group that
// does not exist from one that could not be read.
ReadResult<QString> frm_AddressBook::showGroup()
{
    ReadResult<QString> group = ReadResult<QString>::notFound();
    {
        // The inner block ends the busy cursor before a message box can open.
        BusyCursor busy;
        group = AddressBook_GroupName(m_context.db, m_groupCode->text());
    }
    // A read that failed leaves the group shown as it was.
    if (group.isFailed()) {
        m_context.messages->info(this, group.error());
        return group;
    }
    m_groupName->clear();
    if (group.isFound())
        m_groupName->setText(" " + group.value());
    return group;
}

void frm_AddressBook::Show_GroupMeetName()
{
    showGroup();
}

AddressBookRecord frm_AddressBook::gathered() const
{
    AddressBookRecord record;
    // Text that is no whole number becomes group code 0; the picker codes likewise are 0 where
    // nothing is chosen.
    record.groupCode = wholeNumber(m_groupCode->text()).value_or(0);
    record.typeCode = m_pickers->typeCode();
    record.countryCode = m_pickers->countryCode();
    record.stateCode = m_pickers->stateCode();
    record.placeCode = m_pickers->placeCode();
    record.businessName = m_businessName->text();
    record.personName = m_personName->text();
    record.contactNos = m_contactNos->text();
    record.email = m_email->text();
    record.website = m_website->text();
    record.facebook = m_facebook->text();
    record.address = m_address->text();
    record.remarks = m_remarks->toPlainText();
    return record;
}

void frm_AddressBook::Save_Record()
{
    // The group code may have been changed without pressing Enter, so it is looked up afresh and
    // the name shown matches what gets saved. A failed read stops here, since the check below
    // could not tell whether the group exists.
    const ReadResult<QString> group = showGroup();
    if (group.isFailed())
        return;
    // The fields of an entry that could not be shown are empty: saving them
    // would blank its stored e-mail, address and remarks.
    if (!m_key.isNew && !m_shown) {
        m_context.messages->info(this, QString("ADDRESS BOOK ENTRY %1 COULD NOT BE SHOWN, SO IT CANNOT BE SAVED ....")
                                           .arg(m_key.code));
        return;
    }
    const AddressBookRecord record = gathered();
    const AddressBookCheck check = AddressBook_Check(record, group.isFound());
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        focusNamed(this, check.field);
        return;
    }
    if (!m_context.messages->confirm(this, AddressBook_Confirmation()))
        return;

    Outcome saved;
    {
        BusyCursor busy;
        // The key is handed over to be updated: a new entry finds its number in m_key.code
        // afterwards, and the label below is set from it.
        saved = AddressBook_Save(m_context.db, m_key, record, m_context.login->User_FullName);
    }
    // A number drawn by a save that then failed is shown only once stored; the
    // next save writes under it.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_code->setText(codeLabel(m_key.code));
    m_context.messages->info(this, "UPDATION OF ADDRESSBOOK SUCCESSFULLY DONE ....");
    // Reading the entry back shows the values and audit details as stored, and sets m_shown again
    // so that a further save is accepted.
    Show_Record();
}

void frm_AddressBook::Show_Record()
{
    Load_Init(false);
    // Stays false until the last line. Every early return below therefore leaves an existing entry
    // barred from saving while its fields are blank.
    m_shown = false;
    if (m_key.code == 0)
        return;
    ReadResult<StoredAddressBookEntry> stored = ReadResult<StoredAddressBookEntry>::notFound();
    {
        BusyCursor busy;
        stored = AddressBook_Read(m_context.db, m_key.code);
    }
    if (stored.isFailed()) {
        m_context.messages->info(this, stored.error());
        return;
    }
    if (stored.isNotFound())
        return;
    const AddressBookRecord &r = stored->record;
    // The pickers come first because they can fail. Were the texts shown with only some codes
    // chosen, a save would write whatever the other pickers happened to hold.
    if (!m_pickers->chooseCodes(r.typeCode, r.countryCode, r.stateCode, r.placeCode))
        return;
    showEntry(*stored);
    m_shown = true;
}

void frm_AddressBook::showEntry(const StoredAddressBookEntry &entry)
{
    const AddressBookRecord &r = entry.record;
    // Setting the text does not run the group look-up; the group name comes with the stored entry.
    m_groupCode->setText(QString::number(r.groupCode));
    m_groupName->setText(" " + entry.groupName);
    m_businessName->setText(r.businessName);
    m_personName->setText(r.personName);
    m_contactNos->setText(r.contactNos);
    m_email->setText(r.email);
    m_website->setText(r.website);
    m_facebook->setText(r.facebook);
    m_address->setText(r.address);
    m_remarks->setPlainText(r.remarks);
    m_createdByOn->setText(" " + entry.createdBy.toString().trimmed() + " " + dateTimeText(entry.createdOn));
    m_updateByOn->setText(" " + entry.updateBy.toString().trimmed() + " " + dateTimeText(entry.updateOn));
}

// Takes over the business code of an existing entry. Text that is no whole number, 0 and negative
// numbers are ignored, and the entry on the form stays.
void frm_AddressBook::receiveCode(const QString &businessCode)
{
    const auto code = wholeNumber(businessCode);
    if (!code || *code <= 0)
        return;
    // The false marks the entry as already stored. The key must be set before Show_Record, which
    // reads by m_key.code.
    m_key = MasterKey{*code, false};
    m_code->setText(codeLabel(*code));
    Show_Record();
}

void frm_AddressBook::openSearch()
{
    // Set before the search opens, as the search gets the same link object and this tells it who
    // is waiting.
    m_link.SrcAddressBook_Caller = AddressBookLink::kEntryFormWaits;
    showModalDialog(new frm_Search_AddressBook(m_context, m_link, this));
}

void frm_AddressBook::openGroupSearch()
{
    // Setting the code in the program does not emit returnPressed, so the name look-up has to be
    // called here.
    auto pick = [this](const QString &groupCode) {
        m_groupCode->setText(groupCode);
        Show_GroupMeetName();
    };
    showModalDialog(new frm_SearchGroupMeet(m_context, kGroupSearchCaller, pick, this));
}
