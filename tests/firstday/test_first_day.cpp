/*
 * Drives the real forms through one office's first day, from an empty database to a tax invoice.
 * The fixture's helpers type, press and choose as a user would, and startOffice() and
 * enterMasters() lay the ground that the test stands on. After that each document feeds the next:
 * the lead and the itinerary go into the quotation, the quotation into the booking, and the
 * booking into the hotel note, the receipt and the invoice. The numbers are read from forms or
 * tables as they arise, so the steps cannot be reordered. At the end two lists must show the same
 * total, payment and balance.
 */
#include "vanteo/app_start.h"
#include "admin/frm_CompanyProfile.h"
#include "app/bound_grid_form.h"
#include "app/logon_logic.h"
#include "app/money.h"
#include "vanteo/registry_forms.h"
#include "vanteo/registry_schema.h"
#include "app/vb_grid.h"
#include "booking/booking_access.h"
#include "booking/followup/frm_UpdCBPT_Status.h"
#include "booking/frm_CBPT01.h"
#include "vanteo/frm_first_login.h"
#include "invoice/frm_Invoice.h"
#include "invoice/frm_InvoiceAdd.h"
#include "leads/frm_BusinessLead_Add.h"
#include "leads/frm_BusinessLeads.h"
#include "masters/frm_CBPTSTATUS.h"
#include "masters/frm_CSP_Country.h"
#include "masters/frm_CSP_Place.h"
#include "masters/frm_CSP_State.h"
#include "masters/frm_LeadStatus.h"
#include "masters/gst_master.h"
#include "masters/lookup_master_form.h"
#include "masters/lookup_masters.h"
#include "queries/frm_LDOP.h"
#include "queries/frm_LstCBPT01.h"
#include "queries/frm_UnMatchANCP.h"
#include "quotation/frm_BusinessLeads_Quotation.h"
#include "quotation/lines/frm_BQ_AddVehicle.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/frm_Party.h"
#include "registration/frm_RegdConsultant.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace {

// An office's first day on a database that the program's own start-up made
// from nothing: no row but those the start-up writes.
class FirstDayTest : public FormFixture {
protected:
    FirstDayTest() : FormFixture(false)
    {
        // The default locale belongs to the whole process, so the destructor puts the C locale
        // back for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        formTable();  // the start-up joins the areas' forms, as main() does
    }
    ~FirstDayTest() override { QLocale::setDefault(QLocale::c()); }

