/*
 * Checks the rules that judge typed input before it reaches the database: text, figures, search
 * patterns and grid cells, each against the column it is meant for. A refusal is data: the checks
 * for boxes give a message with the name of the box at fault, the grid checks a message, and an
 * empty message means accepted. Most tests walk a table of inputs with the exact wording expected,
 * so a reworded message has to be changed here too. The tests share nothing but three constant
 * columns and open no database.
 */
#include "db/field_limits.h"
#include <QVariant>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Five characters, so that ABCDE sits exactly on the limit and ABCDEF is one past it.
const Column kName = col::text("NAME", 5);
// The two whole-number columns differ in range: the cases hold this one to 32 bits and the next to
// 64.
const Column kCount = col::integer("COUNT");
const Column kBigCount = col::bigint("CODE");

} // namespace

// Lines::Several lets tabs and line breaks through, but still refuses other control characters,
// halves of a pair and byte-order marks. A text with two faults is told of the first: in U+DF75
// followed by U+D83C, a pair the wrong way round, the message names U+DF75.
TEST(FieldLimits, TextsAreRefusedForLengthAndForCharactersNoColumnShouldHold)
{
    const struct {
        QString text;
        Lines lines;
        QString message;  // empty: accepted
    } cases[] = {
        {"ABCDE", Lines::One, ""},
        {"ABCDEF", Lines::One, "NAME CANNOT BE LONGER THAN 5 CHARACTERS ...."},
        {QString("AB") + QChar(0) + "C", Lines::One, "NAME HOLDS A CONTROL CHARACTER (U+0000), WHICH CANNOT BE STORED ...."},
        {"A\tB", Lines::One, "NAME HOLDS A TAB, WHICH CANNOT BE STORED ...."},
        {"A\nB", Lines::One, "NAME HOLDS A LINE BREAK, WHICH CANNOT BE STORED ...."},
        {"A\r\nB", Lines::Several, ""},
        {"A\tB", Lines::Several, ""},
        {QString("A") + QChar(0) + "B", Lines::Several, "NAME HOLDS A CONTROL CHARACTER (U+0000), WHICH CANNOT BE STORED ...."},
        {QString("A") + QChar(0x1b), Lines::Several, "NAME HOLDS A CONTROL CHARACTER (U+001B), WHICH CANNOT BE STORED ...."},
        {QString("A") + QChar(0x85), Lines::One, "NAME HOLDS A CONTROL CHARACTER (U+0085), WHICH CANNOT BE STORED ...."},
        // Letters of any script are text, not control characters.
        {QString::fromUtf8("CAFÉ"), Lines::One, ""},
        // A character past the basic plane is a pair of halves; half of one
        // alone (as a paste may hold) would take the next character with it.
        {QString::fromUtf8("TE\U0001F375"), Lines::One, ""},
        {QString("A") + QChar(0xD800) + "B", Lines::One, "NAME HOLDS HALF OF A CHARACTER (U+D800), WHICH CANNOT BE STORED ...."},
        {QString("A") + QChar(0xDC00) + "B", Lines::Several, "NAME HOLDS HALF OF A CHARACTER (U+DC00), WHICH CANNOT BE STORED ...."},
        {QString("AB") + QChar(0xD83C), Lines::One, "NAME HOLDS HALF OF A CHARACTER (U+D83C), WHICH CANNOT BE STORED ...."},
        {QString("A") + QChar(0xDF75) + QChar(0xD83C), Lines::One, "NAME HOLDS HALF OF A CHARACTER (U+DF75), WHICH CANNOT BE STORED ...."},
        // A byte-order mark opening a text is lost or misread by the drivers;
        // one further in would come to the start once the text is trimmed.
        {QChar(0xFEFF) + QString("A"), Lines::One, "NAME HOLDS AN INVISIBLE MARK (U+FEFF), WHICH CANNOT BE STORED ...."},
        {QString(" ") + QChar(0xFEFF) + "A", Lines::One, "NAME HOLDS AN INVISIBLE MARK (U+FEFF), WHICH CANNOT BE STORED ...."},
        {QString("A") + QChar(0xFEFF) + "B", Lines::Several, "NAME HOLDS AN INVISIBLE MARK (U+FEFF), WHICH CANNOT BE STORED ...."},
        {QChar(0xFFFE) + QString("AB"), Lines::One, "NAME HOLDS AN INVISIBLE MARK (U+FFFE), WHICH CANNOT BE STORED ...."},
        // Other invisible format characters are text.
        {QString("A") + QChar(0x200B) + "B", Lines::One, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const FieldCheck check = checkText(c.text, kName, "NAME", "txt_Name", c.lines);
        EXPECT_EQ(check.message, c.message);
        // An accepted text must name no box; a refused one names the box passed in, not the label
        // that opens the message.
        EXPECT_EQ(check.field, c.message.isEmpty() ? QString() : QString("txt_Name"));
    }
    EXPECT_TRUE(checkText(QString(100000, 'A'), col::text("NOTE"), "NOTE", "txt_Note").ok())
        << "an unsized text column takes any length";
}

TEST(FieldLimits, CountsAreHeldToTheirColumnsRange)
{
    // Held in 64 bits so that the limit plus or minus one is a real figure, 2147483648 or
    // -2147483649, and does not overflow before it is checked.
    const qint64 int32Max = std::numeric_limits<qint32>::max();
    const qint64 int32Min = std::numeric_limits<qint32>::min();
    EXPECT_TRUE(checkCount(int32Max, kCount, "NO OF PAX", "txt_NoOfPax").ok());
    EXPECT_TRUE(checkCount(int32Min, kCount, "NO OF PAX", "txt_NoOfPax").ok());
    EXPECT_EQ(checkCount(int32Max + 1, kCount, "NO OF PAX", "txt_NoOfPax").message,
              "NO OF PAX IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ....");
    EXPECT_EQ(checkCount(int32Min - 1, kCount, "NO OF PAX", "txt_NoOfPax").message,
              "NO OF PAX IS TOO SMALL, THE SMALLEST FIGURE ALLOWED IS -2147483648 ....");
    // The figure just refused for the 32-bit column passes here: the range comes from the column,
    // not from the check.
    EXPECT_TRUE(checkCount(int32Max + 1, kBigCount, "CODE", "txt_Code").ok());
}

// A pattern is checked without a column, so no length applies: 5000 characters pass. Its refusals
// end in SEARCHED FOR where those of a stored text end in STORED.
TEST(FieldLimits, APatternIsRefusedOnlyForAControlCharacter)
{
    EXPECT_TRUE(checkPattern(QString(5000, '%'), "THE DESCRIPTION", "txt_Desc").ok());
    const FieldCheck tab = checkPattern("98470\t1", "THE CONTACT NO", "txt_ContNO");
    EXPECT_EQ(tab.message, "THE CONTACT NO HOLDS A TAB, WHICH CANNOT BE SEARCHED FOR ....");
    EXPECT_EQ(tab.field, "txt_ContNO");
    // The engines would not agree on what a pattern led by a byte-order mark finds.
    EXPECT_EQ(checkPattern(QChar(0xFEFF) + QString("SEA%"), "THE NAME", "txt_Name").message,
              "THE NAME HOLDS AN INVISIBLE MARK (U+FEFF), WHICH CANNOT BE SEARCHED FOR ....");
}

// A cell arrives as a QVariant, and text bound for a whole-number column must read as a plain one:
// blanks around it are allowed, an exponent such as 1E3 is not. Twenty nines fit no 64-bit
// integer, yet must be told as too large, or too small with a minus sign, rather than as no
// number.
TEST(FieldLimits, AGridCellIsCheckedAsItsColumnIsDeclared)
{
    const struct {
        QVariant value;
        Column column;
        QString message;
    } cases[] = {
        {QString("ABCDE"), kName, ""},
        {QString("ABCDEF"), kName, "NAME CANNOT BE LONGER THAN 5 CHARACTERS ...."},
        {QString(" 12 "), kCount, ""},
        {QString(""), kCount, ""},
        {QString("-"), kCount, "NAME : '-' IS NOT A WHOLE NUMBER ...."},
        {QString("1E3"), kCount, "NAME : '1E3' IS NOT A WHOLE NUMBER ...."},
        {QString("2147483648"), kCount, "NAME IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ...."},
        {QString("99999999999999999999"), kBigCount,
         "NAME IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 9223372036854775807 ...."},
        {QString("-99999999999999999999"), kBigCount,
         "NAME IS TOO SMALL, THE SMALLEST FIGURE ALLOWED IS -9223372036854775808 ...."},
        // A value read back from the table is stored already.
        {QVariant(qint64(5)), kCount, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(cellRefusal(c.value, c.column, "NAME"), c.message);
    }
}

// What a grid cell's judgement lets through is what is written: a whole
// number as its figure (blanks around it no part of it), an emptied optional
// figure as nothing, a text as typed; a key never typed into is refused
// unless its column has a default to take.
TEST(FieldLimits, AGridCellIsWrittenAsItWasJudged)
{
    // A key with no default: a cell never typed into is refused here when required, while the next
    // column, with its default of 0, accepts the same null and passes it on as null.
    const Column key = col::text("CODE", 10);
    const Column withDefault = col::bigint("COUNTER", "0");
    const struct {
        QVariant value;
        Column column;
        Required required;
        QString refusal;
        // Compared just for accepted cells; the refused rows leave it empty.
        QVariant written;
    } cases[] = {
        {QString(" 12\u00A0"), kBigCount, Required::No, "", QVariant(qint64(12))},
        {QString("-0"), kCount, Required::No, "", QVariant(qint64(0))},
        {QString(""), kCount, Required::No, "", QVariant(QMetaType::fromType<qint64>())},
        {QString(""), kCount, Required::Yes, "NAME CANNOT BE BLANK ....", {}},
        {QString(" "), kCount, Required::No, "NAME HOLDS ONLY BLANKS: TYPE A FIGURE, OR LEAVE IT EMPTY ....", {}},
        {QString("\u00A0"), kCount, Required::Yes, "NAME CANNOT BE BLANK ....", {}},
        {QString("\t"), kCount, Required::No, "NAME HOLDS A TAB, WHICH CANNOT BE STORED ....", {}},
        {QString(" A "), key, Required::Yes, "", QString(" A ")},
        {QString(" \u00A0"), key, Required::Yes, "NAME CANNOT BE BLANK ....", {}},
        {QString(" \u00A0"), key, Required::No, "", QString(" \u00A0")},
        {QVariant(), key, Required::Yes, "NAME CANNOT BE BLANK ....", {}},
        {QVariant(), withDefault, Required::Yes, "", QVariant()},
        {QVariant(qint64(7)), kCount, Required::Yes, "", QVariant(qint64(7))},
    };
    for (const auto &c : cases) {
        // The column is named as well because an untouched cell prints as empty text in both the
        // key's row and the defaulted column's.
        SCOPED_TRACE(c.value.toString().toStdString() + " in " + c.column.name.toStdString());
        const CellValue judged = cellValue(c.value, c.column, "NAME", c.required);
        EXPECT_EQ(judged.refusal, c.refusal);
        if (!c.refusal.isEmpty())
            continue;
        // QVariant compares numbers across types, so an int 12 would equal a qint64 12; the type
        // is checked on its own.
        EXPECT_EQ(judged.value.typeId(), c.written.typeId());
        // An emptied figure is a null of type qint64, which holds a zero inside. Comparing values
        // alone could take it for a typed 0, so the null flag is compared too.
        EXPECT_EQ(judged.value.isNull(), c.written.isNull());
        EXPECT_EQ(judged.value, c.written);
    }
}

// 32767 is QLineEdit's default maximum length, which a box keeps when its column declares none.
TEST(FieldLimits, ABoxTakesItsColumnsLengthOrQLineEditsOwn)
{
    EXPECT_EQ(boxLength(kName), 5);
    EXPECT_EQ(boxLength(col::text("NOTE")), 32767);
}
