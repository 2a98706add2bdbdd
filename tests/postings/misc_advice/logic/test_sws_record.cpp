/*
 * Checks a service that is stored as a pair of ledger rows: ANDP08 debits the customer, ANCP08
 * credits the vendor, and each row points at the other. Sws_Check looks up both parties and reads
 * the amounts, and its result goes with the entry into Sws_SaveNew or Sws_SaveChanges. A new save
 * writes the two drawn numbers into the entry, and a change needs them there to find its rows.
 * Sws_Read starts from the customer's number and follows the link to the vendor's half.
 */
#include "db/dialect.h"
#include "db/ledger.h"
#include "postings/misc_advice/misc_advice_data.h"
#include "postings/misc_advice/sws_reads.h"
#include "postings/misc_advice/sws_record.h"
#include "support/database_fixture.h"
#include "support/window_waits.h"

namespace {

// A stored value as text; a date-time in its stored form, whatever the driver gave.
QString asText(const QVariant &value)
{
    // Drivers may return a date column as text or as a date type; with both brought to the stored
    // form, one expected text fits either.
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return dialect::toStored(dialect::dateTimeFrom(value));
    return value.toString().trimmed();
}

// Loads the masters that the parties 7, 8 and 9 and the service TX1 are looked up in.
class SwsTest : public DatabaseFixture {
protected:
    SwsTest() { addMiscAdviceMasters(t); }

    // An entry that passes every check, so a test needs to change only what it is about. The
    // blanks around the details are there to be trimmed on saving.
    static SwsEntry service(const QString &customerAmount = "1500", const QString &vendorAmount = "1200")
    {
        SwsEntry entry;
        entry.docDate = QDate(2026, 4, 1);
        entry.tourDate = QDate(2026, 4, 10);
        entry.customerCode = "7";
        entry.serviceType = "TAXI";
        entry.serviceCode = "TX1";
        entry.details = " AIRPORT DROP ";
        entry.customerAmount = customerAmount;
        entry.vendorCode = "8";
        entry.vendorAmount = vendorAmount;
        return entry;
    }
    // Works on its own copy of the entry: the drawn numbers are written into that copy, so callers
    // must go on with the returned one. The time is passed in, which lets CREATED_ON be compared
    // exactly.
    SwsEntry saveNew(SwsEntry entry, const QDateTime &now = QDateTime(QDate(2026, 4, 1), QTime(10, 0)))
    {
        const SwsCheck check = Sws_Check(t.db(), entry);
        EXPECT_TRUE(check.ok()) << check.message.toStdString();
        EXPECT_TRUE(Sws_SaveNew(t.db(), entry, check, "ANITA", now).ok);
        return entry;
    }
    QVariant column(const QString &code, qint64 number, const QString &name)
    {
        return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?").arg(name),
                        {code, number});
    }
};

} // namespace

