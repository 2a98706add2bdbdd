/*
 * Fills a ledger with a few documents per test and checks what four document lists make of them:
 * which rows appear, in what order, with which cell texts, row colours and totals. The fixture
 * puts the masters in place first, a test then adds its documents, and a shared March 2024 filter
 * goes to the read functions, whose results are flattened to strings for comparison. Many
 * documents point on purpose at a master row that does not exist, because a list and its totals do
 * not leave out the same documents.
 */
#include "../document_list_data.h"
#include "app/vb_colour.h"
#include "db/date_text.h"
#include "queries/list_ancp03_rows.h"
#include "queries/list_ancp08_rows.h"
#include "queries/list_apcm01_rows.h"
#include "queries/list_ftref01_rows.h"
#include "support/database_fixture.h"

namespace {

// Both days belong to the period: a note of 2024-03-31 is listed and one of 2024-04-01 is not.
const QDate kFrom(2024, 3, 1);
const QDate kTo(2024, 3, 31);

// GoogleTest builds a new fixture object for each test, so the masters are added in the
// constructor before the test body runs. The expected lists hold only documents that the test
// itself adds.
class DocumentLists : public DatabaseFixture {
protected:
    DocumentLists() { addDocumentListMasters(t); }

    // Sets only the code, period and status. Narrowing, typed text and the choice of tour date
    // keep their defaults, and a test that needs them changes its own copy.
    DocumentListFilter filter(const QString &code, const QString &status = "APPRV") const
    {
        DocumentListFilter f;
        f.docCode = code;
        f.from = kFrom;
        f.to = kTo;
        f.status = status;
        return f;
    }
    // Takes the column as the grid counts it, from 1, while cells count from 0: column 3 reads
    // cells[2]. QList::value gives an empty string for a cell beyond the end of the row instead of
    // asserting.
    static QStringList column(const QList<DocumentListRow> &rows, int gridColumn)
    {
        QStringList texts;
        for (const DocumentListRow &row : rows)
            texts << row.cells.value(gridColumn - 1);
        return texts;
    }
    // Joins each total as status|code|name|amount. A field the grouping does not fill leaves its
    // bars side by side, so a total by status alone reads "APPRV|||127.50". The check inside is an
    // EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    static QStringList totals(const DocumentTotalsRead &read)
    {
        EXPECT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
        QStringList texts;
        for (const DocumentTotal &total : read.rows)
            texts << QStringList{total.status, total.code, total.name, total.amount}.join("|");
        return texts;
    }
    CodeList balanceCodes() { return readCodeList(t.db(), list_ancp03::kBalanceCodes); }
};

// ---- other-charge advice notes ---------------------------------------------------

TEST_F(DocumentLists, OtherChargePaidAndBalanceBelongToTheBookingAndSupplier)
{
    // Booking 7, supplier 501: two approved notes and a cancelled one, paid
    // 400 before the listed period and 50 by a cancelled payment.
    addOtherChargeNote(t, 1, "2024-03-05 00:00:00", 7, 501, "1000");
    addOtherChargeNote(t, 2, "2024-03-06 00:00:00", 7, 501, "500.5");
    addOtherChargeNote(t, 3, "2024-03-06 00:00:00", 7, 501, "300", "CNCL");
    addSupplierPayment(t, 1, "2024-01-10 00:00:00", 7, 501, "400");
    addSupplierPayment(t, 2, "2024-03-10 00:00:00", 7, 501, "50", "CNCL");
    // The same booking with another supplier, and another booking unpaid.
    addOtherChargeNote(t, 4, "2024-03-05 00:00:00", 7, 503, "80");
    // Booking 8 has no payment, so its paid figure must be 0.00 and its balance the full 25.00,
    // although the same supplier was paid on booking 7.
    addOtherChargeNote(t, 5, "2024-03-07 00:00:00", 8, 501, "25");

    const CodeList codes = balanceCodes();
    // The paid and balance columns are worked out from this list, so the test stops here if the
    // masters hold other codes.
    ASSERT_EQ(codes.codes, (QStringList{"ANCP03", "FTCR01"}));
    const DocumentListRead read = list_ancp03::rows(t.db(), filter("ANCP03"), codes);
    ASSERT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
    // Note 5 is of 7 March, note 2 of 6 March, and notes 4 and 1 share 5 March, where the higher
    // number goes first. Note 3 is cancelled and stays out.
    EXPECT_EQ(column(read.rows, 3), (QStringList{"5", "2", "4", "1"})) << "newest first, then the higher number";
    // The serial follows the listed order, not the document number.
    EXPECT_EQ(column(read.rows, 1), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(read.rows, 9), (QStringList{"0.00", "400.00", "0.00", "400.00"}));
    // Notes 2 and 1 show the same balance because it belongs to booking 7 and supplier 501
    // together: 1000 + 500.50 - 400 = 1100.50. The January payment counts although it lies before
    // the listed period, and the cancelled 50 does not.
    EXPECT_EQ(column(read.rows, 10), (QStringList{"25.00", "1100.50", "80.00", "1100.50"}));

    // The cancelled note shows its booking's figures, and does not count in them.
    const DocumentListRead cancelled = list_ancp03::rows(t.db(), filter("ANCP03", "CNCL"), codes);
    ASSERT_EQ(cancelled.rows.size(), 1);
    // Cells 7 to 9 are the note's own amount, then paid and balance.
    EXPECT_EQ(cancelled.rows[0].cells.mid(7, 3), (QStringList{"300.00", "400.00", "1100.50"}));

    // One grouped read gives what a read per note gives.
    const DocumentListRead perNote = list_ancp03::rowsNoteByNote(t.db(), filter("ANCP03"), codes);
    ASSERT_TRUE(perNote.outcome.ok);
    // The sizes must agree before the loop indexes both lists by the same position. The comparison
    // by position also holds the two reads to the same order.
    ASSERT_EQ(perNote.rows.size(), read.rows.size());
    for (qsizetype i = 0; i < read.rows.size(); ++i)
        EXPECT_EQ(perNote.rows[i].cells, read.rows[i].cells) << i;
}

TEST_F(DocumentLists, OtherChargeCellsNarrowingsAndDates)
{
    // The last argument is the tour date. Note 1 is inside March only by its document date, note 2
    // only by its tour date, and note 3 by both, so switching the date swaps note 1 for note 2.
    addOtherChargeNote(t, 1, "2024-03-31 00:00:00", 7, 501, "25", "APPRV", "2024-05-02 00:00:00");
    addOtherChargeNote(t, 2, "2024-04-01 00:00:00", 8, 503, "0.5", "APPRV", "2024-03-20 00:00:00");
    addOtherChargeNote(t, 3, "2024-03-10 00:00:00", 9, 504, "10", "APPRV", "2024-03-15 00:00:00");
    // A note whose head or supplier is missing from its master is not listed.
    addLedgerRow(t, {{"DOC_CODE", "ANCP03"}, {"DOC_NO", 4}, {"DOC_DATE", "2024-03-11 00:00:00"}, {"PARTY_CODE", 501},
                     {"TO_ACC", "GONE"}, {"DOC_STATUS", "APPRV"}});
    addOtherChargeNote(t, 5, "2024-03-12 00:00:00", 9, 999, "10");
    const CodeList codes = balanceCodes();

    DocumentListRead read = list_ancp03::rows(t.db(), filter("ANCP03"), codes);
    ASSERT_EQ(column(read.rows, 3), (QStringList{"1", "3"})) << "the to day counts; the day after does not";
    const DateText dates;
    // Expected dates go through DateText, so this check does not depend on how it writes them.
    // Paid is 0.00 and not blank, because the balance codes were given and nothing was paid on
    // booking 7.
    EXPECT_EQ(read.rows[0].cells,
              (QStringList{"1", dates.date(QString("2024-03-31 00:00:00")), "1", "7", "B-7", "501", "RAVI TRAVELS",
                           "25.00", "0.00", "25.00", dates.date(QString("2024-05-02 00:00:00")), "GUIDE CHARGES", "2",
                           "12.50", "25.00", "APPRV", "ANITA - " + dates.dateTime(QString("2024-03-05 10:30:00"))}));

    DocumentListFilter byTour = filter("ANCP03");
    byTour.byTourDate = true;
    EXPECT_EQ(column(list_ancp03::rows(t.db(), byTour, codes).rows, 3), (QStringList{"2", "3"}));

    struct Case {
        ListNarrowing by;
        QString typed;
        QStringList numbers;
    };
    // Blanks around a typed number are ignored. An empty box or "-" holds no number and lists
    // nothing, instead of dropping the narrowing and listing all notes; 777 is a number that no
    // listed note carries.
    for (const Case &c : {Case{ListNarrowing::Party, " 504 ", {"3"}}, Case{ListNarrowing::Booking, "7", {"1"}},
                          Case{ListNarrowing::Party, "", {}}, Case{ListNarrowing::Booking, "-", {}},
                          Case{ListNarrowing::Party, "777", {}}}) {
        DocumentListFilter narrowed = filter("ANCP03");
        narrowed.by = c.by;
        narrowed.typed = c.typed;
        read = list_ancp03::rows(t.db(), narrowed, codes);
        // Text that is not a number gives an empty list with a good outcome, not a failed read.
        EXPECT_TRUE(read.outcome.ok);
        EXPECT_EQ(column(read.rows, 3), c.numbers) << c.typed.toStdString();
    }

    // Without the balance list the figures are not computed: blank, never 0.00.
    read = list_ancp03::rows(t.db(), filter("ANCP03"), CodeList{});
    EXPECT_EQ(column(read.rows, 9), (QStringList{"", ""}));
}

TEST_F(DocumentLists, OtherChargeColoursByStatusAndCreditFacility)
{
    struct Case {
        QString status, cfa;
        std::optional<quint32> colour;
    };
    // Blanks around both values are ignored but case counts: "N " works as "N", while "y" gets no
    // colour. An approved note is coloured by its credit facility and stays uncoloured when that
    // is neither N nor Y.
    for (const Case &c : {Case{"APPRV", "N", 0xFFC0FF}, Case{"APPRV", "Y", 0xFFFFC0}, Case{" APPRV ", "N ", 0xFFC0FF},
                          Case{"APPRV", "", std::nullopt}, Case{"APPRV", "y", std::nullopt},
                          Case{"CNCL", "N", 0x80C0FF}, Case{"NC", "N", std::nullopt}})
        EXPECT_EQ(list_ancp03::rowColour(c.status, c.cfa), c.colour)
            << c.status.toStdString() << "/" << c.cfa.toStdString();
}

// ---- refunds ---------------------------------------------------------------------

TEST_F(DocumentLists, RefundsListedWithTheirMastersAndTotalledWithFewerJoins)
{
    addDocument(t, {"FTREF01", 1, "2024-03-05 00:00:00", 501, "100"});
    addDocument(t, {"FTREF01", 2, "2024-03-05 00:00:00", 503, "0.5"});
    addDocument(t, {"FTREF01", 3, "2024-03-06 00:00:00", 501, "20", "APPRV", 77}); // bank gone
    addDocument(t, {"FTREF01", 4, "2024-03-06 00:00:00", 999, "7"});               // party gone
    addDocument(t, {"FTREF01", 5, "2024-03-07 00:00:00", 501, "40", "CNCL"});
    // This one shares number, date, party and amount with the first refund and differs only in its
    // code, so it would show up in the list and totals if the code were not checked.
    addDocument(t, {"FTREF02", 1, "2024-03-05 00:00:00", 501, "100"});

    const DocumentListRead read = list_ftref01::rows(t.db(), filter("FTREF01"));
    ASSERT_TRUE(read.outcome.ok);
    // Refunds 3 and 4 are approved and in the period, but each lacks a master row that the list
    // joins.
    EXPECT_EQ(column(read.rows, 3), (QStringList{"2", "1"}));
    const DateText dates;
    EXPECT_EQ(read.rows[1].cells,
              (QStringList{"2", dates.date(QString("2024-03-05 00:00:00")), "1", "7", "501", "RAVI TRAVELS", "100.00",
                           "STATE BANK", "CHEQUE", "000123", "", "OFFICE RENT FOR MARCH", "APPRV",
                           "ANITA - " + dates.dateTime(QString("2024-03-05 10:30:00")), " - "}));

    // Party totals need the party but not the bank, so refund 3 counts for 501: 100 + 20 = 120.00.
    // Refund 4 has no party row and is left out.
    EXPECT_EQ(totals(list_ftref01::totalsByParty(t.db(), filter("FTREF01"))),
              (QStringList{"APPRV|503|ARUN HOTELS|0.50", "APPRV|501|RAVI TRAVELS|120.00"}));
    // The status total needs neither master: 100 + 0.50 + 20 + 7 = 127.50.
    EXPECT_EQ(totals(list_ftref01::totalsByStatus(t.db(), filter("FTREF01"))), (QStringList{"APPRV|||127.50"}));

    DocumentListFilter party = filter("FTREF01", "CNCL");
    party.by = ListNarrowing::Party;
    party.typed = "501";
    const DocumentListRead cancelled = list_ftref01::rows(t.db(), party);
    ASSERT_EQ(cancelled.rows.size(), 1);
    // The last cell names who cancelled the document and when. For an approved refund it is just
    // the separator " - ".
    EXPECT_EQ(cancelled.rows[0].cells.last(), "MEERA - " + dates.dateTime(QString("2024-03-07 09:15:00")));
    EXPECT_EQ(totals(list_ftref01::totalsByStatus(t.db(), party)), (QStringList{"CNCL|||40.00"}));
}

// ---- general expense and income vouchers -----------------------------------------

TEST_F(DocumentLists, VouchersListedWithTheirMastersByEveryNarrowing)
{
    addDocument(t, {"APCM01", 1, "2024-03-05 00:00:00", 501, "1500"});
    // The only voucher here with its own head, receiving bank and instrument bank, so that the
    // narrowings and totals below can tell it from voucher 1.
    LedgerDocument postage{"APCM01", 2, "2024-03-06 00:00:00", 503, "0.5"};
    postage.account = "E02";
    postage.toBank = 3;
    postage.instrumentBank = 2;
    addDocument(t, postage);
    LedgerDocument lostHead{"APCM01", 3, "2024-03-06 00:00:00", 501, "20"};
    lostHead.account = "GONE";
    addDocument(t, lostHead);
    LedgerDocument lostBank{"APCM01", 4, "2024-03-06 00:00:00", 501, "30"};
    lostBank.toBank = 77;
    addDocument(t, lostBank);
    addDocument(t, {"APCM01", 5, "2024-03-06 00:00:00", 999, "9"}); // party gone
    LedgerDocument income{"FRDM01", 1, "2024-03-05 00:00:00", 501, "75"};
    income.account = "I01";
    addDocument(t, income);

    const DocumentListRead read = list_apcm01::rows(t.db(), filter("APCM01"));
    ASSERT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
    // This list has no serial column, so the document number is in column 2, not 3 as in the other
    // lists.
    EXPECT_EQ(column(read.rows, 2), (QStringList{"2", "1"}));
    const DateText dates;
    // The created, updated and cancelled cells put the time before the name here, the reverse of
    // the other lists.
    EXPECT_EQ(read.rows[1].cells,
              (QStringList{dates.date(QString("2024-03-05 00:00:00")), "1", "RAVI TRAVELS - 501",
                           "OFFICE RENT FOR MARCH", "OFFICE RENT", "STATE BANK", "CHEQUE", "000123", "", "CANARA BANK",
                           "1500.00", "APPRV", dates.dateTime(QString("2024-03-05 10:30:00")) + " - ANITA",
                           dates.dateTime(QString("2024-03-06 11:00:00")) + " - RAVI", " - "}));
    EXPECT_EQ(column(list_apcm01::rows(t.db(), filter("FRDM01")).rows, 2), (QStringList{"1"}));

    struct Case {
        ListNarrowing by;
        QString typed;
        QStringList numbers;
    };
    // The bank is matched by its whole name without regard to case, and "%" is no wildcard. It is
    // the receiving bank that is matched: "canara bank" does not bring voucher 1, whose instrument
    // bank has that name.
    for (const Case &c : {Case{ListNarrowing::Bank, "canara bank", {"2"}}, Case{ListNarrowing::Bank, "STATE BANK", {"1"}},
                          Case{ListNarrowing::Bank, "STATE%", {}}, Case{ListNarrowing::AccountHead, "E02", {"2"}},
                          Case{ListNarrowing::Party, "501", {"1"}}, Case{ListNarrowing::Party, "x", {}}}) {
        DocumentListFilter narrowed = filter("APCM01");
        narrowed.by = c.by;
        narrowed.typed = c.typed;
        EXPECT_EQ(column(list_apcm01::rows(t.db(), narrowed).rows, 2), c.numbers) << c.typed.toStdString();
    }

    // The totals leave the party and the instrument's bank out: the voucher
    // of no party counts; the lost head counts by bank only; the lost bank nowhere.
    EXPECT_EQ(totals(list_apcm01::totalsByHead(t.db(), filter("APCM01"))),
              (QStringList{"APPRV||OFFICE RENT|1509.00", "APPRV||POSTAGE|0.50"}));
    // By bank, vouchers 1, 3 and 5 give 1500 + 20 + 9 = 1529.00. By head, voucher 3 drops out,
    // which leaves 1500 + 9 = 1509.00.
    EXPECT_EQ(totals(list_apcm01::totalsByBank(t.db(), filter("APCM01"))),
              (QStringList{"APPRV||CANARA BANK|0.50", "APPRV||STATE BANK|1529.00"}));
}

// The form's read hands over the same cells as the collecting read, each
// row coloured by its status, and the same totals.
TEST_F(DocumentLists, VoucherRowsForTheGridCarryTheCollectedCellsAndTheStatusColour)
{
    struct Case {
        QString status;
        std::optional<quint32> colour;
    };
    // Runs on across the cases so that no two vouchers share a number. Vouchers of earlier cases
    // stay in the ledger, and only the status filter keeps each read to its own two.
    qint64 number = 0;
    for (const Case &c : {Case{"APPRV", 0xFFFFC0}, Case{"NC", 0xFFC0FF}, Case{"CNCL", 0x80C0FF}, Case{"PND", {}}}) {
        SCOPED_TRACE(c.status.toStdString());
        LedgerDocument voucher{"APCM01", ++number, "2024-03-05 00:00:00", 501, "12.5", c.status};
        voucher.remarks = "  REMARKS WITH BLANKS  ";
        addDocument(t, voucher);
        addDocument(t, {"APCM01", ++number, "2024-03-06 00:00:00", 503, "7", c.status});

        QList<QStringList> cells;
        QList<QColor> backs;
        // The texts are copied out while the callback has the row, so they can be compared once
        // the read is over.
        const list_apcm01::Read read = list_apcm01::readInto(t.db(), filter("APCM01", c.status), [&](ListedTextRow &row) {
            QStringList texts;
            for (int i = 0; i < row.cells.cellCount(); ++i)
                texts << row.cells.text(i);
            cells << texts;
            backs << row.back;
        });
        ASSERT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
        const DocumentListRead collected = list_apcm01::rows(t.db(), filter("APCM01", c.status));
        // Both sizes are asserted because the loop and the checks after it index rows 0 and 1
        // directly.
        ASSERT_EQ(cells.size(), 2);
        ASSERT_EQ(collected.rows.size(), 2);
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(cells[r], collected.rows[r].cells);
            EXPECT_EQ(collected.rows[r].status, c.status);
            // A status without a colour must leave the row with an invalid QColor, which is what
            // the default constructor makes.
            EXPECT_EQ(backs[r], c.colour ? vbColour(*c.colour) : QColor());
        }
        // Row 1 is the voucher of 5 March, since the one of 6 March is listed first. Its remarks
        // lose the blanks at both ends, and 12.5 is written with two decimals.
        EXPECT_EQ(cells[1][3], "REMARKS WITH BLANKS");
        EXPECT_EQ(cells[1][10], "12.50");
        // The bank totals gathered during the row read must equal those of the separate totals
        // function.
        EXPECT_EQ(totals({read.outcome, read.byBank}), totals(list_apcm01::totalsByBank(t.db(), filter("APCM01", c.status))));
    }
}

