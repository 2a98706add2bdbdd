/*
 * Checks how saving a quotation gives it a private copy of the itinerary's day lines and notes,
 * and how that copy is read, kept and deleted. Each test saves through Quotation_Save, takes the
 * quotation number that the save leaves in the header, and looks the copy up by the pair of
 * itinerary and quotation. The rules at stake are that a copy already made is not overwritten and
 * that one pair does not touch another.
 */
#include "quotation_save_fixture.h"
#include "quotation/itinerary_copy.h"

using Copy = QuotationSaveFixture;

namespace {
// Gives an empty string both for an empty note and for no row at all, so a test that cares about
// the difference has to count rows as well.
QString note(const TestDatabase &t, qint64 itinerary, qint64 quotation, const QString &code)
{
    return t.scalar("SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE ITN_DOCNO = ? AND QUOT_NO = ? AND "
                    "ITN_NOTE_CODE = ?",
                    {itinerary, quotation, code})
        .toString();
}
} // namespace

TEST_F(Copy, SaveCopiesDaysTrimmedAndTheThreeNotes)
{
    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    const qint64 q = in.header.docNo;

    const QList<ItineraryCopyDay> days = ItineraryCopy_Days(t.db(), 31, q).value();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].slNo, "1");
    EXPECT_EQ(days[1].slNo, "2");
    EXPECT_EQ(days[1].day, "2");
    EXPECT_EQ(days[1].place, "MUNNAR");
    EXPECT_EQ(days[1].description, "TEA HILLS");
    EXPECT_EQ(days[1].distance, "120");
    EXPECT_EQ(days[1].createdByOn, "ANITA - 01/03/2024 09:15");
    // Day 2 alone has SHOW_DIST 'Y' in the master; a count of 1 shows that the flag is copied line
    // by line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE WHERE SHOW_DIST = 'Y'"), 1);

    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE QUOT_NO = ?", {q}), 3);
    EXPECT_EQ(note(t, 31, q, "ITN_EXCL"), "AIR FARE");
    EXPECT_EQ(note(t, 31, q, "ITN_HOTELTOUSE"), "\tTEA COUNTY\n") << "only blanks are trimmed";
    // The empty note must exist as a row, which the text comparison below cannot prove on its own.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE ITN_NOTE_CODE = 'ITN_INCL'"), 1);
    EXPECT_EQ(note(t, 31, q, "ITN_INCL"), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE ITN_NOTE_CODE = 'ITN_DOCS'"), 0);
}

TEST_F(Copy, ExistingCopyIsNeverOverwrittenOnlyMissingNotesAdded)
{
    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    const qint64 q = in.header.docNo;
    t.exec("UPDATE M_TBL_ITINERARY_DETAILS_QUOTE SET ITN_PLACE = 'EDITED' WHERE ITN_SLNO = 1");
    t.exec("DELETE FROM M_TBL_ITINERARY_DETAILS_QUOTE WHERE ITN_SLNO = 2");
    t.exec("UPDATE M_TBL_ITINERARY_NOTES_QUOTE SET ITN_NOTE = 'MY EXCL' WHERE ITN_NOTE_CODE = 'ITN_EXCL'");
    t.exec("DELETE FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE ITN_NOTE_CODE = 'ITN_INCL'");
    // The master's note was empty at the first save; the new text proves that the absent note is
    // filled from the master as it stands now.
    t.exec("UPDATE M_TBL_ITINERARY_NOTES SET ITN_NOTE = 'MEALS' WHERE ITN_NOTE_CODE = 'ITN_INCL'");

    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    const QList<ItineraryCopyDay> days = ItineraryCopy_Days(t.db(), 31, q).value();
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].place, "EDITED");
    EXPECT_EQ(note(t, 31, q, "ITN_EXCL"), "MY EXCL");
    EXPECT_EQ(note(t, 31, q, "ITN_INCL"), "MEALS");
}

TEST_F(Copy, NewItineraryGetsItsOwnCopyAndTheOldOneStays)
{
    t.exec("INSERT INTO M_TBL_ITINERARY_NOTES (ITN_DOCNO, ITN_NOTE_CODE, ITN_NOTE) VALUES (32, 'ITN_INCL', 'X')");
    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    // The number drawn by the first save stays in the header, so this is a later save of the same
    // quotation. typedItineraryNo still says 31, and the save is expected to succeed all the same:
    // comparing typed numbers is left to Quotation_Check.
    in.header.itineraryNo = "32";  // a master without day lines
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    EXPECT_TRUE(ItineraryCopy_Days(t.db(), 32, in.header.docNo).value().isEmpty());
    EXPECT_EQ(note(t, 32, in.header.docNo, "ITN_INCL"), "X");
    EXPECT_EQ(ItineraryCopy_Days(t.db(), 31, in.header.docNo).value().size(), 2);
    // Quotation number 0 stands for one not yet saved and gives an empty list, not an error.
    EXPECT_TRUE(ItineraryCopy_Days(t.db(), 31, 0).value().isEmpty());
}

TEST_F(Copy, DeleteRemovesOnlyThePairAndTheNextSaveCopiesAfresh)
{
    QuotationSaveInput first = input();
    ASSERT_TRUE(Quotation_Save(t.db(), first, user, now).ok);
    // Both quotations copy itinerary 31, so a delete that looked at the itinerary number alone
    // would empty the second copy too.
    QuotationSaveInput second = input();
    ASSERT_TRUE(Quotation_Save(t.db(), second, user, now).ok);

    EXPECT_EQ(ItineraryCopy_DeleteQuestion("31", QString::number(first.header.docNo)),
              " YOU ARE ABOUT TO DELETE ITINERARY NO : 31\r\n FOR QUOTATION NO : 1\r\n"
              " ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    ASSERT_TRUE(ItineraryCopy_Delete(t.db(), 31, first.header.docNo).ok);
    EXPECT_TRUE(ItineraryCopy_Days(t.db(), 31, first.header.docNo).value().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE QUOT_NO = ?", {first.header.docNo}), 0);
    EXPECT_EQ(ItineraryCopy_Days(t.db(), 31, second.header.docNo).value().size(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_NO = ?", {first.header.docNo}), 1);
    // Nothing left to delete is still a success.
    EXPECT_TRUE(ItineraryCopy_Delete(t.db(), 31, first.header.docNo).ok);

    // The input still carries its number, and with no rows left for the pair both days and notes
    // are copied as at a first save.
    ASSERT_TRUE(Quotation_Save(t.db(), first, user, now).ok);
    EXPECT_EQ(ItineraryCopy_Days(t.db(), 31, first.header.docNo).value().size(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE QUOT_NO = ?", {first.header.docNo}), 3);
}
