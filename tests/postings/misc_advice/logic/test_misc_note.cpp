/*
 * Checks the plain credit and debit notes from the first check to reading back. MiscNote_Check
 * finds the party and judges the entry, MiscNote_Save needs that result along with the same entry,
 * and MiscNote_Read returns what was stored. The setup object passed to the check and the save
 * decides the side: document code, wording and amount column.
 */
#include "app/amount_words.h"
#include "postings/misc_advice/misc_advice_data.h"
#include "postings/misc_advice/misc_note.h"
#include "support/database_fixture.h"
#include "support/refused_rows.h"
#include <QLocale>

namespace {

class MiscNoteTest : public DatabaseFixture {
protected:
    MiscNoteTest() { addMiscAdviceMasters(t); }

    // The date is fixed, because the test that reads notes back expects this very day.
    static MiscNoteEntry entry(const QString &code, const QString &description, const QString &amount)
    {
        return {QDate(2026, 4, 1), code, description, amount};
    }
    // Runs the check and the save in the order they need and returns the number drawn. It uses
    // EXPECT because ASSERT works only in functions returning void, so after a failed check it
    // still goes on to the save.
    qint64 save(const MiscNoteSetup &setup, const MiscNoteEntry &note)
    {
        const MiscNoteCheck check = MiscNote_Check(t.db(), setup, note);
        EXPECT_TRUE(check.ok()) << check.message.toStdString();
        qint64 number = 0;
        EXPECT_TRUE(MiscNote_Save(t.db(), setup, note, check, "ANITA", number).ok);
        return number;
    }
};

} // namespace

TEST_F(MiscNoteTest, ChecksRefuseInTheirOrderAndNameTheFieldToPutRight)
{
    struct Case {
        QString code, description, amount;
        QString message, field;
    };
    const QString party = "CANNOT PROCEED WITH ANCP, PLEASE ENTER PARTY CODE PROPERLY ...";
    // The amount is judged in whole rupees with halves going to the even one: 0.5 and -0.5 become
    // 0 and are refused, while 1.5 becomes 2 and passes. Negative amounts are allowed.
    const QList<Case> cases = {
        {"", "HOTEL REFUND", "100", party, "txt_PartyCode"},
        {"12", "HOTEL REFUND", "100", party, "txt_PartyCode"},
        {"9", "HOTEL REFUND", "100", party, "txt_PartyCode"},  // its party type has no row
        {"7", "   ", "100", "PLEASE ENTER DESCRIPTION ....", "txt_Desc"},
        {"7", "HOTEL\tREFUND", "100", "DESCRIPTION HOLDS A TAB, WHICH CANNOT BE STORED ....", "txt_Desc"},
        {"7", "HOTEL REFUND", "0.00", "AMOUNT CANNOT BE ZERO ....", "txt_Amount"},
        {"7", "HOTEL REFUND", "0.5", "AMOUNT CANNOT BE ZERO ....", "txt_Amount"},
        {"7", "HOTEL REFUND", "-0.5", "AMOUNT CANNOT BE ZERO ....", "txt_Amount"},
        {"7", "HOTEL REFUND", "-", "ANCP AMOUNT \"-\" IS NOT A NUMBER ....", "txt_Amount"},
        {"7", "HOTEL REFUND", "", "ANCP AMOUNT \"\" IS NOT A NUMBER ....", "txt_Amount"},
        {"7", "HOTEL REFUND", "1.5", "", ""},
        {"7", "HOTEL REFUND", "-250", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.code + " / " + c.description + " / " + c.amount).toStdString());
        const MiscNoteCheck check = MiscNote_Check(t.db(), creditNoteSetup(), entry(c.code, c.description, c.amount));
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.field, c.field);
    }
    // The same refusal names ANDP when the debit setup is used.
    EXPECT_EQ(MiscNote_Check(t.db(), debitNoteSetup(), entry("", "X", "1")).message,
              "CANNOT PROCEED WITH ANDP, PLEASE ENTER PARTY CODE PROPERLY ...");
}

TEST_F(MiscNoteTest, ThePartyIsTheOneTheCodeNamesAtTheSave)
{
    // Blanks around the code are ignored; name and type come from the party's master row.
    const MiscNoteCheck check = MiscNote_Check(t.db(), creditNoteSetup(), entry(" 8 ", "X", "10"));
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(check.partyCode, 8);
    EXPECT_EQ(check.party.name, "SEA VIEW HOTEL");
    EXPECT_EQ(check.party.type, "VENDOR");
    // The amount follows the system's locale, so the expected text is built with the same locale
    // call rather than written out.
    EXPECT_EQ(MiscNote_Confirmation(creditNoteSetup(), check),
              " YOU ARE ABOUT TO PROCEED WITH ANCP .....\r\n PARTY CODE : 8\r\n PARTY NAME : SEA VIEW HOTEL\r\n"
              " ANCP AMOUNT : " + QLocale::system().toString(10.0, 'f', 2) + "\r\n ARE SURE WANT TO PROCEED (Y/N) ?");
}

