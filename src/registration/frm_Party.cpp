/*
 * Lets the user enter, check, save and recall one party record. The constructor builds the boxes,
 * fills the lists and ends on a blank party. Choosing a country reads its states, and choosing a
 * state reads its places; each choice writes its code into a read-only box, and later reads and
 * the save take the codes from those boxes, not from the lists. Save_Record and the search's
 * hand-back both put a code in the party code box and call Show_Record, which reads the party
 * afresh. m_key carries to Party_Save whether the record is new or stored.
 */
#include "registration/frm_Party.h"
#include "app/box_limits.h"
#include "app/check_refusal.h"
#include "db/field_limits.h"
#include "registration/registration_columns.h"
#include "app/modal_dialog.h"
#include "admin/frm_PartyWebAccess.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/recalled_record.h"
#include "app/tab_chain.h"
#include "app/vb_colour.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Search_Party.h"
#include "registration/registration_common.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Handed to the toolbar whenever button 5 is switched, by Load_Init to turn it off and by
// Show_Record to decide on it.
const QString kPasswordNeedsWebAccess = QStringLiteral("Only for a saved party whose web access is Y");

// Boxes for codes and stamps the user must not type. Without a focus policy a click or Tab passes
// them over, but the form still reads codes back from them with codeFromLabel.
QLineEdit *makeReadOnlyBox(QWidget *parent, const QString &objectName)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    box->setPalette(palette);
    return box;
}

// The limit is worked out from the column by boxLength, and QLineEdit applies it to text set from
// code as well as to typing.
QLineEdit *makeTextBoxParty(QWidget *parent, const QString &objectName, const Column &column, bool capitals)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setMaxLength(boxLength(column));
    installSelectAllOnFocus(box);
    if (capitals)
        installKeyFilter(box, KeyFilterKind::UpperCase);
    return box;
}

// With typing off, currentText is one of the entries or, at index -1, empty. Save_Record relies on
// this for the lists it stores as text.
QComboBox *makeList(QWidget *parent, const QString &objectName)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(false);
    return list;
}

} // namespace

frm_Party::frm_Party(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_Party");
    setWindowTitle("PARTY MAINTENANCE");
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    // recordButtons(3) supplies the first three buttons, so the two added here are numbers 4 and
    // 5, as used with action() and setEnabled().
    m_toolbar = new FormToolbar(this, recordButtons(3) + QList<ToolButtonDef>{
                                          {"Search Record { F4 }", "", QKeySequence(Qt::Key_F4)},
                                          {"Set Password { F5 }", "", QKeySequence(Qt::Key_F5)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    // The lambda is needed because triggered carries a bool: connected directly, Load_Init would
    // receive false from a plain button and keep the old party's key and code.
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_Party::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_Party::openSearch);
    connect(m_toolbar->action(5), &QAction::triggered, this, &frm_Party::openWebPassword);

    // The fields must exist before the filters and connections below are set on them.
    buildFields();
    installEnterMovesOn(this);
    m_address->installEventFilter(this);

    // These four connections serve the user's own choices. Code that fills these lists or chooses
    // in them blocks the signals and calls runLookup instead.
    connect(m_type, &QComboBox::currentIndexChanged, this, &frm_Party::Show_PartyTypeCode);
    connect(m_country, &QComboBox::currentIndexChanged, this, &frm_Party::Show_CountryCode);
    connect(m_state, &QComboBox::currentIndexChanged, this, &frm_Party::Show_StateCode);
    connect(m_place, &QComboBox::currentIndexChanged, this, &frm_Party::Show_PlaceCode);
    // The name's Validate: leaving it for another field of this form fills a
    // blank alias. The field left is the last one of this form that held the
    // focus, not the widget the toolkit names: a message box between them (a
    // refused save) takes the focus on its way from the name to the field the
    // message names.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // A focus that leaves the application or goes to another window, such as a message box,
        // leaves m_lastField as it was.
        if (!now || !isAncestorOf(now))
            return;
        // From the name to a message box and then to the mobile box, m_lastField is still the name
        // when the mobile box gets the focus, so the alias is filled at that moment.
        if (m_lastField == m_name && now != m_name)
            fillAliasFromName();
        m_lastField = now;
    });
    // QPlainTextEdit has no length limit of its own, unlike the line boxes.
    limitPlainText(m_address, boxLength(party_columns::address()));

    Centre_Form(this, parent ? parent->window() : nullptr);
    // A failed read is told once: the countries would fail alike.
    if (Load_PartyType())
        Load_Country();
    // These fixed lists need no database, and must be filled before Load_Init sets each to its
    // first entry.
    Load_RelType();
    Load_CFA();
    Load_WebAccess();
    Load_WebModule();
    Load_Init(true);
}

