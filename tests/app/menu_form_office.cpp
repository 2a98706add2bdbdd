/*
 * Sets up one office of test rows with a main window on it, and holds for the menu's forms the
 * steps that make them read and save. A suite shares a single Office, made only when
 * VANTEO_TEST_PG is set; a test opens the form of its menu entry with open() and finds the form's
 * steps through caseOf(). Steps are functions run on an open form, so a table can keep them until
 * they are needed. shownBy() runs a step and returns the notices it gave, which expectToldLost()
 * checks, while shownOnForm() turns a form into text that gridsLeftAsOpened() and changedValues()
 * compare. The window works on the Office's own members and has to be destroyed before them.
 */
#include "menu_form_office.h"
#include "office_list_rows.h"
#include "app/bound_grid_form.h"
#include "app/menu_catalogue.h"
#include "db/failure.h"
#include "booking/followup/followup_test_data.h"
#include "booking/frm_CBPT01.h"
#include "postings/posting_masters_data.h"
#include "quotation/register/frm_Quot_Agent_Comb.h"
#include "registration/frm_Itinerary_Header.h"
#include "vanteo/registry_forms.h"
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QModelIndex>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeView>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace menu_forms {

// The order matters: the shared seed comes first, because later statements update booking 500 and
// add quotations to lead 100. An update run before its row exists would change nothing and raise
// no error, and the forms would then fail far from the cause.
Office::Office()
{
    login.User_LoginID = 1;
    login.User_FullName = "ANITA";
    login.User_ConsultantCode = 7;
    // The context keeps addresses of the Office's own members, so an Office must stay where it was
    // made, and the window must not outlive them.
    context = {session.db(), &login, &messages, &files, &settings};
    window = std::make_unique<MDI_VANTEO>(context, formTable());
    // Parties, consultants, a lead with its quotation, an itinerary, an
    // approved booking (500) and its receipts for the forms that read one
    // of them; a document of each kind the cancellations cancel.
    followup_test::seed(t);
    addPostingMasters(t);
    addCancellable();
    // A place of its own, for the masters that choose one, and a second
    // country for the masters that choose another.
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA'), (2, 'NEPAL')");
    // The saves of the place, address book and party forms choose GOA by its name, and the last
    // two choose PANAJI as well, so these names have to stay in step with namedCases().
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME, STATE_CODE2) "
           "VALUES (1, 2, 'GOA', '30')");
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) "
           "VALUES (1, 2, 1, 'PANAJI')");
    // Group 1 is the one the address book's save types into its group box.
    t.exec("INSERT INTO M_TBL_PARTYGROUP (GROUP_CODE, GROUP_NAME) VALUES (1, 'FRIENDS')");
    // The login of the user, linked to consultant 7, whom the consultants and
    // the access rights name.
    t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, CONSULTANT_CODE) "
           "VALUES (1, 'ANITA', '', 'ANITA', 7)");
    // Quotations of lead 100 not booked yet, one for each booking form.
    booking_test::addQuotation(t, 42, 100, "5000");
    // Each booking form uses up one quotation, 42 for frm_CBPT01 and 43 for frm_CBPT_SALES, so the
    // save of one does not make the count of the other.
    booking_test::addQuotation(t, 43, 100, "5000");
    // Starts at operations consultant 1 because the save of frm_CBPT_ConsOpt assigns 2 and is
    // recognised by that number; starting at 2 would count as saved beforehand.
    t.exec("UPDATE M_TBL_TRANSACTION SET CONSLT_OPS = 1 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?", {kBooking});
    // Booking 500 takes its documents: its accounts status sets no lock.
    t.exec("UPDATE M_TBL_TRANSACTION SET CBPTSTATUS_CODE = 2, LCK_MONEYRCPT = 'N', LCK_ANCP01 = 'N', "
           "LCK_ANCP02 = 'N', LCK_ANCP03 = 'N', LCK_PAYMENT = 'N' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?",
           {kBooking});
    // A booking whose party the party change changes (502), and one the cancellation cancels.
    followup_test::addBooking(t, 503, 41, "APPRV");
    // The counters stand at the codes the rows above use.
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('COUNTRY', 2), ('STATE', 2), ('LEADSTAT', 5), "
           "('CBPTSTAT', 2), ('CBPTSTAT_OPS', 2), ('HOTLSTAT', 1), ('CONSULTANT-OP', 2), ('PLACE', 1), "
           "('GROUPMEET', 1), ('LoginId', 1)");
    addListedRows(t);
    makeMenuFile();
}

