#include "postings/receipts/booking_money.h"
#include "queries/booking_lists_data.h"
#include "queries/list_ancp03_rows.h"
#include "queries/list_ancp_rows.h"
#include "queries/list_cbpt01_rows.h"

namespace {

// A new office keeps the lists it was made with: what a customer owes and has
// paid on a booking, and what each kind of supplier has been paid and is owed.
// The money documents are written by their own save, both halves of each pair
// carrying the party, so a list that named both halves would net them to nothing.
class StandingListsTest : public BookingListsFixture {
protected:
    void SetUp() override
    {
        masters();
        bookings();
        t.exec("UPDATE M_TBL_TRANSACTION SET LCK_MONEYRCPT = 'N', LCK_PAYMENT = 'N' WHERE DOC_CODE = 'CBPT01'");
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
               "('ANCP03', 'O01', 'GUIDE CHARGES')");
    }

    void save(MoneyDocument document, qint64 party, const QString &amount)
    {
        MoneyEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.bookingCode = "CBPT01";
        e.bookingNo = 501;
        e.partyCode = party;
        e.partyName = "A PARTY";
        e.bankName = "CANARA BANK";
        e.bankId = 3;
        e.modeName = "CHEQUE";
        e.modeId = 2;
        e.instrumentNo = "0045";
        e.instrumentDateText = "05/03/2024";
        if (document == MoneyDocument::Receipt) {
            e.instrumentBankName = "STATE BANK";
            e.instrumentBankId = 2;
        }
        e.amountText = amount;
        const CheckedMoney checked = BookingMoney_Check(document, e);
        ASSERT_TRUE(checked.ok()) << checked.message.toStdString();
        const Outcome saved = BookingMoney_Save(t.db(), document, e, checked, "ANITA", QDateTime::currentDateTime());
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    }

    static NoteListFilter april()
    {
        NoteListFilter f;
        f.dates = {QDate(2024, 4, 1), QDate(2024, 4, 30), "START_DT", "APPRV"};
        return f;
    }
};

} // namespace

TEST_F(StandingListsTest, TheListsOfANewDatabaseShowTotalPaidAndBalance)
{
    save(MoneyDocument::Receipt, 10, "5000");   // the customer pays
    hotelNote(1, 501, 20, "8000");
    save(MoneyDocument::Payment, 20, "3000");   // the hotel is paid
    vehicleNote(1, 501, 30, "5000");
    save(MoneyDocument::Payment, 30, "1200");   // the cab firm is paid
    ledger({{"DOC_CODE", "ANCP03"}, {"DOC_NO", 1}, {"DOC_DATE", "2024-03-06 00:00:00"},
            {"START_DT", "2024-04-10 00:00:00"}, {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", 501}, {"PARTY_CODE", 21},
            {"TO_ACC", "O01"}, {"OTHRCHRG_QTY", 1}, {"OTHRCHRG_RATE", "700"}, {"GRAND_TOTAL", "700"},
            {"CR_AMT", "700"}, {"DB_AMT", "0"}, {"DOC_STATUS", "APPRV"}});

    BookingListFilter bookingFilter;
    bookingFilter.dates = {QDate(2024, 3, 1), QDate(2024, 3, 31), "DOC_DATE", "APPRV"};
    bookingFilter.option = BookingOption::Booking;
    bookingFilter.typed = "501";
    const BookingList bookings = readBookingList(t.db(), readCodeList(t.db(), "PTBAL"), bookingFilter);
    ASSERT_TRUE(bookings.listed.outcome) << bookings.listed.outcome.error.toStdString();
    ASSERT_EQ(bookings.listed.rows.size(), 1);
    EXPECT_EQ(bookings.listed.rows[0].cells.mid(5, 3), (QStringList{"12000.00", "5000.00", "7000.00"}));
    // The party totals hold the customer alone: the suppliers paid from the
    // booking stand on their own lists.
    const ListRows parties = readBookingPartySums(t.db(), readCodeList(t.db(), "PTBAL"), bookingFilter);
    ASSERT_TRUE(parties.outcome) << parties.outcome.error.toStdString();
    ASSERT_EQ(parties.rows.size(), 1);
    EXPECT_EQ(parties.rows[0].cells.mid(1), (QStringList{"10", "ASHA TRAVELS", "12000.00", "5000.00", "7000.00"}));

    const ListRows hotels = readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), april());
    ASSERT_TRUE(hotels.outcome) << hotels.outcome.error.toStdString();
    ASSERT_EQ(hotels.rows.size(), 1);
    EXPECT_EQ(hotels.rows[0].cells.mid(8, 2), (QStringList{"3000.00", "5000.00"}));

    const ListRows vehicles = readVehicleNotes(t.db(), readCodeList(t.db(), "ANCPBAL2"), april());
    ASSERT_TRUE(vehicles.outcome) << vehicles.outcome.error.toStdString();
    ASSERT_EQ(vehicles.rows.size(), 1);
    EXPECT_EQ(vehicles.rows[0].cells.mid(8, 2), (QStringList{"1200.00", "3800.00"}));

    DocumentListFilter others;
    others.docCode = "ANCP03";
    others.from = QDate(2024, 3, 1);
    others.to = QDate(2024, 3, 31);
    others.status = "APPRV";
    const DocumentListRead charges =
        list_ancp03::rows(t.db(), others, readCodeList(t.db(), list_ancp03::kBalanceCodes));
    ASSERT_TRUE(charges.outcome.ok) << charges.outcome.error.toStdString();
    ASSERT_EQ(charges.rows.size(), 1);
    EXPECT_EQ(charges.rows[0].cells.mid(list_ancp03::kPaidColumn - 1, 2), (QStringList{"0.00", "700.00"}));
}