TEST_F(SwsTest, ANewServiceWritesThePairUnderOneNumberOfEachCounterPointingAtEachOther)
{
    // The counters start apart, at 5 and 9, so the numbers 6 and 10 would show up any mix-up
    // between the two halves.
    setCounter("ANDP08", 5);
    setCounter("ANCP08", 9);
    const SwsEntry saved = saveNew(service());
    EXPECT_EQ(saved.customerNo, 6);
    EXPECT_EQ(saved.vendorNo, 10);
    EXPECT_EQ(counter("ANDP08").toInt(), 6);
    EXPECT_EQ(counter("ANCP08").toInt(), 10);

    struct Expected {
        const char *column;
        QVariant customer, vendor;
    };
    // Each row gives a column with its value in the customer's and in the vendor's half. The type
    // of the value picks the comparison: a double is compared as a number, anything else as text,
    // so write amounts with a decimal point.
    const QList<Expected> expected = {
        {"IN_DOCCODE", "ANCP08", "ANDP08"},
        {"IN_DOCNO", 10, 6},
        {"DOC_DATE", "2026-04-01 00:00:00", "2026-04-01 00:00:00"},
        {"TO_ACC", "TX1", "TX1"},
        {"START_DT", "2026-04-10 00:00:00", "2026-04-10 00:00:00"},
        {"END_DT", "2026-04-10 00:00:00", "2026-04-10 00:00:00"},
        {"PARTY_CODE", 7, 8},
        {"DOC_DESC",
         "ANDP08 - RS 1500.00 TO RECEIVED FOR TAXI - AIRPORT DROP, V.O : SEA VIEW HOTEL, CODE : 8, ANCP08 NO : 10",
         "ANCP08 - RS 1200.00 TO PAID FOR TAXI - AIRPORT DROP, PARTY NAME : RAVI TRAVELS, CODE : 7, ANDP08 NO : 6"},
        {"REMARKS", "AIRPORT DROP", "AIRPORT DROP"},
        {"GRAND_TOTAL", 1500.0, 1200.0},
        {"DB_AMT", 1500.0, 0.0},
        {"CR_AMT", 0.0, 1200.0},
        {"AMT_INWORDS", "One Thousand Five Hundred Rupees Only /-", "One Thousand Two Hundred Rupees Only /-"},
        {"DOC_STATUS", "APPRV", "APPRV"},
        {"CREATED_BY", "ANITA", "ANITA"},
        {"CREATED_ON", "2026-04-01 10:00:00", "2026-04-01 10:00:00"},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.column);
        // One pass per half, with the code, the number and the expected value for that side.
        for (const auto &[code, number, value] : {std::tuple{"ANDP08", 6, e.customer}, std::tuple{"ANCP08", 10, e.vendor}}) {
            const QVariant stored = column(code, number, e.column);
            if (value.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(stored.toDouble(), value.toDouble()) << code;
            else
                EXPECT_EQ(asText(stored), value.toString()) << code;
        }
    }
    // Columns that a service does not fill stay null instead of holding 0 or an empty text.
    EXPECT_TRUE(column("ANDP08", 6, "TOTAL_AMOUNT").isNull());
    EXPECT_TRUE(column("ANCP08", 10, "INSTR_NO").isNull());
}

