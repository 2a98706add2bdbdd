/*
 * Checks the list of lines behind a bulk posting and the texts written for its batch, without a
 * form or a database. Lines of a booking number and an amount go into one list, and the totals,
 * booking numbers and words are read back from it. The description and remarks are built from a
 * setup and the joined booking numbers.
 */
#include "postings/bulk/bulk_batch.h"
#include "postings/bulk/bulk_list.h"
#include <gtest/gtest.h>

namespace {

BulkList listOf(const QList<QPair<qint64, const char *>> &lines)
{
    BulkList list;
    for (const auto &[booking, amount] : lines)
        EXPECT_TRUE(list.add({booking, *Money::fromText(amount)}));
    return list;
}

} // namespace

// Halves go to the even rupee: 10.50 gives the whole total 10, and 11.50 gives 12. The words
// follow the whole total, while total() keeps the paise. A booking standing on two lines is named
// twice.
TEST(BulkList, TotalsShowTheExactSumWhileWordsAndTheZeroCheckKeepWholeRupees)
{
    const struct {
        QList<QPair<qint64, const char *>> lines;
        const char *total;
        const char *whole;
        const char *nos;
        const char *words;
    } cases[] = {
        {{}, "0.00", "0", "", "  Rupees Only /-"},
        {{{101, "10.50"}}, "10.50", "10", "101", " Ten Rupees Only /-"},
        {{{101, "11.50"}}, "11.50", "12", "101", " Twelve Rupees Only /-"},
        {{{101, "10.50"}, {102, "11.50"}}, "22.00", "22", "101,102", " Twenty Two Rupees Only /-"},
        {{{101, "500"}, {101, "250"}}, "750.00", "750", "101,101", " Seven Hundred and Fifty Rupees Only /-"},
        {{{101, "100"}, {102, "-100"}}, "0.00", "0", "101,102", "  Rupees Only /-"},
    };
    for (const auto &c : cases) {
        const BulkList list = listOf(c.lines);
        EXPECT_EQ(list.total().amountText(), c.total) << c.nos;
        EXPECT_EQ(list.wholeTotal().amountText(), Money::fromText(c.whole)->amountText()) << c.nos;
        EXPECT_EQ(list.bookingNos(), c.nos);
        EXPECT_EQ(list.wordsLabel(), c.words) << c.nos;
    }
}

TEST(BulkList, RemovingALineKeepsTheOthersInOrder)
{
    BulkList list = listOf({{101, "100"}, {102, "200"}, {103, "300"}});
    EXPECT_FALSE(list.remove(3));
    EXPECT_FALSE(list.remove(-1));
    ASSERT_TRUE(list.remove(1));
    EXPECT_EQ(list.bookingNos(), "101,103");
    EXPECT_EQ(list.total().amountText(), "400.00");
}

TEST(BulkList, RefusesALineThatWouldCarryTheTotalOutOfRange)
{
    BulkList list;
    const Money largest = *Money::fromText(Money::largestFigureText());
    EXPECT_TRUE(list.add({1, largest}));
    EXPECT_FALSE(list.add({2, largest}));
    // The refused line must not stay in the list, or the total would be out of range after all.
    EXPECT_EQ(list.lines().size(), 1);
}

TEST(BulkDescription, NamesTheBatchAndIsCutAt2000)
{
    const BulkSetup &setup = bulkPaymentSetup();
    const Money total = *Money::fromText("1500");
    EXPECT_EQ(Bulk_Description(setup, total, "CHEQUE ", " 004512", "05/03/2026", "101,102"),
              "FTCR BULK POST : RS 1500.00 VIA CHEQUE, INSTR NO :004512, INSTR DT:05/03/2026 "
              "REMARKS :BULK POSTING DONE FOR CBPT NOS : 101,102");
    EXPECT_EQ(Bulk_Description(setup, total, "CASH", "", "  /  /    ", "101,102"),
              "FTCR BULK POST : RS 1500.00 VIA CASH, INSTR NO :, INSTR DT:/  / REMARKS :BULK POSTING DONE FOR "
              "CBPT NOS : 101,102");

    // 400 six-digit numbers and 399 commas make 2799 characters, enough to pass the 2000 limit by
    // themselves.
    QStringList many;
    for (int booking = 100000; booking < 100400; ++booking)
        many << QString::number(booking);
    const QString nos = many.join(',');
    const QString description = Bulk_Description(setup, total, "CASH", "", "  /  /    ", nos);
    EXPECT_EQ(description.size(), 2000);
    EXPECT_TRUE(description.startsWith("FTCR BULK POST : RS 1500.00 VIA CASH"));
    EXPECT_EQ(Bulk_Remarks(setup, nos), "FTCR BULK POSTING DONE FOR CBPT NOS : " + nos) << "remarks are never cut";
}
