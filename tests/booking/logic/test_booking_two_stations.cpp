/*
 * Races two threads that save the same quotation, in four rounds with a fresh quotation number
 * each. The main thread adds the quotation and builds one input, both threads save their own copy
 * of it, and after the joins the two outcomes and the stored rows are checked.
 */
#include "booking_logic_fixture.h"
#include <latch>
#include <thread>

namespace {

using BookingTwoStationsTest = BookingLogicFixture;

// Two workstations that both showed one quotation save at the same moment,
// each on its own connection: one booking is stored, the other save is
// refused, whichever way the two interleave.
TEST_F(BookingTwoStationsTest, BookingOneQuotationAtOnceStoresOneBooking)
{
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const qint64 quotationNo = 60 + round;
        booking_test::addQuotation(t, quotationNo, 100, "1000");
        const BookingSaveInput shown = shownInput("10", "100", QString::number(quotationNo));
        ASSERT_TRUE(Booking_Check(shown).ok());

        // The latch opens once both threads have arrived, so both connections are already open
        // when the saves begin.
        std::latch start(2);
        Outcome outcomes[2];
        const auto station = [&](int which) {
            const QString name = QString("station_%1_%2").arg(round).arg(which);
            {
                // A Qt connection may be used only in the thread that created it. The inner block
                // ends the life of db before removeDatabase, which expects no QSqlDatabase still
                // holding that name.
                QSqlDatabase db = openTestConnection(name, t.location(), t.onPostgres());
                BookingSaveInput in = shown;
                start.arrive_and_wait();
                outcomes[which] = Booking_Save(db, in, QString("STATION %1").arg(which));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        };
        std::thread first(station, 0);
        std::thread second(station, 1);
        first.join();
        second.join();

        const int stored = int(outcomes[0].ok) + int(outcomes[1].ok);
        EXPECT_EQ(stored, 1) << outcomes[0].error.toStdString() << " | " << outcomes[1].error.toStdString();
        // With exactly one save stored, this picks the other one.
        const Outcome &refused = outcomes[0].ok ? outcomes[1] : outcomes[0];
        EXPECT_TRUE(refused.error.contains("ALREADY GENERATED, UNABLE TO PROCEED")) << refused.error.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND QUOTATION_NO = ?",
                        {quotationNo}),
                  1);
        const qint64 booked = quotation(quotationNo, "CBPT_NO").toLongLong();
        EXPECT_EQ(booking(booked, "QUOTATION_NO").toLongLong(), quotationNo) << "the quotation names the stored booking";
    }
}

} // namespace
