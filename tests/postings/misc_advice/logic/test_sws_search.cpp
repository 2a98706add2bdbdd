/*
 * Runs the service search against a handful of stored documents and compares the document numbers
 * it returns, in order. The fixture stores the masters, the services and a plain note before each
 * test, and the documents get their numbers from the order of those calls. april() builds a
 * search, found() runs it and reduces each row to its customer number, and the filter test feeds
 * both from a table of cases. The later tests read one row field by field, then change the tables
 * directly to see which rows and statuses remain.
 */
#include "db/dialect.h"
#include "db/ledger.h"
#include "postings/misc_advice/misc_advice_data.h"
#include "postings/misc_advice/sws_record.h"
#include "postings/misc_advice/sws_search.h"
#include "support/database_fixture.h"

namespace {

// Four services and a plain debit note:
//   1: dated 1 April, tour 20 April, 7 -> 8, TAXI
//   2: dated 3 April, tour 5 April,  8 -> 7, TAXI
//   3: dated 3 April, tour 3 April,  7 -> 9, GUIDE
//   4: dated 4 April, tour 4 April,  7 -> 8, TAXI, cancelled
//   5: a plain debit note dated 2 April
class SwsSearchTest : public DatabaseFixture {
protected:
    SwsSearchTest()
    {
        // The masters go in first, because the services refer to parties 7, 8 and 9 and to the
        // heads TX1 and GD1 by code.
        addMiscAdviceMasters(t);
        // No number is passed in: the first call yields document 1, the next 2, and so on. The
        // expected lists below rest on this order, so a new service belongs after the existing
        // ones.
        addService(1, 20, "7", "8", "TAXI", "TX1");
        addService(3, 5, "8", "7", "TAXI", "TX1");
        addService(3, 3, "7", "9", "GUIDE", "GD1");
        addService(4, 4, "7", "8", "TAXI", "TX1");
        // The cancellation names the ANDP08 half. EXPECT is used because the ASSERT macros return
        // from the function, which a constructor does not allow.
        EXPECT_TRUE(ledger::cancel(t.db(), "ANDP08", 4, "DOUBLE ENTRY", "BOSS").ok);
        ledger::Document plain;
        // This document has one ANDP08 row and no ANCP08 half. Its date lies inside the ranges
        // searched below, so it would show up if the search took plain notes for services. It
        // takes number 5, which the status test relies on.
        plain.rows = {{"ANDP08", {{"DOC_DATE", dialect::toStored(QDate(2026, 4, 2))}, {"PARTY_CODE", 7}, {"DB_AMT", 5}}}};
        EXPECT_TRUE(ledger::save(t.db(), plain, "ANITA").ok);
    }

    void addService(int day, int tourDay, const QString &customer, const QString &vendor, const QString &type,
                    const QString &code)
    {
        SwsEntry entry;
        entry.docDate = QDate(2026, 4, day);
        entry.tourDate = QDate(2026, 4, tourDay);
        entry.customerCode = customer;
        entry.vendorCode = vendor;
        entry.serviceType = type;
        entry.serviceCode = code;
        entry.details = "SERVICE OF " + QString::number(day);
        entry.customerAmount = "1500";
        entry.vendorAmount = "1200";
        // A failing ASSERT leaves only this helper; the constructor still goes on to its next
        // call.
        const SwsCheck check = Sws_Check(t.db(), entry);
        ASSERT_TRUE(check.ok()) << check.message.toStdString();
        ASSERT_TRUE(Sws_SaveNew(t.db(), entry, check, "ANITA").ok);
    }

    // The defaults fit services 1 and 2. The date kind and the party filter keep the defaults of
    // SwsSearch, which the cases below expect to be the document date and all parties.
    static SwsSearch april(int fromDay, int toDay, const QString &type = "TAXI", const QString &status = "APPRV")
    {
        SwsSearch search;
        search.from = QDate(2026, 4, fromDay);
        search.to = QDate(2026, 4, toDay);
        search.serviceType = type;
        search.status = status;
        return search;
    }

    // Keeps the order of the search. A failed read is reported as a test failure as well as giving
    // an empty list, so a case that expects no rows cannot pass on an error.
    QList<qint64> found(const SwsSearch &search)
    {
        const ReadResult<QList<SwsSearchRow>> rows = Sws_Search(t.db(), search);
        EXPECT_TRUE(rows.isFound()) << rows.error().toStdString();
        QList<qint64> numbers;
        if (rows.isFound())
            for (const SwsSearchRow &row : *rows)
                numbers << row.customerNo;
        return numbers;
    }
};

} // namespace