TEST_F(SwsTest, AmountsAreStoredWithTwoDecimalsAndWordsOfTheirNearestEvenRupee)
{
    struct Case {
        const char *typed;
        const char *stored;
        const char *words;
    };
    // The stored amount is rounded to two decimals and the words to whole rupees, each from its
    // own rule: 1234567.891 is stored as 1234567.89 but worded as 1234568. An exact half goes to
    // the even rupee, so 10.50 reads Ten and 11.50 reads Twelve. An amount that comes to 0 rupees
    // has no number word at all.
    const Case cases[] = {
        {"10.50", "10.50", "Ten Rupees Only /-"},
        {"11.50", "11.50", "Twelve Rupees Only /-"},
        {"0", "0.00", "Rupees Only /-"},
        {"0.5", "0.50", "Rupees Only /-"},
        {"1234567.891", "1234567.89", "Twelve Lakh Thirty Four Thousand Five Hundred and Sixty Eight Rupees Only /-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The same text goes in on both sides, so both are held to the same rule.
        const SwsCheck check = Sws_Check(t.db(), service(c.typed, c.typed));
        ASSERT_TRUE(check.ok()) << check.message.toStdString();
        EXPECT_EQ(check.customerAmount.amount.amountText(), c.stored);
        EXPECT_EQ(check.customerAmount.words, c.words);
        EXPECT_EQ(check.vendorAmount.words, c.words);
    }
    // Zero is allowed for a service, while a plain credit or debit note refuses it.
    const SwsEntry saved = saveNew(service("10.50", "0"));
    EXPECT_DOUBLE_EQ(column("ANDP08", saved.customerNo, "DB_AMT").toDouble(), 10.5);
    EXPECT_EQ(column("ANDP08", saved.customerNo, "AMT_INWORDS").toString(), "Ten Rupees Only /-");
    EXPECT_DOUBLE_EQ(column("ANCP08", saved.vendorNo, "CR_AMT").toDouble(), 0) << "a zero amount is saved";
    EXPECT_EQ(column("ANCP08", saved.vendorNo, "AMT_INWORDS").toString(), "Rupees Only /-");
}

TEST_F(SwsTest, ChecksRefuseInTheirOrderAndTheAmountsAreReadLast)
{
    struct Case {
        const char *what;
        SwsEntry entry;
        QString message, field;
    };
    // Starts from the valid entry and applies the given change, so each case shows only what is
    // wrong with it.
    auto with = [](auto change) {
        SwsEntry entry = service();
        change(entry);
        return entry;
    };
    const QString customer = "PARTY NAME CANNOT BE BLANK ...., PLEASE ENTER PARTY CODE PROPERLY ..";
    const QString vendor = "VENDOR NAME CANNOT BE BLANK ...., PLEASE ENTER VENDOR CODE PROPERLY ..";
    const QString serviceType = "PLEASE SELECT SERVICE TYPE PROPERLY ....";
    // Cases with two faults pin down the order. Customer and vendor both empty names the customer;
    // an unknown vendor with no service code names the vendor; no service code and no details
    // names the service type; blank details with a bad amount names the details. The service type
    // refusal gives no field to go to.
    const QList<Case> cases = {
        {"no customer", with([](SwsEntry &e) { e.customerCode = ""; e.vendorCode = ""; }), customer, "txt_PartyCode"},
        {"a code of no party", with([](SwsEntry &e) { e.customerCode = "12"; }), customer, "txt_PartyCode"},
        {"a lone minus", with([](SwsEntry &e) { e.customerCode = "-"; }), customer, "txt_PartyCode"},
        {"no vendor", with([](SwsEntry &e) { e.vendorCode = "13"; e.serviceCode = ""; }), vendor, "txt_VenCode"},
        {"no service code", with([](SwsEntry &e) { e.serviceCode = ""; e.details = ""; }), serviceType, ""},
        {"the service code 0", with([](SwsEntry &e) { e.serviceCode = "0"; }), serviceType, ""},
        {"no details", with([](SwsEntry &e) { e.details = "  "; e.customerAmount = "-"; }),
         "PLEASE ENTER SERVICE NAME, ITS COMPULSORY ....", "txt_ServName"},
        {"a customer amount of no number", with([](SwsEntry &e) { e.customerAmount = "-"; }),
         "AMOUNT \"-\" IS NOT A NUMBER ....", "txt_ANDP_Amount"},
        {"an empty vendor amount", with([](SwsEntry &e) { e.vendorAmount = ""; }),
         "VENDOR AMOUNT \"\" IS NOT A NUMBER ....", "txt_Amount"},
        {"a service code of letters", with([](SwsEntry &e) { e.serviceCode = "TAX"; }), "", ""},
        {"one party on both sides, of no known type", with([](SwsEntry &e) { e.customerCode = "9"; e.vendorCode = "9"; }),
         "", ""},
        {"negative amounts", with([](SwsEntry &e) { e.customerAmount = "-5"; e.vendorAmount = "-7.25"; }), "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SwsCheck check = Sws_Check(t.db(), c.entry);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.field, c.field);
    }
}

TEST_F(SwsTest, TheQuestionSumsUpBothHalves)
{
    const SwsEntry entry = service();
    const SwsCheck check = Sws_Check(t.db(), entry);
    const QString rule(45, '-');
    // The question is one text with its lines joined by a carriage return and line feed. The debit
    // half comes first, and the tour date is written day, month, year.
    EXPECT_EQ(Sws_Confirmation(SwsStep::Entry, entry, check),
              QStringList({" YOU ARE ABOUT TO PERFORM ADVICE NOTE DEBIT POSTING (ANDP08 ) ", rule,
                           " TOUR DATE : 10/04/2026", " PARTY NAME : RAVI TRAVELS", " SERVICE FOR : TAXI",
                           " AMOUNT : 1500.00", " AND ADVICE NOTE CREDIT POSTING (ANCP08) ", rule,
                           " VENDOR NAME : SEA VIEW HOTEL", " AMOUNT : 1200.00", " ARE YOU SURE WANT TO PROCEED (Y/N)"})
                  .join("\r\n"));
    // For a change the first line says MODIFY in place of PERFORM.
    EXPECT_TRUE(Sws_Confirmation(SwsStep::Modification, entry, check)
                    .startsWith(" YOU ARE ABOUT TO MODIFY ADVICE NOTE DEBIT POSTING (ANDP08 ) \r\n"));
}

TEST_F(SwsTest, ADescriptionIsCutToItsFirst2000Characters)
{
    SwsEntry entry = service();
    entry.details = QString(2500, 'X');
    // Filled by hand, without a look-up. Its amounts are left at their default, which is why the
    // text below says RS 0.00.
    SwsCheck check;
    check.customerName = "RAVI TRAVELS";
    check.vendorName = "SEA VIEW HOTEL";
    const QString customer = Sws_CustomerDescription(entry, check);
    // The details alone exceed the limit, so the cut falls inside them and whatever would follow,
    // such as the other party's name and number, is lost.
    EXPECT_EQ(customer.size(), 2000);
    EXPECT_TRUE(customer.startsWith("ANDP08 - RS 0.00 TO RECEIVED FOR TAXI - XXX"));
    EXPECT_EQ(Sws_VendorDescription(entry, check).size(), 2000);
}

TEST_F(SwsTest, AServiceIsCalledUpOnlyWhileItsPartnerPartiesAndHeadExist)
{
    const SwsEntry saved = saveNew(service());
    // Only the customer's number is given; the vendor's number, name and amount are reached
    // through the link.
    ReadResult<StoredSws> stored = Sws_Read(t.db(), saved.customerNo);
    ASSERT_TRUE(stored.isFound());
    EXPECT_EQ(stored->vendorNo, saved.vendorNo);
    EXPECT_EQ(stored->docDate, QDate(2026, 4, 1));
    EXPECT_EQ(stored->tourDate, QDate(2026, 4, 10));
    EXPECT_EQ(stored->customerCode, "7");
    EXPECT_EQ(stored->customerName, "RAVI TRAVELS");
    EXPECT_EQ(stored->serviceCode, "TX1");
    EXPECT_EQ(stored->serviceType, "TAXI");
    EXPECT_EQ(stored->details, "AIRPORT DROP");
    EXPECT_EQ(stored->customerAmount.amountText(), "1500.00");
    EXPECT_EQ(stored->vendorCode, "8");
    EXPECT_EQ(stored->vendorName, "SEA VIEW HOTEL");
    EXPECT_EQ(stored->vendorAmount.amountText(), "1200.00") << "the partner's credit, not the half's own 0";
    EXPECT_EQ(stored->vendorWords, "One Thousand Two Hundred Rupees Only /-");
    EXPECT_EQ(stored->status, "APPRV");
    EXPECT_TRUE(stored->createdByOn.startsWith("ANITA "));

    // Cancelling does not hide a service: it can still be called up and then shows its CNCL
    // status.
    ASSERT_TRUE(ledger::cancel(t.db(), "ANDP08", saved.customerNo, "NOT WANTED", "BOSS").ok);
    stored = Sws_Read(t.db(), saved.customerNo);
    ASSERT_TRUE(stored.isFound()) << "whatever its status";
    EXPECT_EQ(stored->status, "CNCL");

    ledger::Document plain;
    // A lone debit row under the same code, with no partner to point at.
    plain.rows = {{"ANDP08", {{"PARTY_CODE", 7}, {"DB_AMT", 5}}}};
    ASSERT_TRUE(ledger::save(t.db(), plain, "ANITA").ok);
    EXPECT_TRUE(Sws_Read(t.db(), plain.number).isNotFound()) << "a plain debit note is no service";

    const SwsEntry other = saveNew(service());
    // The vendor is renumbered rather than deleted, so that it can be put back.
    t.exec("UPDATE M_TBL_PARTY SET PARTY_CODE = 80 WHERE PARTY_CODE = 8");
    EXPECT_TRUE(Sws_Read(t.db(), other.customerNo).isNotFound()) << "the vendor is gone";
    // With the vendor restored, only the missing head can make the next read find nothing.
    t.exec("UPDATE M_TBL_PARTY SET PARTY_CODE = 8 WHERE PARTY_CODE = 80");
    t.exec("DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACC_CODE = 'TX1'");
    EXPECT_TRUE(Sws_Read(t.db(), other.customerNo).isNotFound()) << "the head is gone";
}

TEST_F(SwsTest, AChangeRewritesThePairInPlaceAndANewVendorTakesTheCreditHalf)
{
    const SwsEntry saved = saveNew(service());
    // The copy carries both numbers of the saved pair, which is how the change finds its rows.
    SwsEntry changed = saved;
    changed.vendorCode = "9";
    changed.details = "HILL TOUR";
    const SwsCheck check = Sws_Check(t.db(), changed);
    ASSERT_TRUE(check.ok());
    ASSERT_TRUE(Sws_SaveChanges(t.db(), changed, check, "BOSS", QDateTime(QDate(2026, 4, 2), QTime(9, 0))).ok);

    // Still two rows: the new vendor takes over the existing credit row under its old number, and
    // no second one is added.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION"), 2);
    EXPECT_EQ(column("ANCP08", saved.vendorNo, "PARTY_CODE").toInt(), 9);
    EXPECT_EQ(column("ANDP08", saved.customerNo, "DOC_DESC").toString(),
              "ANDP08 - RS 1500.00 TO RECEIVED FOR TAXI - HILL TOUR, V.O : LOST TYPE, CODE : 9, ANCP08 NO : 1");
    // Both halves keep their creator and gain the name of whoever changed them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE CREATED_BY = 'ANITA' AND UPDATE_BY = 'BOSS' "
                    "AND REMARKS = 'HILL TOUR'"),
              2);
    EXPECT_EQ(counter("ANDP08").toInt(), 1) << "a change draws no number";

    // Only the vendor's half is named here, yet afterwards no approved row is left, so the
    // customer's half is cancelled with it.
    ASSERT_TRUE(ledger::cancel(t.db(), "ANCP08", saved.vendorNo, "VENDOR LEFT", "BOSS").ok);
    // The earlier check result is passed again unchanged, so the refusal comes from the save
    // itself and not from a new check.
    const Outcome refused = Sws_SaveChanges(t.db(), changed, check, "BOSS");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'APPRV'"), 0)
        << "a cancelled service never comes back as approved";
}