// Document 7 of each code a cancellation form cancels, approved, on the
// masters its look-up joins.
void Office::addCancellable()
{
    // The ANCP03 row below names X1 as its account, so the pair has to exist here for a look-up
    // that joins the two.
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) "
           "VALUES ('ANCP03', 'X1', 'PORTER')");
    // Each pair is a document code and the account written to TO_ACC, empty where none is given.
    // Some codes come in twos on one account, such as FRDB01 and FRCR01, and share the same
    // document number.
    const QList<std::pair<QString, QString>> codes = {
        {"ANCP02", ""},      {"ANCP03", "X1"},    {"FRDB01", "FRDB01"}, {"FRCR01", "FRDB01"}, {"FTCR01", "FTCR01"},
        {"FTDB01", "FTCR01"}, {"FTREF01", "FTREF01"}, {"FTREF02", "FTREF01"}, {"ANCP08", ""},   {"ANDP08", ""},
        {"FAAN01", ""},      {"APCM01", "E01"},   {"FRDM01", "I01"},    {"BCAP01", "B02"},    {"BDAP01", "B01"},
        {"BTCR01", ""},      {"BTDB01", ""}};
    // All rows hang on party 501 and booking 500 and start as APPRV, so that a cancellation has
    // something left to cancel.
    for (const auto &[code, account] : codes)
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
               "TO_BANKID, PAY_MODEID, BANK_ID, VEH_BRANDID, TO_ACC, GRAND_TOTAL, DOC_STATUS) VALUES (?, ?, "
               "'2024-03-10 00:00:00', 501, 'CBPT01', 500, 3, 2, 0, 1, ?, 250, 'APPRV')",
               {code, kCancellable, account});
}

// The desk-top file the menu's export writes into.
void Office::makeMenuFile()
{
    // A failed assertion here leaves only this function, not the constructor that called it, so
    // the Office would go on without a menu file.
    menuFile = folder.filePath("menu.db");
    {
        // The name is built from the test connection's own name, so it does not replace a
        // connection already open under another one.
        QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "menu_" + t.connectionName());
        file.setDatabaseName(menuFile);
        ASSERT_TRUE(file.open());
        // The query is a temporary and is gone at the end of the statement, before the file is
        // closed.
        QSqlQuery(file).exec("CREATE TABLE M_TBL_MENUDETAILS (Menu_Id INTEGER, Group_Id INTEGER, "
                             "Group_Name VARCHAR(100), Menu_Name VARCHAR(100), Menu_Caption VARCHAR(200))");
        file.close();
    }
    // Qt warns when a connection is removed while a handle to it is alive, so the block above ends
    // the life of the handle first.
    QSqlDatabase::removeDatabase("menu_" + t.connectionName());
    // The forms' file dialog is answered with this path, which is what the Browse button of
    // frm_ExpImpMenuDetails picks up.
    files.openAnswer = menuFile;
}

// The window goes first because it works through the context, whose pointers lead to the other
// members. The context's database handle is then emptied, so that it no longer holds on to the
// connection when the members are destroyed.
Office::~Office()
{
    window.reset();
    context.db = QSqlDatabase();
}

// An action of that name is preferred and a button is looked for only when there is none, so one
// name serves toolbars and plain buttons alike. A missing name fails the test, but a disabled
// button swallows the click without any failure.
void ButtonPress::operator()(QWidget *form) const
{
    if (auto *action = form->findChild<QAction *>(button)) {
        action->trigger();
        return;
    }
    auto *pressed = form->findChild<QAbstractButton *>(button);
    ASSERT_NE(pressed, nullptr) << button.toStdString();
    pressed->click();
}

