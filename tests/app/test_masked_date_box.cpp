#include "app/masked_date_box.h"
#include "db/dialect.h"
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A box typed into from its first place, as a user tabbing into it does.
void typeInto(MaskedDateBox &box, const QString &keys)
{
    box.setFocus();
    box.setCursorPosition(0);
    QTest::keyClicks(&box, keys);
}

} // namespace

TEST(MaskedDateBox, ReadsBlankUntilEveryDigitMakesARealDate)
{
    MaskedDateBox box;
    box.show();
    EXPECT_EQ(box.maskText(), "  /  /    ");
    EXPECT_TRUE(box.isBlank());
    EXPECT_FALSE(box.date().isValid());

    typeInto(box, "0503");
    EXPECT_EQ(box.maskText(), "05/03/    ");
    EXPECT_FALSE(box.isBlank());
    EXPECT_FALSE(box.date().isValid()) << "a partly typed date is no date";

    QTest::keyClicks(&box, "2024");
    EXPECT_EQ(box.date(), QDate(2024, 3, 5)) << "typed day, then month, then year";
    EXPECT_EQ(dialect::toStored(box.date()), "2024-03-05 00:00:00");

    box.clearDate();
    typeInto(box, "ab31022024");
    EXPECT_EQ(box.maskText(), "31/02/2024") << "letters are not taken";
    EXPECT_FALSE(box.date().isValid()) << "31 February is no real date";

    box.setDate(QDate(2025, 12, 1));
    EXPECT_EQ(box.maskText(), "01/12/2025");
    box.setDate(QDate());
    EXPECT_TRUE(box.isBlank());
}

TEST(MaskedDateBox, DayMonthYearTextsAsTheDatabaseStoresThem)
{
    struct Case {
        const char *typed;
        QDate expected;
    };
    const Case cases[] = {{"05/03/2024", QDate(2024, 3, 5)}, {" 29/02/2024 ", QDate(2024, 2, 29)},
                          {"29/02/2023", QDate()},           {"  /  /    ", QDate()},
                          {"5/3/2024", QDate()},             {"05-03-2024", QDate()},
                          {"05/03/20 4", QDate()}};
    for (const Case &c : cases)
        EXPECT_EQ(dialect::dateFromDayMonthYear(c.typed), c.expected) << c.typed;
}

// A paste or an edit that brings in anything but digits, slashes and blanks
// is refused and the date typed stays: with the mask's blanks in its places
// the date would read as left out and be dropped at the save.
TEST(MaskedDateBox, RefusesForeignCharactersAndKeepsTheDate)
{
    struct Case {
        const char *what;
        QString pasted;
        bool maskPassesIt;  // the mask itself lets it into the box
    };
    const Case cases[] = {{"a NUL", QString(QChar(0)), true},
                          {"a NUL before a date", QString(QChar(0)) + "5/03/2024", true},
                          {"a letter", "x", false},
                          {"a date with a letter", "1a/02/2024", false},
                          {"another script's digits", QString::fromUtf8("\u0661\u0662/\u0660\u0663/\u0662\u0660\u0662\u0664"), true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MaskedDateBox box;
        box.show();
        typeInto(box, "05032024");
        ASSERT_EQ(box.date(), QDate(2024, 3, 5));
        QApplication::clipboard()->setText(c.pasted);

        box.selectAll();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.maskText(), "05/03/2024") << "a paste by key";

        if (c.maskPassesIt) {
            box.setCursorPosition(0);
            box.paste();  // any other way in, past the keys
            EXPECT_EQ(box.maskText(), "05/03/2024") << "a paste past the keys";
        }
        EXPECT_EQ(box.date(), QDate(2024, 3, 5));
    }

    MaskedDateBox box;
    box.show();
    QApplication::clipboard()->setText(" 07/08/2025\r\n");
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.date(), QDate(2025, 8, 7)) << "a date copied with its line end is still taken";
}