// The list and its totals come from one read: a voucher that the list leaves
// out for want of a payment mode or an instrument bank still counts.
TEST_F(DocumentLists, VoucherTotalsCountWhatTheListLeavesOut)
{
    addDocument(t, {"APCM01", 1, "2024-03-05 00:00:00", 501, "1500"});
    LedgerDocument noPayMode{"APCM01", 2, "2024-03-05 00:00:00", 501, "20"};
    noPayMode.payMode = 77;
    addDocument(t, noPayMode);
    LedgerDocument noInstrumentBank{"APCM01", 3, "2024-03-05 00:00:00", 501, "3"};
    noInstrumentBank.instrumentBank = 88;
    addDocument(t, noInstrumentBank);

    QStringList listed;
    // The callback sees only rows that are listed, while the totals in the returned value also
    // cover vouchers that never reach it.
    const list_apcm01::Read read =
        list_apcm01::read(t.db(), filter("APCM01"), [&listed](DocumentListRow &&row) { listed << row.cells[1]; });
    ASSERT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
    EXPECT_EQ(listed, QStringList{"1"});
    // All three vouchers share one head and one receiving bank, so both groupings give 1500 + 20 +
    // 3 = 1523.00.
    EXPECT_EQ(totals({read.outcome, read.byHead}), QStringList{"APPRV||OFFICE RENT|1523.00"});
    EXPECT_EQ(totals({read.outcome, read.byBank}), QStringList{"APPRV||STATE BANK|1523.00"});
}