TEST_F(MiscNoteTest, EachSideWritesItsAmountColumnAndReadsBack)
{
    // The setup is held by address, which works because the setup functions return references.
    struct Case {
        const MiscNoteSetup *setup;
        const char *amount;
        double credit, debit, total;
        QString words;
    };
    // The amount keeps its paise while the words go by whole rupees: 1.5 is stored as 1.5 but
    // reads Two. A negative amount stays in its own side's column.
    const Case cases[] = {
        {&creditNoteSetup(), "1.5", 1.5, 0, 1.5, "Two Rupees Only /-"},
        {&debitNoteSetup(), "1500", 0, 1500, 1500, "One Thousand Five Hundred Rupees Only /-"},
        {&creditNoteSetup(), "-250", -250, 0, -250, AmountWords_Stored(*Money::fromText("-250"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        const qint64 number = save(*c.setup, entry("7", "  hotel refund  ", c.amount));
        const QVariantList key{c.setup->docCode, number};
        // The column name is put into the statement as text, since it cannot be bound; code and
        // number are bound.
        const auto value = [&](const char *column) {
            return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?").arg(column), key);
        };
        EXPECT_DOUBLE_EQ(value("CR_AMT").toDouble(), c.credit);
        EXPECT_DOUBLE_EQ(value("DB_AMT").toDouble(), c.debit);
        EXPECT_DOUBLE_EQ(value("GRAND_TOTAL").toDouble(), c.total);
        EXPECT_EQ(value("AMT_INWORDS").toString(), c.words);
        EXPECT_EQ(value("DOC_DESC").toString(), "hotel refund") << "blanks trimmed; the form typed it in capitals";
        EXPECT_EQ(value("DOC_STATUS").toString(), "APPRV");
        EXPECT_TRUE(value("IN_DOCCODE").isNull()) << "a plain note points at nothing";
        EXPECT_TRUE(value("TO_ACC").isNull());

        const ReadResult<StoredMiscNote> note = MiscNote_Read(t.db(), c.setup->docCode, number);
        ASSERT_TRUE(note.isFound());
        EXPECT_EQ(note->docDate, QDate(2026, 4, 1));
        EXPECT_EQ(note->partyCode, "7");
        EXPECT_EQ(note->partyName, "RAVI TRAVELS");
        EXPECT_EQ(note->partyType, "CUSTOMER");
        EXPECT_EQ(note->amount, *Money::fromText(c.amount));
        EXPECT_EQ(note->words, c.words);
        EXPECT_EQ(note->status, "APPRV");
        EXPECT_TRUE(note->createdByOn.startsWith("ANITA - "));
    }
    // A number without a note is reported as not found.
    EXPECT_TRUE(MiscNote_Read(t.db(), "ANCP08", 99).isNotFound());
}

TEST_F(MiscNoteTest, EverySaveDrawsAFreshNumberAndAFailedSaveLeavesItsNumberUnused)
{
    EXPECT_EQ(save(creditNoteSetup(), entry("7", "A", "10")), 1);
    EXPECT_EQ(save(creditNoteSetup(), entry("7", "B", "10")), 2);
    EXPECT_EQ(save(debitNoteSetup(), entry("7", "C", "10")), 1) << "credit and debit notes count apart";

    // Numbers 1 and 2 are taken by now, so the save that fails draws 3.
    refuseLedgerRowsOf(t, "ANCP08");
    const MiscNoteEntry failing = entry("7", "D", "10");
    const MiscNoteCheck check = MiscNote_Check(t.db(), creditNoteSetup(), failing);
    qint64 number = 0;
    // The number comes back through the last argument even when the save fails.
    const Outcome failed = MiscNote_Save(t.db(), creditNoteSetup(), failing, check, "ANITA", number);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(number, 3) << "the number drawn is shown";
    acceptLedgerRowsAgain(t);

    // Number 3 stays a gap: the next save takes 4, which leaves notes 1, 2 and 4.
    EXPECT_EQ(save(creditNoteSetup(), failing), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP08' AND DOC_NO = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP08'"), 3);
}