namespace {

// Records a failure for a missing box but still returns null, because an ASSERT cannot be used in
// a function with a result. Callers have to test the pointer before they use it.
QLineEdit *box(QWidget *form, const char *name)
{
    auto *found = form->findChild<QLineEdit *>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

ButtonPress click(const char *button) { return {button}; }

// Types into a box and presses Enter there, as the number and code boxes read.
Action enter(const char *name, const QString &text)
{
    // The step runs later and keeps the box's name as a bare pointer. That works for string
    // literals, which last as long as the program; a name built at run time would be gone by then.
    return [name, text](QWidget *form) {
        QLineEdit *typed = box(form, name);
        ASSERT_NE(typed, nullptr);
        typed->setText(text);
        // Setting the text from code does not count as finished editing, so without the key the
        // form would not look the number up.
        QTest::keyClick(typed, Qt::Key_Return);
    };
}

// Fills a box (one a search dialog fills, too) and presses a button.
Action fillAndClick(const char *name, const QString &text, const char *button)
{
    return [name, text, button](QWidget *form) {
        // If the box is missing, the failure is noted and the button is pressed all the same.
        if (QLineEdit *filled = box(form, name))
            filled->setText(text);
        click(button)(form);
    };
}

// Turns a step for one form class into a step for any form and fails if the open form is of
// another class. The class has to be named at the call, since it cannot be deduced from a lambda.
// frm_CBPT_SALES uses it with frm_CBPT01, the class behind both entries.
template <typename Form>
Action call(std::function<void(Form *)> step)
{
    return [step](QWidget *form) {
        auto *typed = qobject_cast<Form *>(form);
        ASSERT_NE(typed, nullptr);
        step(typed);
    };
}

// The number is part of the object name: 3 gives "Toolbar1_3", the press used by many of the saves
// below.
ButtonPress toolbar(int number) { return {QString("Toolbar1_%1").arg(number)}; }

// Types the value and the other fields' texts into their boxes.
std::function<void(QWidget *, const QString &)> typed(const char *valueBox,
                                                      const QList<std::pair<const char *, QString>> &others = {})
{
    // The value goes in last, so it still stands in its box if the form reacts to one of the other
    // texts.
    return [valueBox, others](QWidget *form, const QString &value) {
        for (const auto &[name, text] : others)
            if (QLineEdit *other = box(form, name))
                other->setText(text);
        if (QLineEdit *filled = box(form, valueBox))
            filled->setText(value);
    };
}

// A cancellation: the typed number's document shown, the value its reason.
Save cancellation(const char *numberBox, const char *reasonBox, const QString &number = "7")
{
    // The number has to be entered before the reason, as showing the document may fill or clear
    // the form's boxes.
    auto fill = [numberBox, reasonBox, number](QWidget *form, const QString &value) {
        enter(numberBox, number)(form);
        typed(reasonBox)(form, value);
    };
    // The reason is the mark the saved rows are found by. Distinct numbers are counted, so rows of
    // several codes that share number 7 and got the same reason count as one cancellation.
    return {fill, click("Cmd_CNCL"), "SELECT COUNT(DISTINCT DOC_NO) FROM M_TBL_TRANSACTION WHERE REASON_CNCL = ?"};
}

// A grid bound to a table: a row added, the value in `field` (and the other
// fields' values), written when the next row is asked for.
Save gridRow(const QString &table, const QString &field, const QList<std::pair<QString, QVariant>> &others = {})
{
    // Works in two presses of the same button: the first, made while filling, adds the row, and
    // the second, which is the save itself, adds another and so writes the first.
    auto fill = [field, others](QWidget *form, const QString &value) {
        click("cmd_AddRow")(form);
        auto *grid = form->findChild<QTableView *>();
        ASSERT_NE(grid, nullptr);
        auto *model = qobject_cast<BoundGridModel *>(grid->model());
        ASSERT_NE(model, nullptr);
        // The added row is taken to be the grid's current one, so the values land wrongly if the
        // form stops selecting it.
        const int row = grid->currentIndex().row();
        // Columns are found by field name in the model's record, which keeps this apart from the
        // order the grid shows them in.
        for (const auto &[other, cell] : others)
            model->setData(model->index(row, model->record().indexOf(other)), cell);
        ASSERT_TRUE(model->setData(model->index(row, model->record().indexOf(field)), value)) << field.toStdString();
    };
    // The blank row the last press added goes unwritten.
    auto leave = [](QWidget *form) {
        // Dropping the pending rows also keeps the form from trying to write an empty one when it
        // is left.
        qobject_cast<BoundGridModel *>(form->findChild<QTableView *>()->model())->revertAll();
    };
    // For MST_BANK and BANK_NAME this counts the rows of MST_BANK whose BANK_NAME is the value,
    // with the placeholder standing for the value typed.
    return {fill, click("cmd_AddRow"), "SELECT COUNT(*) FROM " + table + " WHERE " + field + " = ?", leave};
}

QString booking() { return QString::number(Office::kBooking); }

// The transactions' saves: the value is the text a field keeps.
Save transaction(std::function<void(QWidget *, const QString &)> fill, const char *column, ButtonPress press = toolbar(3))
{
    // A document may take several rows that carry the same text, so its number is counted once.
    return {std::move(fill), std::move(press),
            QString("SELECT COUNT(DISTINCT DOC_NO) FROM M_TBL_TRANSACTION WHERE %1 = ?").arg(column)};
}

// A booking of party 10's lead 100 on the quotation given.
Save newBooking(const QString &quotation)
{
    // The value is ignored, because a booking is recognised by its quotation. The party comes
    // first, then its lead, then the lead's quotation, each confirmed with Enter before the next
    // is typed.
    auto fill = [quotation](QWidget *form, const QString &) {
        enter("txt_BillPartyCode", "10")(form);
        enter("txt_LeadNO", "100")(form);
        enter("txt_QuotationNO", quotation)(form);
    };
    // There is no placeholder here, so the count is a true sign of the save only while the
    // quotation is not booked before.
    return {fill, toolbar(3),
            "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND QUOTATION_NO = " + quotation};
}

// Types a party code and presses Enter in its box, as the forms look a party up.
std::function<void(QWidget *, const QString &)> withParty(const char *partyBox, const QString &party,
                                                         std::function<void(QWidget *, const QString &)> then)
{
    // The party is entered before the rest, so whatever the form fills in from the look-up cannot
    // overwrite the texts that follow. The copied captures let the step outlive this call.
    return [=](QWidget *form, const QString &value) {
        enter(partyBox, party)(form);
        then(form, value);
    };
}

// The forms, by name and in the menu's order, whose read is not the one of
// their shape, and those with a save. A number that names no document reads
// nothing and says nothing: after the loss it must tell the loss.
const QMap<QString, FormCase> &namedCases()
{
    // Built once, on the first call, and returned by reference. In each entry the read step comes
    // first, left empty where the form reads on opening, and the save comes third. A save gives
    // the filling, the press and a query that counts its result. For frm_GrantAccess the query
    // gives 0 for no rows, 1 when each MENU_ID stands once, and 99 when one is repeated, however
    // many entries the menu has.
    static const QMap<QString, FormCase> cases = {
        {"frm_CompanyProfile",
         {{}, {},
          Save{typed("txt_ImgUrl",
                     {{"txt_CompName", "SUNRISE"}, {"txt_CityName", "KOCHI"}, {"txt_StateName", "KERALA"}}),
               click("Cmd_Save"),
               "SELECT COUNT(*) FROM MST_LOCATIONDETAILS WHERE PHOTO_PATH = ?"}}},
        {"frm_AddLogins",
         {{}, {}, Save{typed("txt_LoginName", {{"txt_Password", "secret1"}, {"txt_EmplName", "RAJ"}}), toolbar(3),
                       "SELECT COUNT(*) FROM MST_LOGINDETAILS WHERE USER_NAME = ?"}}},
        {"frm_GrantAccess",
         {{}, {},
          Save{[](QWidget *form, const QString &) { fillAndClick("txt_EmpID", "1", "Cmd_Show")(form); }, toolbar(3),
               // Each entry once, or 99.
               "SELECT CASE WHEN COUNT(*) = COUNT(DISTINCT MENU_ID) THEN SIGN(COUNT(*)) ELSE 99 END "
               "FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 1"}}},
        {"frm_SMTP",
         {{}, {},
          Save{typed("txt_SMTPUsrName", {{"txt_SMTPPasswd", "pw"}, {"txt_SMTPServer", "smtp.example.in"},
                                         {"txt_SMTPPort", "587"}}),
               click("Cmd_Save"), "SELECT COUNT(*) FROM M_TBL_EMAIL WHERE EMAIL_USERNAME = ?"}}},
        {"frm_DocCode_Masters",
         {{}, {}, gridRow("MST_DOCUMENTCODES", "DOC_CODE", {{"SLNO", 99}, {"DOC_HEADER", "LOST"}})}},
        {"frm_DocCode_Acc_Combination",
         {{}, {}, Save{typed("txt_AccDesc", {{"txt_AccCode", "L9"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACCOUNT_DESC = ?"}}},
        {"frm_Counter", {{}, {}, gridRow("MST_COUNTER", "CODE", {{"COUNTER", 0}})}},
        {"frm_CSP_Country",
         {{}, {},
          Save{typed("txt_Name"), toolbar(3), "SELECT COUNT(*) FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_NAME = ?"}}},
        {"frm_CSP_State",
         {{}, {}, Save{typed("txt_Name", {{"txt_StateCode", "97"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_CSP_STATE WHERE STATE_NAME = ?"}}},
        {"frm_CSP_Place",
         {{}, {},
          Save{[](QWidget *form, const QString &value) {
                   // In a list that cannot be edited, a text without a match leaves the choice as
                   // it was and reports nothing, so a changed state name shows up only as a failed
                   // save.
                   form->findChild<QComboBox *>("Cmb_State")->setCurrentText("GOA");
                   typed("txt_Name")(form, value);
               },
               toolbar(3), "SELECT COUNT(*) FROM M_TBL_CSP_PLACE WHERE PLACE_NAME = ?"}}},
        {"frm_GroupMeet", {{}, {}, gridRow("M_TBL_PARTYGROUP", "GROUP_NAME")}},
        {"frm_PartyType", {{}, {}, gridRow("M_TBL_PARTYTYPE", "PARTY_TYPE")}},
        {"frm_CBPTSTATUS",
         {{}, {}, Save{typed("txt_Status", {{"txt_SlNO", "9"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_CBPT_STATUS WHERE CBPT_STATUS = ?"}}},
        {"frm_CBPTSTATUS_OPS",
         {{}, {}, Save{typed("txt_Status", {{"txt_SlNO", "9"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_CBPT_STATUS_OPS WHERE CBPT_STATUS = ?"}}},
        {"frm_MealPlan", {{}, {}, gridRow("M_TBL_MEALPLAN", "MEAL_PLAN")}},
        {"frm_RoomType", {{}, {}, gridRow("M_TBL_HOTELROOMTYPE", "ROOM_TYPE")}},
        {"frm_HotelStatus",
         {{}, {}, Save{typed("txt_Status", {{"txt_SlNO", "9"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_HOTELSTATUS WHERE HOTEL_STATUS = ?"}}},
        {"frm_LeadStatus",
         {{}, {}, Save{typed("txt_Status", {{"txt_SlNO", "9"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_LEADSTATUS WHERE LEAD_STATUS = ?"}}},
        {"frm_LeadType", {{}, {}, gridRow("M_TBL_LEADTYPE", "LEAD_TYPE")}},
        {"frm_LeadRequestType", {{}, {}, gridRow("M_TBL_LEADNATURE", "LEADREQ_TYPE")}},
        {"frm_VehicleBrand", {{}, {}, gridRow("MST_VEHICLEBRANDTYPE", "VEH_BRAND")}},
        {"frm_GSTMaintenance",
         {{}, {}, Save{typed("txt_GSTFor", {{"txt_SACCode", "9985"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE WHERE GST_FOR = ?"}}},
        {"frm_TaxMaintenance", {{}, {}, gridRow("M_TBL_TAX", "TAX_NAME", {{"TAX_CODE", 9}})}},
        {"frm_Bank", {{}, {}, gridRow("MST_BANK", "BANK_NAME")}},
        {"frm_PaymentMode", {{}, {}, gridRow("MST_PAYMODE", "PAY_MODE")}},
        {"frm_AddressBook",
         {{}, {},
          Save{[](QWidget *form, const QString &value) {
                   // The state is chosen before the place, because a place list that depends on
                   // the state offers PANAJI only once GOA is set.
                   form->findChild<QComboBox *>("Cmb_State")->setCurrentText("GOA");
                   form->findChild<QComboBox *>("Cmb_Place")->setCurrentText("PANAJI");
                   typed("txt_BusinessName",
                         {{"txt_GroupCode", "1"}, {"txt_PersonName", "RAJ"}, {"txt_ContNOs", "98470"}})(form, value);
               },
               toolbar(3), "SELECT COUNT(*) FROM M_TBL_ADDRESSBOOK WHERE BUSINESS_NAME = ?"}}},
        {"frm_Itinerary_Header",
         {call<frm_Itinerary_Header>([](auto *f) { f->receiveItineraryCode("5"); }), {},
          Save{typed("txt_ItnName", {{"txt_States", "KERALA"}, {"txt_Desc", "HILLS"}, {"txt_Places", "MUNNAR"},
                                     {"txt_Nights", "2"}}),
               toolbar(3), "SELECT COUNT(*) FROM M_TBL_ITINERARY_HEADER WHERE ITN_NAME = ?"}, true}},
        {"frm_Party",
         {{}, {},
          Save{[](QWidget *form, const QString &value) {
                   form->findChild<QComboBox *>("Cmb_State")->setCurrentText("GOA");
                   form->findChild<QComboBox *>("Cmb_Place")->setCurrentText("PANAJI");
                   typed("txt_PartyName", {{"txt_ContPerson", "RAJ"}, {"txt_MobileNOs", "98470"}})(form, value);
               },
               toolbar(3), "SELECT COUNT(*) FROM M_TBL_PARTY WHERE PARTY_NAME = ?"}}},
        {"frm_RegdConsultant",
         {{}, {}, Save{typed("txt_Name", {{"txt_Login", "1"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_CONSULTANT WHERE CONSULTANT_NAME = ?"}}},
        {"frm_Regd_Consultant_OP",
         {{}, {}, Save{typed("txt_Name", {{"txt_Login", "1"}}), toolbar(3),
                       "SELECT COUNT(*) FROM M_TBL_CONSULTANT_OP WHERE CONSULTANT_NAME = ?"}}},
        {"frm_BusinessLeads", {fillAndClick("txt_ConsCode", "7", "Cmd_Show")}},
        {"frm_Quot_Agent_Comb",
         {call<frm_Quot_Agent_Comb>([](auto *f) { f->Show_Record(1); }), {},
          Save{[](QWidget *form, const QString &) {
                   // The pair of party 501 and quotation 40 is the whole record, so the value has
                   // no box to go to and the query looks for the quotation instead.
                   enter("txt_PartyCode", "501")(form);
                   enter("txt_QuotNo", "40")(form);
               },
               toolbar(3),
               "SELECT COUNT(*) FROM M_TBL_QUOT_AGENT_COMB WHERE QUOTATION_NO = 40"}}},
        {"frm_GenerateTourDays", {click("Cmd_GenerateTourDays"), {}, {}, true}},
        {"frm_CBPT_SALES", {call<frm_CBPT01>([](auto *f) { f->Show_Record(Office::kBooking); }), {}, newBooking("43"), true}},
        {"frm_CBPT01", {call<frm_CBPT01>([](auto *f) { f->Show_Record(Office::kBooking); }), {}, newBooking("42"), true}},
        {"frm_CBPT_ConsOpt",
         {enter("txt_CBPTNo", booking()), {},
          Save{[](QWidget *form, const QString &) {
                   // The booking has to be shown before consultant 2 is entered to replace
                   // consultant 1, which the constructor gave it.
                   enter("txt_CBPTNo", booking())(form);
                   enter("txt_ConsOps", "2")(form);
               },
               click("Cmd_Assign"),
               "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = " + booking() +
                   " AND CONSLT_OPS = 2"}, true}},
        {"frm_Mod_Party_CBPT",
         {enter("txt_DocNO", booking()), {},
          Save{[](QWidget *form, const QString &) {
                   // The read step uses booking 500 but the save changes 502, so booking 500 keeps
                   // the party that other forms expect.
                   enter("txt_DocNO", "502")(form);
                   enter("txt_PartyCode", "12")(form);
               },
               click("Cmd_Modify"),
               "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 502 "
               "AND PARTY_CODE = 12"}, true}},
        {"frm_FeedBackForm",
         {enter("txt_CBPTNo", booking()), {},
          transaction(
              [](QWidget *form, const QString &value) {
                  // The feedback box is a QPlainTextEdit, which typed() would not find, as it
                  // looks for line edits.
                  enter("txt_CBPTNo", booking())(form);
                  form->findChild<QPlainTextEdit *>("txt_FeedBack")->setPlainText(value);
              },
              "REMARKS", toolbar(2)), true}},
        {"frm_FAAN01",
         {{}, {},
          transaction(
              withParty("txt_PartyCode", "10",
                        typed("txt_Remarks", {{"txt_CBPTNo", booking()}, {"txt_Amount", "150"}})),
              "REMARKS")}},
        {"frm_SWS_ANCPANDP08", {enter("txt_PartyCode", "501")}},
        {"frm_ANCP08",
         {enter("txt_PartyCode", "501"), {},
          transaction(withParty("txt_PartyCode", "501", typed("txt_Desc", {{"txt_Amount", "150"}})), "DOC_DESC"), true}},
        {"frm_ANDP08",
         {enter("txt_PartyCode", "501"), {},
          transaction(withParty("txt_PartyCode", "501", typed("txt_Desc", {{"txt_Amount", "150"}})), "DOC_DESC"), true}},
        {"frm_APCM01",
         {{}, {},
          transaction(withParty("txt_PartyCode", "501", typed("txt_Remarks", {{"txt_Amount", "150"}})), "REMARKS")}},
        {"frm_FRDM01",
         {{}, {},
          transaction(withParty("txt_PartyCode", "501", typed("txt_Remarks", {{"txt_Amount", "150"}})), "REMARKS")}},
        {"frm_BCAP01", {{}, {}, transaction(typed("txt_Remarks", {{"txt_Amount", "150"}}), "REMARKS")}},
        {"frm_BDAP01", {{}, {}, transaction(typed("txt_Remarks", {{"txt_Amount", "150"}}), "REMARKS")}},
        {"frm_FTCB01",
         {{}, {},
          transaction(
              [](QWidget *form, const QString &value) {
                  // The bank is picked by its name in the list, so STATE BANK has to be among the
                  // seeded banks.
                  form->findChild<QComboBox *>("Cmb_ToBank")->setCurrentText("STATE BANK");
                  typed("txt_Remarks", {{"txt_Amount", "150"}, {"txt_InstrNO", "C1"}})(form, value);
              },
              "REMARKS")}},
        {"frm_SearchLead", {fillAndClick("txt_ConsCode", "7", "Cmd_Show")}},
        // The searches by a text list what it matches: "%" every row.
        {"frm_SearchGroupMeet", {fillAndClick("txt_GroupMeetName", "%", "Cmd_Show")}},
        {"frm_Search_Party", {fillAndClick("txt_PartyName", "%", "Cmd_Show")}},
        {"frm_SearchItinerary", {fillAndClick("txt_Name", "%", "Cmd_Show")}},
        {"frm_Search_AddressBook", {fillAndClick("txt_Desc", "%", "Cmd_Show")}},
        {"frm_LstAddressBook", {fillAndClick("txt_Desc", "%", "Cmd_Show")}},
        {"frm_Search_SWS_ANDPANCP08", {fillAndClick("txt_PartyCode", "501", "Cmd_Show")}},
        {"frm_PartyLedger_CBPT", {fillAndClick("txt_PartyCode", "10", "Cmd_Show")}},
        {"frm_LDOP", {fillAndClick("txt_PartyCode", "10", "Cmd_Show")}},
        {"frm_LDMA", {fillAndClick("txt_PartyCode", "501", "Cmd_Show")}},
        {"frm_CNCL_FRDB01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_ReasonCNCL"), true}},
        {"frm_CNCL_FTCR01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_ReasonCNCL"), true}},
        {"frm_CNCL_FTREF01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_ReasonCNCL"), true}},
        {"frm_CNCL_ANCP02", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_ReasonCNCL"), true}},
        {"frm_CNCL_ANCP03", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_ReasonCNCL"), true}},
        {"frm_CNCL_ANCP08", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_ReasonCNCL"), true}},
        {"frm_CNCL_ANDP08", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_ReasonCNCL"), true}},
        {"frm_CNCL_FAAN01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_ReasonCNCL"), true}},
        {"frm_CNCL_INV001", {enter("txt_InvNO", "1"), {}, {}, true}},
        {"frm_CNCL_CBPT01", {enter("txt_CBPTNo", booking()), {}, cancellation("txt_CBPTNo", "txt_Reason", "503"), true}},
        {"frm_CNCL_APCM01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_Reason"), true}},
        {"frm_CNCL_FRDM01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_Reason"), true}},
        {"frm_CNCL_BCAP01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_Reason"), true}},
        {"frm_CNCL_BDAP01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_Reason"), true}},
        {"frm_CNCL_FTCB01", {enter("txt_DocNO", "7"), {}, cancellation("txt_DocNO", "txt_Reason"), true}},
        {"frm_ExpImpMenuDetails",
         {[](QWidget *form) {
              // Browse takes the path that makeMenuFile() left as the dialog's answer, and Proceed
              // then works on that file, so the two presses cannot be swapped.
              click("Cmd_Browse")(form);
              click("Cmd_Proceed")(form);
          },
          "EXPDATA : "}},
    };
    return cases;
}

} // namespace

// The read of a form by its shape: a cancellation reads the typed number, a
// list or a search its "Show" button; any other form reads as it opens.
FormCase caseOf(const QString &formName, QWidget *form)
{
    // A named case wins over the shape of the form. This matters for the cancellations, which
    // would otherwise read number 1 instead of the document made for them.
    if (namedCases().contains(formName))
        return namedCases().value(formName);
    // Both the name and the box are needed, since some cancellations call their box otherwise,
    // such as txt_CBPTNo, and are listed by name above.
    if (formName.startsWith("frm_CNCL_") && form->findChild<QLineEdit *>("txt_DocNO"))
        return {enter("txt_DocNO", "1"), {}, {}, true};
    if (form->findChild<QAbstractButton *>("Cmd_Show"))
        return {click("Cmd_Show")};
    // An empty case has no read step and no save: opening the form is the read.
    return {};
}

// Submenus and entries without a form are left out, so what remains can be handed to openEntry()
// by name.
std::vector<std::string> entries()
{
    std::vector<std::string> names;
    for (const MenuItemDef &item : menuCatalogue())
        if (!item.isMenu && !item.form.isEmpty())
            names.push_back(item.name.toStdString());
    return names;
}

// The first entry of that name decides. An unknown name gives an empty string, which SetUp() then
// treats as an entry without a form.
QString formOf(const std::string &entry)
{
    for (const MenuItemDef &item : menuCatalogue())
        if (item.name.toStdString() == entry)
            return item.form;
    return {};
}

// Null means that no server was set up, and SetUp() skips every test on that sign.
Office *MenuFormTest::office = nullptr;

// Runs once for a suite, so its tests work on the same rows, and what one test saves is there for
// the next.
void MenuFormTest::SetUpTestSuite()
{
    if (!qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"))
        office = new Office;
}

void ShownMenuFormTest::SetUpTestSuite()
{
    MenuFormTest::SetUpTestSuite();
    // Without an Office there is no window to show; the tests themselves are skipped later, in
    // SetUp().
    if (!office)
        return;
    MDI_VANTEO &window = *office->window;
    // A fixed size gives the forms the same room on every screen.
    window.resize(1600, 1000);
    window.show();
    QApplication::setActiveWindow(&window);
    // The window system activates a window in its own time, and key presses or focus changes made
    // before that could go astray, so the suite waits here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The pointer is cleared because later suites share it and read null as a sign that there is no
// Office; deleting null is harmless when none was made.
void MenuFormTest::TearDownTestSuite()
{
    delete office;
    office = nullptr;
}

// Each skip returns at once and keeps the test body from running, so the body may rely on an
// Office and on a form being there.
void MenuFormTest::SetUp()
{
    if (!office)
        GTEST_SKIP() << "the embedded database has no server to lose";
    if (!formTable().contains(formOf(GetParam())))
        GTEST_SKIP() << "no form";
    office->session.answers();
}

QWidget *MenuFormTest::open()
{
    // A form that did not open is noted as a failure, yet null is still returned, so the caller
    // has to check before it runs a step on it.
    QWidget *form = office->window->openEntry(QString::fromStdString(GetParam()));
    EXPECT_NE(form, nullptr);
    return form;
}

// Returns only the notices that offer nothing but OK; questions asked on the way are answered but
// not reported.
QStringList MenuFormTest::shownBy(const std::function<void()> &step)
{
    office->messages.shown.clear();
    // Up to eight questions get a Yes, enough for a step that asks before it acts. What is left
    // over is cleared after the step, so it cannot answer a question asked outside.
    office->messages.answers = QList<MsgAnswer>(8, MsgAnswer::Yes);
    step();
    office->messages.answers.clear();
    QStringList told;
    for (const ShownMessage &message : std::as_const(office->messages.shown))
        if (message.buttons == MsgButtons::Ok)
            told << message.text;
    return told;
}

void expectToldLost(const QStringList &shown, const QString &toldAfter)
{
    // Has to stop here when nothing was shown, as first() below must not be called on an empty
    // list.
    ASSERT_FALSE(shown.isEmpty()) << "nothing was told";
    EXPECT_EQ(shown.size(), 1) << shownText(shown);
    // Only the start is compared, so more text may follow. With "EXPDATA : " as toldAfter, the
    // notice must open with those words and go straight on to the text about the lost server.
    EXPECT_TRUE(shown.first().startsWith(toldAfter + sql::kServerLostText)) << shownText(shown);
}

std::string shownText(const QStringList &shown) { return shown.join("\n---\n").toStdString(); }

QMap<QString, QString> shownValues(QWidget *form)
{
    QMap<QString, QString> values;
    // Labels without an object name are passed over, since nothing would tell them apart; of two
    // with the same name, the later one stays.
    for (const QLabel *label : form->findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            values.insert(label->objectName(), label->text());
    return values;
}

namespace {

// A model may answer a colour role with a QColor or with a QBrush, so both are reduced to the same
// "#rrggbb" text. No colour set gives an empty text, which differs from a cell painted white.
QString colourOf(const QVariant &brush)
{
    if (!brush.isValid())
        return {};
    const QColor colour = brush.typeId() == QMetaType::QColor ? brush.value<QColor>() : brush.value<QBrush>().color();
    return colour.name();
}

// A cell's text with its back and text colours.
QString cellShown(const QAbstractItemModel &model, const QModelIndex &cell)
{
    // A cell showing 250 on a yellow back with the usual text colour reads "250 {#ffff00/}", so a
    // change of colour alone shows up as a difference.
    return model.data(cell, Qt::DisplayRole).toString() + " {" + colourOf(model.data(cell, Qt::BackgroundRole)) +
           "/" + colourOf(model.data(cell, Qt::ForegroundRole)) + "}";
}

// Every row of a grid's model under "<name> row <n>", the header as row -1,
// and the count of rows under "<name> rows".
void addRowsOf(const QString &name, const QAbstractItemModel &model, QMap<QString, QString> &shown)
{
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column)
        header << model.headerData(column, Qt::Horizontal).toString();
    shown.insert(name + " row -1", header.join('|'));
    // The count is kept apart from the rows, so a grid that only lost rows still differs in one of
    // the entries it has now.
    shown.insert(name + " rows", QString::number(model.rowCount()));
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << cellShown(model, model.index(row, column));
        shown.insert(name + " row " + QString::number(row), cells.join('|'));
    }
}

// The boxes the toolkit makes inside its own widgets are named "qt_...".
bool ownedByForm(const QWidget *widget) { return !widget->objectName().startsWith("qt_"); }

QString onOff(const QWidget *widget) { return widget->isEnabled() ? QString() : QStringLiteral(" (off)"); }

} // namespace

// The keys begin with the kind of widget, such as "box" or "list", which keeps widgets of
// different kinds apart. Widgets without a name are left out, except grids, which get a number.
QMap<QString, QString> shownOnForm(QWidget *form)
{
    QMap<QString, QString> shown = shownValues(form);
    shown.insert("window title", form->windowTitle());
    // A spin box or date box holds a line edit of its own named "qt_spinbox_lineedit"; leaving
    // that out means its text is recorded once, under the name of the box around it.
    for (const QLineEdit *box : form->findChildren<QLineEdit *>())
        if (ownedByForm(box) && !box->objectName().isEmpty())
            shown.insert("box " + box->objectName(), box->text() + onOff(box));
    // Date boxes are spin boxes to Qt, so the dates of a form are taken here.
    for (const QAbstractSpinBox *box : form->findChildren<QAbstractSpinBox *>())
        if (!box->objectName().isEmpty())
            shown.insert("box " + box->objectName(), box->text() + onOff(box));
    for (const QPlainTextEdit *box : form->findChildren<QPlainTextEdit *>())
        if (!box->objectName().isEmpty())
            shown.insert("box " + box->objectName(), box->toPlainText() + onOff(box));
    // QTextEdit and QPlainTextEdit are not derived from one another, so each needs its own search.
    for (const QTextEdit *box : form->findChildren<QTextEdit *>())
        if (!box->objectName().isEmpty())
            shown.insert("box " + box->objectName(), box->toPlainText() + onOff(box));
    for (const QComboBox *list : form->findChildren<QComboBox *>()) {
        if (list->objectName().isEmpty())
            continue;
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        // Keeps the choice and every item, as in "GOA of [KERALA|GOA]", so a list that lost its
        // items differs even if the text shown is the same.
        shown.insert("list " + list->objectName(), list->currentText() + " of [" + items.join('|') + "]" + onOff(list));
    }
    // A plain enabled button gives an empty text; a checkable one adds "on" or "off", and a
    // disabled one " (off)" with its brackets.
    for (const QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (ownedByForm(button) && !button->objectName().isEmpty())
            shown.insert("button " + button->objectName(),
                         (button->isCheckable() ? (button->isChecked() ? "on" : "off") : QString()) + onOff(button));
    int unnamed = 0;
    const QList<QAbstractItemView *> views = form->findChildren<QAbstractItemView *>();
    for (const QAbstractItemView *view : views) {
        // The pop-up list of a drop-down list is told with the list.
        if (!qobject_cast<const QTableView *>(view) && !qobject_cast<const QTreeView *>(view))
            continue;
        if (!view->model())
            continue;
        // Grids without a name are numbered in the order Qt finds them, so two snapshots can be
        // compared as long as the form keeps the same grids.
        const QString name = view->objectName().isEmpty() ? QString("unnamed grid %1").arg(++unnamed)
                                                          : view->objectName();
        addRowsOf("grid " + name, *view->model(), shown);
    }
    return shown;
}

// Names the grids whose header, row count and cells are all as they were when the form opened; an
// empty result means that each grid changed. A grid that was filled on opening and read again with
// the same rows is listed too.
std::string gridsLeftAsOpened(const QMap<QString, QString> &opened, const QMap<QString, QString> &now)
{
    QStringList grids;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (it.key().startsWith("grid ") && it.key().endsWith(" rows"))
            grids << it.key().chopped(int(qstrlen(" rows")));
    QStringList unfilled;
    for (const QString &grid : std::as_const(grids)) {
        bool same = true;
        for (auto it = now.cbegin(); it != now.cend() && same; ++it)
            if (it.key().startsWith(grid + " row") && opened.value(it.key()) != it.value())
                same = false;
        if (same)
            unfilled << grid;
    }
    return unfilled.join(", ").toStdString();
}

// Widens the range of dates so that rows such as those of 2024 are listed whatever the day of the
// run. A form without one or both of the boxes is left as it is.
void coverWholeHistory(QWidget *form)
{
    if (auto *from = form->findChild<QDateEdit *>("txt_FrmDate"))
        from->setDate(QDate(2000, 1, 1));
    if (auto *to = form->findChild<QDateEdit *>("txt_ToDate"))
        to->setDate(QDate(2099, 12, 31));
}

// Goes by the entries of the first snapshot: one that is gone later is told as changed to an empty
// text, while one that is new in the second is not told. An empty result means that nothing
// recorded before has changed.
std::string changedValues(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value())
            changed << it.key() + ": '" + it.value() + "' -> '" + after.value(it.key()) + "'";
    return changed.join("; ").toStdString();
}

} // namespace menu_forms