TEST_F(SwsSearchTest, TheFiltersNarrowTheListNewestFirst)
{
    // Takes the search by value and returns the changed copy, so a case can set fields that
    // april() has no parameter for.
    auto with = [](SwsSearch search, auto change) {
        change(search);
        return search;
    };
    struct Case {
        const char *what;
        SwsSearch search;
        QList<qint64> numbers;
    };
    // For 1 to 3 April, services 1 and 2 match and service 3 drops out as a GUIDE, which gives 2,
    // 1. By tour date over the whole month the result is still 2, 1, although the tours of 5 and
    // 20 April would sort the other way round.
    const QList<Case> cases = {
        {"a document date range", april(1, 3), {2, 1}},
        {"the to date counts whole, the day after does not", april(1, 2), {1}},
        {"another service type", april(1, 30, "GUIDE"), {3}},
        {"a type typed in small letters with a blank", april(1, 30, "taxi "), {2, 1}},
        {"a from date after the to date", april(3, 1), {}},
        {"the tour date", with(april(3, 5), [](SwsSearch &s) { s.dateBy = SwsDateBy::TourDate; }), {2}},
        {"the tour date, still in document date order",
         with(april(1, 30), [](SwsSearch &s) { s.dateBy = SwsDateBy::TourDate; }), {2, 1}},
        {"cancelled services", april(1, 30, "TAXI", "CNCL"), {4}},
        {"one customer", with(april(1, 30), [](SwsSearch &s) {
             s.party = SwsPartyFilter::Customer;
             // The blanks around the code must not matter. Customer 7 also has services 3 and 4,
             // but one is a GUIDE and the other is cancelled.
             s.customerCode = " 7 ";
             s.vendorCode = "8";
         }),
         {1}},
        {"one vendor, whoever the customer", with(april(1, 30), [](SwsSearch &s) {
             s.party = SwsPartyFilter::Vendor;
             s.vendorCode = "7";
             // Service 2 has customer 8, so it is found only if this box is ignored.
             s.customerCode = "7";
         }),
         {2}},
        {"all records, whatever the code boxes hold", with(april(1, 30), [](SwsSearch &s) {
             s.customerCode = "8";
             s.vendorCode = "-";
         }),
         {2, 1}},
        {"a customer box without a number", with(april(1, 30), [](SwsSearch &s) {
             s.party = SwsPartyFilter::Customer;
             // A code that is no number gives an empty list and not a read error, which found()
             // would report.
             s.customerCode = "-";
         }),
         {}},
        {"no service type to choose", april(1, 30, ""), {}},
        {"no status to choose", april(1, 30, "TAXI", ""), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(found(c.search), c.numbers);
    }
}

TEST_F(SwsSearchTest, ALineShowsBothHalvesAndAServiceMissingAPartOfItIsNotListed)
{
    // One day is enough to single out service 1, so first() below is the row meant.
    const ReadResult<QList<SwsSearchRow>> rows = Sws_Search(t.db(), april(1, 1));
    ASSERT_TRUE(rows.isFound());
    ASSERT_EQ(rows->size(), 1);
    const SwsSearchRow &row = rows->first();
    EXPECT_EQ(row.docDate, QDate(2026, 4, 1));
    EXPECT_EQ(row.vendorNo, 1) << "the number of the ANCP08 half";
    EXPECT_EQ(row.tourDate, QDate(2026, 4, 20));
    EXPECT_EQ(row.customerName, "RAVI TRAVELS");
    EXPECT_EQ(row.serviceType, "TAXI");
    EXPECT_EQ(row.details, "SERVICE OF 1");
    EXPECT_EQ(row.customerAmount.amountText(), "1500.00");
    EXPECT_EQ(row.vendorCode, "8");
    // The master row holds this name with a trailing blank, which the search takes off.
    EXPECT_EQ(row.vendorName, "SEA VIEW HOTEL");
    EXPECT_EQ(row.vendorAmount.amountText(), "1200.00");
    EXPECT_EQ(row.status, "APPRV");
    EXPECT_TRUE(row.createdByOn.startsWith("ANITA - "));

    // Service 3 was listed although the type of party 9 has no row; without the party row itself
    // it disappears.
    t.exec("DELETE FROM M_TBL_PARTY WHERE PARTY_CODE = 9");
    EXPECT_EQ(found(april(1, 30, "GUIDE")), QList<qint64>{}) << "a vendor without a party row";
    t.exec("DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACC_CODE = 'TX1'");
    EXPECT_EQ(found(april(1, 30)), QList<qint64>{}) << "a service whose head was removed";
}

TEST_F(SwsSearchTest, TheStatusesAreThoseOfEveryDebitNote)
{
    // No service has this status, so PND can come only from the plain note. APPRV is expected once
    // although several services share it.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'PND' WHERE DOC_CODE = 'ANDP08' AND DOC_NO = 5");
    EXPECT_EQ(Sws_Statuses(t.db()), QStringList({"APPRV", "CNCL", "PND"})) << "the plain note's status too";
}