    static QString text(QWidget *form, const char *label) { return child<QLabel>(form, label)->text().trimmed(); }
    static QLineEdit *box(QWidget *form, const char *name) { return child<QLineEdit>(form, name); }
    // Picks by the visible text. An entry that is not in the list gives index -1, which leaves the
    // list with nothing chosen, so masters must be filled before a form that lists them is opened.
    static void choose(QWidget *form, const char *list, const QString &entry)
    {
        auto *combo = child<QComboBox>(form, list);
        combo->setCurrentIndex(combo->findText(entry));
    }
    // Types into a box and presses Enter there, as the user does.
    static void enter(QWidget *form, const char *name, const QString &typed)
    {
        QLineEdit *field = box(form, name);
        // The box takes the focus first, so that the typing and the Enter after it arrive as they
        // would from a user at that box.
        field->setFocus();
        typeInto(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The user's save, answered Yes; the last message shown after it.
    QString saveYes(QWidget *form)
    {
        // The answer has to be waiting before the button is pressed, because the question comes up
        // while press() is still running.
        messages.answers = {MsgAnswer::Yes};
        press(form, 3);
        return messages.last();
    }
    // A window opened by a button: the visible window of that name.
    static QWidget *window(const QString &name)
    {
        // Hidden windows are passed over, since a closed form of the same name may still exist
        // until its deferred deletion has run.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }
    static void dispose(QWidget *form)
    {
        // Some forms may delete themselves on closing and others not. The pointer turns null if
        // the form goes during close() or the posted deletions; otherwise it is deleted here, and
        // deleting null does nothing.
        QPointer<QWidget> alive(form);
        form->close();
        // Deferred deletions normally wait for the event loop, which the test does not run at this
        // point, so they are carried out by hand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete alive.data();
    }
    // A new row typed into a master kept in a grid, written when it closes.
    void addGridRow(const char *formName, const char *field, const QString &name)
    {
        // The form name is looked up and used without a check, so it must be one that
        // lookupMaster() knows.
        std::unique_ptr<BoundGridForm> form(makeLookupMasterForm(context, *lookupMaster(formName)));
        form->show();
        form->findChild<QToolButton *>("cmd_AddRow")->click();
        QTableView *grid = form->grid();
        grid->setFocus();
        // The added row is the last one, and the column is found by field name, so the order of
        // the columns does not matter.
        grid->setCurrentIndex(form->model()->index(form->model()->rowCount() - 1,
                                                   form->model()->record().indexOf(field)));
        // The first key opens the cell's editor and goes into it, and the rest is typed into the
        // editor: for HOTEL, H here and OTEL below. The name must therefore have at least one
        // character, and a Latin one at its start.
        QTest::keyClick(grid, name.at(0).toLatin1());
        QWidget *editor = grid->indexWidget(grid->currentIndex());
        // ASSERT_NE leaves only this helper, not the test that called it.
        ASSERT_NE(editor, nullptr) << formName;
        QTest::keyClicks(editor, name.mid(1));
        form->close();
        // A form still visible after close() means that the row was not accepted, so the last
        // message is printed as the reason.
        EXPECT_FALSE(form->isVisible()) << formName << ": " << messages.last().toStdString();
    }
    // Saves a party through its form and returns the code it was given, found again by name. The
    // result is 0 when no row was stored, which the caller checks. The type must already be in the
    // party type master.
    qint64 saveParty(const QString &name, const QString &type)
    {
        frm_Party form(context);
        form.show();
        typeInto(box(&form, "txt_PartyName"), name);
        typeInto(box(&form, "txt_ContPerson"), "RAVI");
        typeInto(box(&form, "txt_MobileNOs"), "98470 11111");
        choose(&form, "Cmb_PartyType", type);
        saveYes(&form);
        return t.scalar("SELECT PARTY_CODE FROM M_TBL_PARTY WHERE PARTY_NAME = ?", {name}).toLongLong();
    }
    Money booked(qint64 booking, const char *column)
    {
        // A column name cannot be a bound value, so it is put into the text, while the booking
        // number is bound. Pass only fixed column names here.
        return Money::fromValue(t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' "
                                                 "AND DOC_NO = ?").arg(column),
                                         {booking}))
            .value_or(Money());
    }

    // The first administrator, then his logon.
    void startOffice()
    {
        // The same preparation step the program uses builds the tables, and it must succeed before
        // any form touches them.
        const SchemaCheck made = prepareDatabase(t.db(), buildSchema);
        ASSERT_TRUE(made.ok()) << schemaCheckMessage(made).toStdString();
        // The first-login form is meant for a database with no login at all, so this is made
        // certain before it opens.
        ASSERT_TRUE(logon::noLoginExists(t.db()));
        frm_FirstLogin first(context);
        first.show();
        box(&first, "txt_CompName")->setText("Sunrise Holidays");
        box(&first, "txt_CityName")->setText("KOCHI");
        box(&first, "txt_StateName")->setText("KERALA");
        box(&first, "txt_LoginName")->setText("admin");
        box(&first, "txt_EmplName")->setText("OFFICE HEAD");
        box(&first, "txt_Password")->setText("start1");
        box(&first, "txt_PasswordAgain")->setText("start1");
        first.Save_Record();
        ASSERT_EQ(messages.last(), "Successfully Saved Record ....");
        // The profile shows the company given at the first start.
        frm_CompanyProfile profile(context);
        EXPECT_EQ((QStringList{box(&profile, "txt_CompName")->text(), box(&profile, "txt_CityName")->text(),
                               box(&profile, "txt_StateName")->text()}),
                  (QStringList{"Sunrise Holidays", "KOCHI", "KERALA"}));
        // The name was entered in small letters and is given here in capitals, so the logon has to
        // accept both. It also fills the login that the later forms work under.
        ASSERT_TRUE(logon::login(t.db(), "ADMIN", "start1", settings.scrambleKey, login, QDateTime::currentDateTime()));
        // No consultant is linked to the administrator yet; the test depends on this when it first
        // tries to add a lead.
        EXPECT_EQ(login.User_ConsultantCode, 0);
    }

    // The masters the day's documents point to, each entered in its own form.
    void enterMasters()
    {
        // Both party types come first because saveParty() later chooses CUSTOMER and HOTEL by
        // these very words.
        addGridRow("frm_PartyType", "PARTY_TYPE", "CUSTOMER");
        addGridRow("frm_PartyType", "PARTY_TYPE", "HOTEL");
        addGridRow("frm_LeadType", "LEAD_TYPE", "FIT");
        addGridRow("frm_LeadRequestType", "LEADREQ_TYPE", "PACKAGE");
        addGridRow("frm_RoomType", "ROOM_TYPE", "DELUXE");
        addGridRow("frm_MealPlan", "MEAL_PLAN", "CP");
        addGridRow("frm_VehicleBrand", "VEH_BRAND", "INNOVA");
        {
            // Country, state and place are entered from the widest to the narrowest, as each
            // belongs to the one before.
            frm_CSP_Country form(context);
            showActive(&form);
            typeInto(box(&form, "txt_Name"), "INDIA");
            // Pressed without a prepared answer, unlike the other masters, which go through
            // saveYes().
            press(&form, 3);
            ASSERT_EQ(messages.last(), "UPDATION OF COUNTRY SUCCESSFULLY DONE ....");
        }
        {
            frm_CSP_State form(context);
            showActive(&form);
            typeInto(box(&form, "txt_Name"), "KERALA");
            typeInto(box(&form, "txt_StateCode"), "32");
            choose(&form, "Cmb_Def", "Y");
            ASSERT_EQ(saveYes(&form), "UPDATION OF STATE SUCCESSFULLY DONE ....");
        }
        {
            frm_CSP_Place form(context);
            showActive(&form);
            typeInto(box(&form, "txt_Name"), "KOCHI");
            ASSERT_EQ(saveYes(&form), "UPDATION OF PLACE SUCCESSFULLY DONE ....");
        }
        // A new lead is open; the booking marks its lead with the status that locks it.
        for (const auto &[status, lock] : {std::pair{"OPEN", "N"}, std::pair{"BOOKED", "Y"}}) {
            frm_LeadStatus form(context);
            form.show();
            box(&form, "txt_Status")->setText(status);
            // The comparison is made through QString because status is a plain character pointer,
            // and comparing two pointers would not compare the words. OPEN gets 1 and N, BOOKED
            // gets 2 and Y.
            box(&form, "txt_SlNO")->setText(status == QString("OPEN") ? "1" : "2");
            choose(&form, "Cmb_Lock", lock);
            ASSERT_EQ(saveYes(&form), "LEAD STATUS SUCCESSFULLY UPDATED .....");
        }
        // The GST rate is the one master saved directly and not through a form. The two halves of
        // 2.5 add up to the 5 of the integrated rate, and the invoice later picks the entry by its
        // name, TOUR PACKAGE.
        GstRecord gst;
        gst.gstFor = "TOUR PACKAGE";
        gst.sacCode = "998555";
        gst.cgst = "2.5";
        gst.sgst = "2.5";
        gst.igst = "5";
        ASSERT_TRUE(Gst_Save(t.db(), gst, login.User_FullName).ok);
    }
};

} // namespace

