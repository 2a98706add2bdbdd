#include "app/masked_date_box.h"
#include "db/dialect.h"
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
