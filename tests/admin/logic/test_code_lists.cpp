/*
 * Tests how a stored, comma-separated list of quoted document codes becomes a list of checked
 * codes that can be bound to a query. The shape test needs no database; the others feed text in
 * through readCodeList or checkCodeList and then run the resulting condition against
 * M_TBL_TRANSACTION to see which rows it selects.
 */
#include "support/database_fixture.h"
#include "db/code_lists.h"
#include "db/sql.h"

TEST(CodeListShape, SixOrSevenLettersOrDigits)
{
    EXPECT_TRUE(isDocumentCodeShape("CBPT01"));
    EXPECT_TRUE(isDocumentCodeShape("ESSLP01"));
    // Five and eight characters are refused for their length. The last two have six and seven, so
    // they fail only because of the hyphen and the space.
    EXPECT_FALSE(isDocumentCodeShape("CBPT1"));
    EXPECT_FALSE(isDocumentCodeShape("CBPT0001"));
    EXPECT_FALSE(isDocumentCodeShape("CBPT-1"));
    EXPECT_FALSE(isDocumentCodeShape("CBPT 01"));
}

class CodeListsTest : public DatabaseFixture {};

TEST_F(CodeListsTest, StoredListBecomesCheckedBoundCodes)
{
    // Any row already there for this list goes first, so the text read back is the one inserted
    // next.
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'CRDB'");
    t.exec("INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('CRDB', ?)",
           {QString(" 'APCM01', 'FRDM01' ,'APCM01','NOSUCH1' ")});
    const CodeList list = readCodeList(t.db(), "CRDB");
    ASSERT_TRUE(list.outcome.ok) << list.outcome.error.toStdString();
    // The spaces are dropped, the repeated APCM01 is kept once and the first-seen order stays.
    // NOSUCH1 has a valid shape of seven characters but is still rejected, so shape alone does not
    // admit a code.
    EXPECT_EQ(list.codes, QStringList({"APCM01", "FRDM01"}));
    EXPECT_EQ(list.rejected, QStringList({"'NOSUCH1'"}));
    EXPECT_EQ(list.placeholders(), "?, ?");
    EXPECT_EQ(list.inCondition("DOC_CODE"), "DOC_CODE IN (?, ?)");

    // Used as a reader would: the codes bound, nothing of the stored text in the statement.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_STATUS) VALUES ('APCM01', 1, 'APPRV')");
    // Differs from the row before only in its code, so a count of 1 shows that the condition
    // filters by code.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_STATUS) VALUES ('BCAP01', 1, 'APPRV')");
    EXPECT_EQ(sql::scalar(t.db(), "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE " + list.inCondition("DOC_CODE"),
                          list.values())
                  .toInt(),
              1);
}

TEST_F(CodeListsTest, HostileStoredTextNeverReachesTheStatement)
{
    const QStringList hostile = {
        "'APCM01') OR 1=1 --",
        "'APCM01'); DROP TABLE M_TBL_TRANSACTION; --",
        "APCM01' OR 'A'='A",
        "'APCM01'' OR ''1''=''1'",
        "'FRDM01', (SELECT USER_PASSWORD FROM MST_LOGINDETAILS)",
        "'AP;M01'",
    };
    // None of the texts names BCAP01, so a match on this one row would mean that stored text had
    // acted as SQL.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_STATUS) VALUES ('BCAP01', 1, 'APPRV')");
    for (const QString &text : hostile) {
        const CodeList list = checkCodeList(t.db(), text);
        ASSERT_TRUE(list.outcome.ok);
        for (const QString &code : list.codes) {
            EXPECT_TRUE(isDocumentCodeShape(code)) << code.toStdString();
            EXPECT_FALSE(code.contains('\'') || code.contains(';') || code.contains(' '));
        }
        const QVariant matched = sql::scalar(
            t.db(), "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE " + list.inCondition("DOC_CODE"), list.values());
        EXPECT_EQ(matched.toInt(), 0) << text.toStdString();
    }
    EXPECT_TRUE(tableExists(t.db(), "M_TBL_TRANSACTION"));
    // A good code beside a bad entry survives: FRDM01 is kept and the subquery is dropped.
    EXPECT_EQ(checkCodeList(t.db(), "'FRDM01', (SELECT USER_PASSWORD FROM MST_LOGINDETAILS)").codes,
              QStringList({"FRDM01"}));
}

TEST_F(CodeListsTest, AMissingListQualifiesNoCode)
{
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'LDOP'");
    const CodeList list = readCodeList(t.db(), "LDOP");
    // An absent list is a success with no codes, not an error. The condition is then used with
    // nothing bound and is expected to count 0, so a missing list selects no document instead of
    // all of them.
    EXPECT_TRUE(list.outcome.ok);
    EXPECT_TRUE(list.codes.isEmpty());
    EXPECT_EQ(list.placeholders(), "");
    EXPECT_EQ(sql::scalar(t.db(), "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE " + list.inCondition("DOC_CODE"))
                  .toInt(),
              0);
}