TEST_F(DocumentLists, VoucherFilterListsAndColours)
{
    const ReadResult<QStringList> banks = list_apcm01::bankNames(t.db());
    ASSERT_TRUE(banks.isFound());
    // The order is checked too, and it is not alphabetical: CASH COUNTER stands before CANARA
    // BANK.
    EXPECT_EQ(banks.value(), (QStringList{".", "CASH COUNTER", "STATE BANK", "CANARA BANK"}));
    EXPECT_EQ(list_apcm01::accountCodes(t.db(), "APCM01").value(), (QStringList{"E01", "E02"}));
    EXPECT_EQ(list_apcm01::accountCodes(t.db(), "FRDM01").value(), (QStringList{"I01"}));
    EXPECT_EQ(list_apcm01::accountDescription(t.db(), "APCM01", " E02 ").value(), "POSTAGE");
    // E02 exists, but not among the heads of FRDM01. That counts as not found, which is a
    // different result from a failed read.
    EXPECT_TRUE(list_apcm01::accountDescription(t.db(), "FRDM01", "E02").isNotFound());

    EXPECT_EQ(list_apcm01::rowColour("APPRV"), 0xFFFFC0u);
    // NC has a colour in this list, while the other-charge list leaves it without one.
    EXPECT_EQ(list_apcm01::rowColour("NC"), 0xFFC0FFu);
    EXPECT_EQ(list_apcm01::rowColour("CNCL"), 0x80C0FFu);
    EXPECT_EQ(list_apcm01::rowColour("cncl"), std::nullopt);
}

