/*
 * Exercises the reads that turn typed codes into a bill party, a lead, a quotation or a live
 * booking, and the rule that turns a booking's status and lock flags into switches for its form.
 * The reads answer found, not found or failed, and the tests keep these apart, since an unusable
 * code is an ordinary "not found" while a refused query is a failure. The access tests need no
 * database: they feed flags to one function and compare the switches first, then the reasons that
 * go with them.
 */
#include "booking/booking_access.h"
#include "booking_logic_fixture.h"

namespace {

using BookingLookupTest = BookingLogicFixture;

TEST_F(BookingLookupTest, PartyIsFoundOnlyWithItsState)
{
    // Blanks around a typed code do not count, so " 10 " finds party 10.
    const ReadResult<BillParty> party = readBillParty(t.db(), " 10 ");
    ASSERT_TRUE(party.isFound());
    EXPECT_EQ(party->name, "SUNRISE TRAVELS");
    EXPECT_EQ(party->stateName, "KERALA");
    EXPECT_EQ(party->stateGstCode, "32");
    EXPECT_EQ(party->gstin, "32ABCDE");
    // "1O" ends in the letter O. It is no number, and like the empty text it must end as not
    // found, not as a database error.
    for (const char *code : {"11", "", "1O", "999"})
        EXPECT_TRUE(readBillParty(t.db(), code).isNotFound()) << code;
}

TEST_F(BookingLookupTest, LeadIsFoundOnlyWithItsConsultantAndParty)
{
    const ReadResult<BookingLead> lead = readBookingLead(t.db(), "100");
    ASSERT_TRUE(lead.isFound());
    EXPECT_EQ(lead->fileNo, "F-9");
    EXPECT_EQ(lead->consultantName, "ASHA");
    EXPECT_EQ(lead->partyCode, "10");
    EXPECT_EQ(lead->partyType, "B2B");
    EXPECT_FALSE(lead->date.isEmpty());
    // Lead 101 does not give a complete result, so it counts as absent. "abc" shows that text
    // which is no number takes the same way out.
    EXPECT_TRUE(readBookingLead(t.db(), "101").isNotFound());
    EXPECT_TRUE(readBookingLead(t.db(), "abc").isNotFound());
}

TEST_F(BookingLookupTest, QuotationOfTheLeadWithItsItineraryAndFigures)
{
    const ReadResult<BookingQuotation> q = readBookingQuotation(t.db(), "100", "40");
    ASSERT_TRUE(q.isFound());
    EXPECT_EQ(q->itineraryName, "KERALA DELIGHT");
    EXPECT_EQ(q->duration, "3 N / 4 D");
    // Plain numbers keep only the decimals they have, as 12.5 does below, while amountText()
    // writes two decimals, as in 1250.00. The expected texts differ for that reason.
    EXPECT_EQ(storedNumberText(q->adults), "2");
    EXPECT_EQ(q->total.amountText(), "1250.00");
    EXPECT_EQ(storedNumberText(q->commPer), "12.5");
    EXPECT_EQ(storedNumberText(q->taxPer), "18");
    EXPECT_EQ(q->grandTotal.amountText(), "45000.00");
    EXPECT_EQ(q->start, QDate(2023, 12, 20));
    EXPECT_EQ(q->bookedBy, "MANOJ");

    // Another lead's quotation, a quotation whose itinerary is gone, and blank numbers are not found.
    booking_test::addQuotation(t, 42, 100, "100", /*itinerary*/ 6);
    // Quotation 40 exists but belongs to lead 100, so asking for it under lead 102 must fail. Both
    // halves of the key therefore have to match.
    for (const auto &[lead, number] : {std::pair{"102", "40"}, {"100", "42"}, {"", "40"}, {"100", ""}})
        EXPECT_TRUE(readBookingQuotation(t.db(), lead, number).isNotFound()) << lead << "/" << number;
    // The lead is trimmed before it goes into the text. An empty lead leaves the blank after the
    // colon in place.
    EXPECT_EQ(Booking_QuotationNotFoundText(" 100 "), "UNABLE TO FIND QUOTATION FOR LEAD : 100");
    EXPECT_EQ(Booking_QuotationNotFoundText(""), "UNABLE TO FIND QUOTATION FOR LEAD : ");
}

TEST_F(BookingLookupTest, OnlyABookingNotCancelledHoldsItsQuotation)
{
    booking_test::addBooking(t, 3, 40, "CNCL");
    EXPECT_TRUE(readLiveBooking(t.db(), "40").isNotFound()) << "a cancelled booking frees its quotation";
    booking_test::addBooking(t, 4, 40, "APPRV");
    // Bookings 3 and 4 now both name quotation 40. The read passes over the cancelled 3 and
    // returns the number of the booking that holds it, 4.
    const ReadResult<qint64> live = readLiveBooking(t.db(), " 40 ");
    ASSERT_TRUE(live.isFound());
    EXPECT_EQ(live.value(), 4);
    // An edit passes its own number here; without that exception a saved booking could not be
    // saved again, because it would find itself in the way.
    EXPECT_TRUE(readLiveBooking(t.db(), "40", /*own*/ 4).isNotFound()) << "a booking does not hold its quotation against itself";
    EXPECT_TRUE(readLiveBooking(t.db(), "").isNotFound());
    EXPECT_EQ(Booking_AlreadyBookedText(" 40 ", 4),
              " QUOTATION NO : 40\r\n CBPT NO : 4\r\n ALREADY GENERATED, UNABLE TO PROCEED ....");
}

// A read the database refuses is a failure with its text, never "not found":
// the form shows it and the save refuses.
TEST_F(BookingLookupTest, AFailedReadIsNotNotFound)
{
    // The party read needs the state table, so dropping it makes the query itself fail where the
    // same code "10" was found before.
    t.exec("DROP TABLE M_TBL_CSP_STATE");
    const ReadResult<BillParty> party = readBillParty(t.db(), "10");
    EXPECT_TRUE(party.isFailed());
    EXPECT_FALSE(party.error().isEmpty());
    t.exec("DROP TABLE M_TBL_ITINERARY_HEADER");
    EXPECT_TRUE(readBookingQuotation(t.db(), "100", "40").isFailed());
}

// One row per situation, with the expected switch for each group of controls. S::Keep stands for a
// control on which the rule does not decide, which differs from S::Off: an unknown lock value such
// as "X" must give Keep throughout.
TEST(BookingAccess, StatusAndLocksDecideWhatTheUserMayTouch)
{
    using S = Switch;
    const std::array<QString, kChildDocuments> open = {"N", "N", "N", "N", "N"};
    const struct {
        const char *name;
        // The flags are given in the order status, booking lock, then one flag for each child
        // document. An approved booking reads "N" as open, "Y" as closed and an empty flag as
        // undecided; blanks around a flag, as in " N ", do not count.
        BookingFlags flags;
        S tabs, save, header, tourist, otherBoxes;
        // A new booking has its child documents off although their flags read "N", because the
        // status is weighed before the flags.
        std::array<S, kChildDocuments> children;
    } cases[] = {
        {"new booking", {"", "N", open}, S::On, S::On, S::On, S::On, S::Keep, {S::Off, S::Off, S::Off, S::Off, S::Off}},
        {"approved, flags N but payments Y",
         {"APPRV", " N ", {"N", "N", "N", "N", "Y"}},
         S::On, S::On, S::Off, S::On, S::Keep, {S::On, S::On, S::On, S::On, S::Off}},
        {"approved, flags never set", {"APPRV", "", {"", "", "", "", ""}}, S::On, S::On, S::Off, S::On, S::Keep,
         {S::Keep, S::Keep, S::Keep, S::Keep, S::Keep}},
        {"booking locked", {"APPRV", "Y", open}, S::Off, S::Off, S::Keep, S::Keep, S::Keep,
         {S::Keep, S::Keep, S::Keep, S::Keep, S::Keep}},
        {"unknown booking lock", {"APPRV", "X", open}, S::Keep, S::Keep, S::Keep, S::Keep, S::Keep,
         {S::Keep, S::Keep, S::Keep, S::Keep, S::Keep}},
        {"cancelled: read-only", {"CNCL", "N", open}, S::On, S::Off, S::Off, S::Off, S::Off,
         {S::Off, S::Off, S::Off, S::Off, S::Off}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const BookingAccess a = Booking_Access(c.flags);
        EXPECT_EQ(a.tabs, c.tabs);
        EXPECT_EQ(a.save, c.save);
        EXPECT_EQ(a.header, c.header);
        EXPECT_EQ(a.tourist, c.tourist);
        EXPECT_EQ(a.otherBoxes, c.otherBoxes);
        EXPECT_EQ(a.childDocuments, c.children);
    }
}

// Each control the rule turns or keeps off carries why; what stays on carries nothing.
TEST(BookingAccess, WhatItKeepsOffSaysWhy)
{
    const std::array<QString, kChildDocuments> open = {"N", "N", "N", "N", "N"};
    const QString saved = "A saved booking keeps its party, lead and quotation";
    const QString cancelled = "This document is cancelled";
    const QString locked = "This booking is locked";
    const struct {
        const char *name;
        BookingFlags flags;
        // The payments row tells the two child columns apart: only its last flag is "Y", so the
        // first child has no reason while the payment has one. In the locked row the header has no
        // reason, yet the child documents carry one even though their switch is S::Keep.
        QString save, header, firstChild, payment;
    } cases[] = {
        {"new booking", {"", "N", open}, "", "", "Save the record first", "Save the record first"},
        {"approved, payments closed", {"APPRV", "N", {"N", "N", "N", "N", "Y"}}, "", saved, "",
         "Closed by the booking's accounts status"},
        {"approved, flags never set", {"APPRV", "", {"", "", "", "", ""}}, "", saved, Booking_StatusMissingText(),
         Booking_StatusMissingText()},
        {"booking locked", {"APPRV", "Y", open}, locked, "", locked, locked},
        {"cancelled", {"CNCL", "N", open}, cancelled, cancelled, cancelled, cancelled},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const BookingAccess a = Booking_Access(c.flags);
        EXPECT_EQ(a.saveWhyOff, c.save);
        EXPECT_EQ(a.headerWhyOff, c.header);
        EXPECT_EQ(a.childWhyOff[MoneyReceipt], c.firstChild);
        EXPECT_EQ(a.childWhyOff[Payment], c.payment);
    }
}

} // namespace