frm_Party::~frm_Party()
{
    // The base class takes the focus away from the children while it destroys
    // them, after this object's own part is gone: the handler must not run then.
    disconnect(m_focusWatch);
    delete m_toolbar;
}

void frm_Party::buildFields()
{
    m_code = makeReadOnlyBox(this, "lbl_PartyCode");
    using namespace party_columns;
    m_name = makeTextBoxParty(this, "txt_PartyName", name(), true);
    m_alias = makeTextBoxParty(this, "txt_PartyAliasName", aliasName(), true);
    m_type = makeList(this, "Cmb_PartyType");
    m_typeCode = makeReadOnlyBox(this, "lbl_PartyTypeCode");
    m_relType = makeList(this, "Cmb_RelType");
    m_contact = makeTextBoxParty(this, "txt_ContPerson", contactPerson(), true);
    m_mobile = makeTextBoxParty(this, "txt_MobileNOs", mobileNos(), false);
    m_email = makeTextBoxParty(this, "txt_EmailAdd", email(), false);
    m_gstin = makeTextBoxParty(this, "txt_GSTIN", gstin(), true);
    m_pan = makeTextBoxParty(this, "txt_PANNO", pan(), true);
    m_aadhaar = makeTextBoxParty(this, "txt_UIDNO", aadhaar(), true);
    m_passport = makeTextBoxParty(this, "txt_PassportNO", passport(), true);
    m_country = makeList(this, "Cmb_Country");
    m_countryCode = makeReadOnlyBox(this, "lbl_CountryCode");
    m_state = makeList(this, "Cmb_State");
    m_stateCode = makeReadOnlyBox(this, "lbl_StateCode");
    m_place = makeList(this, "Cmb_Place");
    m_placeCode = makeReadOnlyBox(this, "lbl_PlaceCode");
    m_address = new QPlainTextEdit(this);
    m_address->setObjectName("txt_Address");
    m_address->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the address instead of writing a tab character into it.
    m_address->setTabChangesFocus(true);
    m_cfa = makeList(this, "Cmb_CFA");
    m_webAccess = makeList(this, "Cmb_WebAccess");
    m_webModule = makeList(this, "Cmb_WebModule");
    m_createdByOn = makeReadOnlyBox(this, "lbl_CreatedByOn");
    m_updateByOn = makeReadOnlyBox(this, "lbl_UpdateByOn");

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    int row = 0;
    // Puts one caption and field on the next grid row. A field without a code box spans columns 1
    // and 2; with one it keeps to column 1. PARTY CODE thus fills both columns of row 0, while
    // PARTY TYPE on row 3 shares them with its code. The grid also makes the frame the parent of
    // the widgets, which remain descendants of the form, as the focus handler needs.
    auto add = [&](const QString &caption, QWidget *field, QWidget *codeBox = nullptr) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1, 1, codeBox ? 1 : 2);
        if (codeBox)
            grid->addWidget(codeBox, row, 2);
        ++row;
    };
    add("PARTY CODE", m_code);
    add("PARTY &NAME", m_name);
    add("&ALIAS NAME", m_alias);
    add("PARTY T&YPE", m_type, m_typeCode);
    add("RELATION T&YPE", m_relType);
    add("CONTACT PER&SON", m_contact);
    add("MO&BILE NOS", m_mobile);
    add("E-MA&IL ADDRESS", m_email);
    add("&GSTIN NO", m_gstin);
    add("PAN NO", m_pan);
    add("AADHAAR NO", m_aadhaar);
    add("PASSPORT NO", m_passport);
    add("SELECT CO&UNTRY", m_country, m_countryCode);
    add("SELECT &STATE", m_state, m_stateCode);
    add("SELECT &PLACE", m_place, m_placeCode);
    add("ADDRESS", m_address);
    add("CFA ( Y/N) ?", m_cfa, new QLabel("CREDIT FACILITY AVAILABILITY  ( Y/N ) ?", frame));
    add("&WEB ACCESS", m_webAccess);
    add("WEB M&ODULE", m_webModule);
    add("CREATED BY - ON", m_createdByOn);
    add("UPDATE BY - ON", m_updateByOn);

    // The read-only boxes are left out, since they take no focus.
    const QList<QWidget *> order = {m_name,    m_alias,   m_type,     m_relType, m_contact, m_mobile,
                                    m_email,   m_gstin,   m_pan,      m_aadhaar, m_passport, m_country,
                                    m_state,   m_place,   m_address,  m_cfa,     m_webAccess, m_webModule};
    setTabChain(order);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
}