// ---- misc advice notes -----------------------------------------------------------

TEST_F(DocumentLists, MiscNotesListedAndTotalledPerParty)
{
    addDocument(t, {"ANCP08", 1, "2024-03-05 00:00:00", 501, "1750.5"});
    addDocument(t, {"ANCP08", 2, "2024-03-05 00:00:00", 501, "123456.789"});
    addDocument(t, {"ANCP08", 3, "2024-03-06 00:00:00", 503, "0.5"});
    addDocument(t, {"ANCP08", 4, "2024-03-06 00:00:00", 999, "5"});
    addDocument(t, {"ANDP08", 1, "2024-03-06 00:00:00", 501, "9"});

    const DocumentListRead read = list_ancp08::rows(t.db(), filter("ANCP08"));
    ASSERT_TRUE(read.outcome.ok);
    EXPECT_EQ(column(read.rows, 3), (QStringList{"3", "2", "1"}));
    // Amounts are rounded to two decimals for display: 123456.789 becomes 123456.79.
    EXPECT_EQ(column(read.rows, 6), (QStringList{"0.50", "123456.79", "1750.50"}));
    EXPECT_EQ(read.rows[2].cells.mid(6), (QStringList{"HOTEL REFUND", "APPRV",
                                                      "ANITA - " + DateText().dateTime(QString("2024-03-05 10:30:00")),
                                                      " - "}));
    // For party 501 the sum is 1750.50 + 123456.789 = 125207.289, shown as 125207.29. Note 4 is
    // missing here as well as in the list, because party 999 has no master row.
    EXPECT_EQ(totals(list_ancp08::totalsByParty(t.db(), filter("ANCP08"))),
              (QStringList{"APPRV|503|ARUN HOTELS|0.50", "APPRV|501|RAVI TRAVELS|125207.29"}));
    // The same function serves the other note code, and note 1 of ANDP08 stays apart from note 1
    // of ANCP08.
    EXPECT_EQ(column(list_ancp08::rows(t.db(), filter("ANDP08")).rows, 3), (QStringList{"1"}));
}

} // namespace