// One long test on purpose: every stage needs the rows and numbers left by the stage before, and
// the same login and context serve throughout, so a change that took effect only after a restart
// would show.
TEST_F(FirstDayTest, ANewOfficeTakesABookingFromLeadToInvoiceWithoutARestart)
{
    startOffice();
    enterMasters();
    const qint64 customer = saveParty("SUNRISE TRAVELS", "CUSTOMER");
    const qint64 hotelParty = saveParty("SEA VIEW HOTEL", "HOTEL");
    // Without these codes every later form would fail in a less telling way, so the test stops
    // here and prints the last message.
    ASSERT_GT(customer, 0) << messages.last().toStdString();
    ASSERT_GT(hotelParty, 0) << messages.last().toStdString();

    // The lead browser adds no lead until the login is a consultant, and says
    // why; the link takes effect at once.
    frm_BusinessLeads browser(context);
    showActive(&browser);
    QAction *addLead = browser.findChild<QAction *>("Toolbar1_2");
    addLead->trigger();
    // The browser owns its entry form as a child, so finding no such child proves that the form
    // was never opened.
    EXPECT_EQ(browser.findChild<frm_BusinessLead_Add *>("frm_BusinessLead_Add"), nullptr);
    EXPECT_TRUE(messages.last().contains("REGISTRATION > TOUR CONSULTANT")) << messages.last().toStdString();
    {
        frm_RegdConsultant form(context);
        form.show();
        typeInto(box(&form, "txt_Name"), "PRIYA");
        typeInto(box(&form, "txt_MobNO"), "98470 55555");
        // The consultant is tied to the administrator by login number, and this link is what opens
        // the way to adding leads.
        box(&form, "txt_Login")->setText(QString::number(static_cast<qint64>(login.User_LoginID)));
        ASSERT_EQ(saveYes(&form), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    }
    // Checked on the login already in memory, with no second logon in between. Saving the
    // consultant has to change it in place.
    EXPECT_GT(login.User_ConsultantCode, 0);
    ASSERT_TRUE(addLead->isEnabled());

    // The same action as before, on the same open browser; this time the entry form must appear.
    addLead->trigger();
    auto *leadForm = browser.findChild<frm_BusinessLead_Add *>("frm_BusinessLead_Add");
    ASSERT_NE(leadForm, nullptr);
    showActive(leadForm);
    typeInto(box(leadForm, "txt_Code"), QString::number(customer));
    child<QPlainTextEdit>(leadForm, "txt_Desc")->setPlainText("KERALA TOUR");
    typeInto(box(leadForm, "txt_NoOfPax"), "2");
    typeInto(box(leadForm, "txt_NoOfDays"), "3");
    typeInto(box(leadForm, "txt_TouristName"), "RAHUL");
    ASSERT_EQ(saveYes(leadForm), "UPDATION OF BUSINESS LEAD SUCCESSFULLY DONE ...");
    // The number is taken from the label before the form is disposed of, since the quotation and
    // the booking both need it.
    const QString lead = text(leadForm, "lbl_DocNO");
    dispose(leadForm);

    {
        frm_Itinerary_Header form(context);
        form.show();
        box(&form, "txt_ItnName")->setText("KERALA DELIGHT");
        box(&form, "txt_States")->setText("KERALA");
        box(&form, "txt_Desc")->setText("HILLS AND BACKWATERS");
        box(&form, "txt_Places")->setText("MUNNAR, ALAPPUZHA");
        box(&form, "txt_Nights")->setText("2");
        // The expected text begins with a space and is matched only at its start, as more may
        // follow it.
        ASSERT_TRUE(saveYes(&form).startsWith(" ITINERARY UPDATION SUCCESSFULLY DONE ....")) << messages.last().toStdString();
    }
    // This office has registered a single itinerary, so the highest number is the one just saved.
    const QString itinerary = t.scalar("SELECT MAX(ITN_DOCNO) FROM M_TBL_ITINERARY_HEADER").toString();

    // The quotation, priced with one vehicle line.
    QString quotationNo;
    QDate start;
    {
        auto quotation = std::make_unique<frm_BusinessLeads_Quotation>(context);
        showActive(quotation.get());
        EXPECT_TRUE(box(quotation.get(), "txt_ItineraryNO")->toolTip().contains("REGISTRATION > REGISTER ITINERARY"));
        box(quotation.get(), "txt_LeadCode")->setText(lead);
        // Setting the text directly sends no Enter, so the lookup is called by hand; the itinerary
        // below is handled the same way.
        quotation->Show_LeadDetails();
        box(quotation.get(), "txt_ItineraryNO")->setText(itinerary);
        quotation->Show_ItineraryName();
        typeInto(box(quotation.get(), "txt_BookBy"), "MANOJ");
        typeInto(box(quotation.get(), "txt_TouristName"), "RAHUL");
        typeInto(box(quotation.get(), "txt_TouristMobNO"), "94470 12345");
        typeInto(box(quotation.get(), "txt_TouristEmail"), "rahul@example.in");
        saveYes(quotation.get());
        quotationNo = text(quotation.get(), "lbl_DocNO");
        // A label still showing 0 means that the quotation was not saved, and the last message
        // tells why.
        ASSERT_NE(quotationNo, "0") << messages.last().toStdString();
        // The journey's first day is read from the form, not assumed, and later dates are counted
        // from it so that the vehicle and the hotel stay fall on the tour.
        start = child<QDateEdit>(quotation.get(), "txt_JStartDt")->date();

        child<QPushButton>(quotation.get(), "Cmd_AddVehicle")->click();
        QWidget *vehicle = nullptr;
        // The vehicle form is found by its class here, not by its object name as window() does,
        // and must be visible.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frm_BQ_AddVehicle *>(w) && w->isVisible())
                vehicle = w;
        ASSERT_NE(vehicle, nullptr);
        showActive(vehicle);
        child<QDateEdit>(vehicle, "txt_TourDt")->setDate(start);
        child<QDateEdit>(vehicle, "txt_EndDate")->setDate(start.addDays(1));
        typeInto(box(vehicle, "txt_NoOfVeh"), "1");
        typeInto(box(vehicle, "txt_VehRate"), "20000");
        ASSERT_EQ(saveYes(vehicle), "VEHICLE COST SUCCESSFULLY UPDATED ...");
        dispose(vehicle);
    }

    // The booking: its documents wait for an accounts status, and say so.
    auto booking = std::make_unique<frm_CBPT01>(context);
    showActive(booking.get());
    // Customer, lead and quotation are entered in this order, each confirmed with Enter as the
    // user would do, before the booking is saved.
    enter(booking.get(), "txt_BillPartyCode", QString::number(customer));
    enter(booking.get(), "txt_LeadNO", lead);
    enter(booking.get(), "txt_QuotationNO", quotationNo);
    saveYes(booking.get());
    const qint64 bookingNo = text(booking.get(), "lbl_DocNO").toLongLong();
    ASSERT_GT(bookingNo, 0) << messages.last().toStdString();
    auto *hotelButton = child<QPushButton>(booking.get(), "Cmd_AddHotel");
    // A booking without an accounts status takes no hotel yet, and the button's tip must give the
    // same words as Booking_StatusMissingText().
    EXPECT_FALSE(hotelButton->isEnabled());
    EXPECT_EQ(hotelButton->toolTip(), Booking_StatusMissingText());

    // The accounts status: kept in the masters, applied from the unmatched list.
    {
        frm_CBPTSTATUS form(context);
        form.show();
        // The status is entered only now, after the booking, to prove that a master added late can
        // still be applied to a document that already exists.
        box(&form, "txt_Status")->setText("CONFIRMED");
        box(&form, "txt_SlNO")->setText("1");
        ASSERT_EQ(saveYes(&form), "CBPT STATUS SUCCESSFULLY UPDATED .....");
    }
    {
        frm_UnMatchANCP unmatched(context);
        showActive(&unmatched);
        child<QPushButton>(&unmatched, "Cmd_UpdStatus")->click();
        QWidget *status = window("frm_UpdCBPT_Status");
        ASSERT_NE(status, nullptr);
        showActive(status);
        enter(status, "txt_DocNO", QString::number(bookingNo));
        choose(status, "Cmb_CBPTStatus", "CONFIRMED");
        saveYes(status);
        dispose(status);
    }
    // Applying the status must set this flag to N on the booking's own row. The value is trimmed
    // so that padding from the column does not matter.
    EXPECT_EQ(t.scalar("SELECT LCK_ANCP01 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?",
                       {bookingNo})
                  .toString()
                  .trimmed(),
              "N");
    // The status was changed from another window, so the open booking is shown again to pick it
    // up; only then is the hotel button expected to be enabled, with its tip gone.
    booking->Show_Record(bookingNo);
    ASSERT_TRUE(hotelButton->isEnabled());
    EXPECT_TRUE(hotelButton->toolTip().isEmpty());

    // The hotel's advice note and the customer's money.
    hotelButton->click();
    QWidget *hotel = window("frm_CBPT01_ANCP01");
    ASSERT_NE(hotel, nullptr);
    showActive(hotel);
    enter(hotel, "txt_PartyCode", QString::number(hotelParty));
    child<QDateEdit>(hotel, "txt_ChkInDt")->setDate(start);
    // Two days after arrival, which makes two nights, the same as the itinerary.
    child<QDateEdit>(hotel, "txt_ChkOtDt")->setDate(start.addDays(2));
    // The same party serves as the one billed for the stay and as the hotel itself.
    enter(hotel, "txt_HotelCode", QString::number(hotelParty));
    typeInto(box(hotel, "txt_NoOfRooms"), "1");
    typeInto(box(hotel, "txt_RoomRate"), "3000");
    ASSERT_EQ(saveYes(hotel), "ANCP01 - HOTEL SUCCESSFULLY DONE ....");
    dispose(hotel);

    child<QPushButton>(booking.get(), "Cmd_AddFR")->click();
    QWidget *receipt = window("frm_CBPT01_FRDB");
    ASSERT_NE(receipt, nullptr);
    showActive(receipt);
    // Day, month and year as eight digits without separators: 1 March 2024 would be typed as
    // 01032024.
    typeInto(box(receipt, "txt_InstrDt"), QDate::currentDate().toString("ddMMyyyy"));
    // This payment is followed to the end: it is the advance on the invoice and the paid amount in
    // both lists.
    typeInto(box(receipt, "txt_Amount"), "5000");
    ASSERT_EQ(saveYes(receipt), "FUND RECEIVE SUCCESSFULLY DONE ....");
    dispose(receipt);
    // The booking form is closed before the invoice is made, so from here on the figures must come
    // from what was stored.
    booking.reset();

    // The tax invoice of part of the tour.
    {
        auto invoice = std::make_unique<frm_Invoice>(context, InvoiceKind::Tax);
        showActive(invoice.get());
        child<QComboBox>(invoice.get(), "Cmb_GSTFor")->setCurrentText("TOUR PACKAGE");
        enter(invoice.get(), "txt_CBPTNo", QString::number(bookingNo));
        // The advance is filled in from the booking number alone, which shows that the receipt was
        // recorded against this booking.
        EXPECT_EQ(text(invoice.get(), "lbl_AdvAmount"), "5000.00");
        // The invoice is the parent and would delete the line form too. Deleting it earlier below
        // is allowed, as Qt then takes a child off its parent's list.
        auto *line = new frm_InvoiceAdd(context, invoice.get());
        line->show();
        typeInto(box(line, "txt_Desc"), "TOUR PACKAGE");
        typeInto(box(line, "txt_Rate"), "1000");
        typeInto(box(line, "txt_Qty"), "1");
        press(line, 3);
        delete line;
        typeInto(box(invoice.get(), "txt_InvoiceNO"), "GST/1");
        ASSERT_EQ(saveYes(invoice.get()), "INVOICE SUCCESSFULLY GENERATED .....");
    }

    // The figures: what the booking amounts to, what was paid and what is owed.
    const Money total = booked(bookingNo, "DB_AMT");
    // booked() gives zero when nothing could be read, so a zero would let the comparisons below
    // pass without meaning.
    ASSERT_FALSE(total.isZero());
    const QString paid = "5000.00";
    // Total less payment in exact money arithmetic: a total of 20000.00, for example, would leave
    // 15000.00.
    const QString balance = total.minus(Money::fromText("5000").value_or(Money())).value_or(Money()).amountText();
    {
        frm_LstCBPT01 list(context);
        showActive(&list);
        QTest::mouseClick(child<QPushButton>(&list, "Cmd_Show"), Qt::LeftButton);
        auto *grid = child<VbGrid>(&list, "Grid1");
        ASSERT_GE(grid->rowCount(), 3);
        // Row 0 holds the headings, so the only booking stands in row 1.
        EXPECT_EQ(grid->textMatrix(1, 3), QString::number(bookingNo));
        EXPECT_EQ((QStringList{grid->textMatrix(1, 6), grid->textMatrix(1, 7), grid->textMatrix(1, 8)}),
                  (QStringList{total.amountText(), paid, balance}));
    }
    {
        frm_LDOP ledger(context, LedgerBook::Party);
        showActive(&ledger);
        enter(&ledger, "txt_PartyCode", QString::number(customer));
        auto *totals = child<VbGrid>(&ledger, "Grid3");
        // The customer's ledger reaches its totals by another screen and must arrive at the same
        // three figures as the booking list.
        EXPECT_EQ((QStringList{totals->textMatrix(1, 1), totals->textMatrix(1, 2), totals->textMatrix(1, 3)}),
                  (QStringList{total.amountText(), paid, balance}));
    }
}