// Made on the window's thread, a new service (both its numbers drawn, each
// description naming the other's) and its change are one hand-over each.
TEST_F(SwsTest, ANewServiceAndItsChangeAreOneHandOverEach)
{
    // There is no hand-over to count when statements run in line, so the test applies to
    // PostgreSQL only.
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database runs every statement in line";
    SwsEntry entry = service();
    // Done before any measuring, so its own reads are not counted with the save.
    const SwsCheck check = Sws_Check(t.db(), entry);
    ASSERT_TRUE(check.ok()) << check.message.toStdString();
    WindowWaits window;
    // The entry is captured by reference, so the numbers drawn inside the call are there for the
    // description check and for the change that follows.
    const auto added = WindowWaits::handedOver([&] { return Sws_SaveNew(t.db(), entry, check, "ANITA"); });
    EXPECT_EQ(added.calls, 1u) << "new";
    ASSERT_TRUE(added.outcome.ok) << added.outcome.error.toStdString();
    EXPECT_TRUE(column("ANDP08", entry.customerNo, "DOC_DESC").toString().endsWith(
        QString("ANCP08 NO : %1").arg(entry.vendorNo)));

    entry.details = "HILL TOUR";
    // The first check still serves, because only the details changed and those are taken from the
    // entry; the parties and amounts are as before.
    const auto changed = WindowWaits::handedOver([&] { return Sws_SaveChanges(t.db(), entry, check, "BOSS"); });
    EXPECT_EQ(changed.calls, 1u) << "changed";
    EXPECT_TRUE(changed.outcome.ok) << changed.outcome.error.toStdString();
    EXPECT_TRUE(column("ANCP08", entry.vendorNo, "DOC_DESC").toString().contains("HILL TOUR"));
}