bool frm_Party::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the address starts a new line there, then moves on as a Tab would.
    if (watched == m_address && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The move is queued so that the address box handles the key first, while it still has the
        // focus. The event is not swallowed here, or no new line would be written.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            QMetaObject::invokeMethod(this, [this] { focusNextChild(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

// --- lists -------------------------------------------------------------------

void frm_Party::fillList(QComboBox *list, const QList<NamedCode> &entries)
{
    // clear() and the first addItem both change the current index, and each change would otherwise
    // run a lookup, with further database reads, on a half-filled list. Afterwards a filled list
    // already stands at index 0, so setting 0 again would signal nothing; that is why chooseEntry
    // runs the lookup itself.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const NamedCode &entry : entries)
        list->addItem(entry.name, entry.code);
}

bool frm_Party::fillList(QComboBox *list, const ReadResult<QList<NamedCode>> &read)
{
    if (read.isFailed())
        m_context.messages->info(this, read.error());
    // Nothing found and a failed read both empty the list, so no entries of an earlier country or
    // state remain. Only the failed read gives false; an empty result counts as read.
    fillList(list, read.isFound() ? read.value() : QList<NamedCode>());
    return !read.isFailed();
}

void frm_Party::runLookup(QComboBox *list)
{
    // The other lists have no code box and nothing below them to reload, so they fall through
    // without effect.
    if (list == m_type)
        Show_PartyTypeCode();
    else if (list == m_country)
        Show_CountryCode();
    else if (list == m_state)
        Show_StateCode();
    else if (list == m_place)
        Show_PlaceCode();
}

// Choosing an entry from code runs the same lookup as the user's choice, even
// when the entry was already the chosen one.
void frm_Party::chooseEntry(QComboBox *list, int index)
{
    {
        // Blocked so that the lookup runs exactly once, whether or not the index really changes.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    runLookup(list);
}

void frm_Party::chooseFirst(QComboBox *list)
{
    // An empty list runs no lookup and leaves its code box alone. Load_State and Load_Place
    // therefore set theirs to the zero code before they read.
    if (list->count() > 0)
        chooseEntry(list, 0);
}

// Chooses the entry of `code`; when it is not listed (its row was deleted) the
// list shows nothing and the code box keeps the stored code.
bool frm_Party::chooseCode(QComboBox *list, QLineEdit *codeBox, qint64 code)
{
    const int index = list->findData(code);
    if (index >= 0) {
        chooseEntry(list, index);
        return true;
    }
    {
        // A signal here would run the lookup with no entry chosen: it would put the zero code in
        // the box and, for a country, also empty the states and places.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
    codeBox->setText(codeLabel(code));
    return false;
}

void frm_Party::chooseText(QComboBox *list, const QString &text)
{
    // findText matches whole text and case by default. Text that is not listed, such as a blank or
    // "y", leaves the list where Load_Init put it, at its first entry.
    const int index = list->findText(text.trimmed());
    if (index >= 0)
        list->setCurrentIndex(index);
}

void frm_Party::showCodeOf(QComboBox *list, QLineEdit *codeBox)
{
    // Zero stands for no choice and remains when the index is -1; otherwise the code comes from
    // the entry's data, put there by fillList.
    codeBox->setText(codeLabel(0));
    if (list->currentIndex() >= 0)
        codeBox->setText(codeLabel(list->currentData().toLongLong()));
}

bool frm_Party::Load_PartyType()
{
    const bool read = fillList(m_type, whileBusy([&] { return Party_Types(m_context.db); }));
    chooseFirst(m_type);
    return read;
}

bool frm_Party::Load_Country()
{
    // Choosing the first country goes on to read its states and, through them, the places.
    const bool read = fillList(m_country, whileBusy([&] { return Party_Countries(m_context.db); }));
    chooseFirst(m_country);
    return read;
}

bool frm_Party::Load_State()
{
    // The country code is taken from its box, so this also works for a country that is no longer
    // in the list. Choosing the first state then runs Show_StateCode, which loads the places.
    m_stateCode->setText(codeLabel(0));
    const bool read =
        fillList(m_state, whileBusy([&] { return Party_States(m_context.db, codeFromLabel(m_countryCode->text())); }));
    chooseFirst(m_state);
    return read;
}

void frm_Party::Load_Place()
{
    // Reads under both the country and the state code, so both boxes must be up to date before the
    // call.
    m_placeCode->setText(codeLabel(0));
    fillList(m_place, whileBusy([&] {
                 return Party_Places(m_context.db, codeFromLabel(m_countryCode->text()),
                                     codeFromLabel(m_stateCode->text()));
             }));
    chooseFirst(m_place);
}

void frm_Party::Load_RelType()
{
    m_relType->clear();
    m_relType->addItems({"B2B", "B2C"});
    m_relType->setCurrentIndex(0);
}

void frm_Party::Load_CFA()
{
    m_cfa->clear();
    m_cfa->addItems({"N", "Y"});
    m_cfa->setCurrentIndex(0);
}

void frm_Party::Load_WebAccess()
{
    m_webAccess->clear();
    m_webAccess->addItems({"N", "Y"});
    m_webAccess->setCurrentIndex(0);
}

void frm_Party::Load_WebModule()
{
    m_webModule->clear();
    m_webModule->addItems({"CUSTOMER", "AGENT"});
    m_webModule->setCurrentIndex(0);
}

void frm_Party::Show_PartyTypeCode() { showCodeOf(m_type, m_typeCode); }

void frm_Party::Show_CountryCode()
{
    // Everything below the country is emptied first, so that no state or place of the former
    // country remains when no country is chosen or the read fails.
    m_countryCode->setText(codeLabel(0));
    fillList(m_state, {});
    fillList(m_place, {});
    m_stateCode->setText(codeLabel(0));
    m_placeCode->setText(codeLabel(0));
    if (m_country->currentIndex() < 0)
        return;
    // Must come before Load_State, which reads the country code from this box.
    showCodeOf(m_country, m_countryCode);
    // States that could not be read were told: the places would fail alike.
    if (Load_State())
        Load_Place();
}

void frm_Party::Show_StateCode()
{
    // Without a chosen state the code becomes zero and the place list is left as it is.
    showCodeOf(m_state, m_stateCode);
    if (m_state->currentIndex() >= 0)
        Load_Place();
}

void frm_Party::Show_PlaceCode() { showCodeOf(m_place, m_placeCode); }

// --- record --------------------------------------------------------------------

void frm_Party::Load_Init(bool newParty)
{
    // With false the code box is kept, because Show_Record clears the form first and then reads
    // the code from that box.
    if (newParty) {
        m_key = MasterKey{};
        m_code->setText(codeLabel(0));
    }
    for (QLineEdit *box : {m_name, m_alias, m_contact, m_mobile, m_email, m_gstin, m_pan, m_aadhaar, m_passport,
                           m_createdByOn, m_updateByOn})
        box->clear();
    m_address->clear();
    chooseFirst(m_type);
    if (m_relType->count() > 0)
        m_relType->setCurrentIndex(0);
    // Runs the whole chain again even if the first country was already chosen, so states and
    // places left by the former party are replaced.
    chooseFirst(m_country);
    chooseFirst(m_state);
    chooseFirst(m_place);
    for (QComboBox *list : {m_cfa, m_webAccess, m_webModule})
        if (list->count() > 0)
            list->setCurrentIndex(0);
    // Stays off until Show_Record has shown a stored party with web access.
    m_toolbar->setEnabled(5, false, kPasswordNeedsWebAccess);
    m_name->setFocus();
}

void frm_Party::fillAliasFromName()
{
    // An alias the user has typed is never overwritten; one of blanks only counts as empty.
    if (m_alias->text().trimmed().isEmpty())
        m_alias->setText(m_name->text().trimmed());
}

void frm_Party::Save_Record()
{
    PartyRecord record;
    record.name = m_name->text();
    record.aliasName = m_alias->text();
    record.contactPerson = m_contact->text();
    record.mobileNos = m_mobile->text();
    record.email = m_email->text();
    record.gstin = m_gstin->text();
    record.pan = m_pan->text();
    record.aadhaar = m_aadhaar->text();
    record.passport = m_passport->text();
    record.address = m_address->toPlainText();
    record.relationType = m_relType->currentText();
    // The codes come from the boxes, so a stored code whose entry is no longer listed is saved
    // again unchanged. The list itself would give nothing at index -1.
    record.partyTypeCode = codeFromLabel(m_typeCode->text());
    record.countryCode = codeFromLabel(m_countryCode->text());
    record.stateCode = codeFromLabel(m_stateCode->text());
    record.placeCode = codeFromLabel(m_placeCode->text());
    record.cfa = m_cfa->currentText();
    record.webAccess = m_webAccess->currentText();
    record.webModule = m_webModule->currentText();

    // A refused check or an unconfirmed save returns before Party_Save, with the entered values
    // still on the form.
    const PartyCheck check = Party_Check(record);
    if (!checkPassed(*m_context.messages, this, check))
        return;
    if (!m_context.messages->confirm(this, Party_Confirmation(record, m_type->currentText())))
        return;

    Outcome saved;
    {
        // The inner block ends the busy cursor before a message is shown.
        BusyCursor busy;
        saved = Party_Save(m_context.db, m_key, record, m_context.login->User_FullName);
    }
    // A number drawn by a save that then failed is shown only once stored; the
    // next save writes under it.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    // Party_Save leaves the party's number in m_key; Show_Record finds the party by the box, so
    // the number goes there first.
    m_code->setText(codeLabel(m_key.code));
    m_context.messages->info(this, "UPDATION OF PARTY SUCCESSFULLY DONE ...");
    // Reading the party back shows what was stored, including the created and updated stamps, and
    // sets button 5 by the stored web access.
    Show_Record();
}

void frm_Party::Show_Record()
{
    // Its many reads tell a lost server once.
    const LossToldOnce once(m_context.messages);
    Load_Init(false);
    const qint64 code = codeFromLabel(m_code->text());
    // From here a save is meant for this stored code and not for a new party. A zero code leaves a
    // blank new one.
    m_key = code == 0 ? MasterKey{} : MasterKey{code, false};
    if (code == 0)
        return;
    const ReadResult<StoredParty> stored = whileBusy([&] { return Party_Read(m_context.db, code); });
    // Load_Init(true) is handed over as the way back to a blank new party when the recall is not
    // kept. The stored record may be used only past this line.
    if (!keepRecalled(*m_context.messages, this, stored, [this] { Load_Init(true); }))
        return;
    const PartyRecord &r = stored->record;
    m_name->setText(r.name);
    m_alias->setText(r.aliasName);
    m_contact->setText(r.contactPerson);
    m_address->setPlainText(r.address);
    m_mobile->setText(r.mobileNos);
    m_email->setText(r.email);
    m_gstin->setText(r.gstin);
    m_pan->setText(r.pan);
    m_aadhaar->setText(r.aadhaar);
    m_passport->setText(r.passport);
    m_createdByOn->setText(byOnText(stored->createdBy, stored->createdOn));
    m_updateByOn->setText(byOnText(stored->updateBy, stored->updateOn));

    // The order from country to state to place matters, because each choice replaces the lists
    // below it. A place chosen before its state would be lost when the state reloads the places.
    chooseCode(m_type, m_typeCode, r.partyTypeCode);
    chooseText(m_relType, r.relationType);
    // Each level below reloads from the codes above; a level whose row was
    // deleted keeps its stored code, and its children are read under that code.
    if (!chooseCode(m_country, m_countryCode, r.countryCode))
        Load_State();
    // A listed state loads its places through Show_StateCode. An unlisted one does not, so they
    // are read here; otherwise the list would still hold the places of the first state that
    // Load_State chose.
    if (!chooseCode(m_state, m_stateCode, r.stateCode))
        Load_Place();
    chooseCode(m_place, m_placeCode, r.placeCode);
    chooseText(m_cfa, r.cfa);
    chooseText(m_webAccess, r.webAccess);
    chooseText(m_webModule, r.webModule);
    // Follows the web access as stored: changing the list on the form does not switch the button
    // until the party is saved and shown again.
    m_toolbar->setEnabled(5, m_webAccess->currentText() == "Y", kPasswordNeedsWebAccess);
}

void frm_Party::receivePartyCode(const QString &partyCode)
{
    const auto code = wholeNumber(partyCode);
    // Text that is no whole number, zero and negative numbers are all refused before the form is
    // touched, so the party on show stays.
    if (!code || *code <= 0) {
        m_context.messages->info(this, "PLEASE SELECT PARTY PROPERLY ....");
        return;
    }
    // Show_Record takes no argument; this box is how it learns which party to read.
    m_code->setText(codeLabel(*code));
    Show_Record();
}

void frm_Party::openSearch()
{
    frm_Search_Party::open(m_context, this, kSearchCaller,
                           [this](const QString &code) { receivePartyCode(code); });
}

void frm_Party::openWebPassword()
{
    // Only a stored party shown with web access "Y" gets here (button 5 is off otherwise).
    if (m_key.isNew)
        return;
    // The name is passed as it stands in the box, including an edit not yet saved.
    auto *form = new frm_PartyWebAccess(m_context, m_code->text().trimmed(), m_name->text().trimmed(), this);
    showModalDialog(form);
}
