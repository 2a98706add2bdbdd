#include "app/amount_cell.h"
#include <gtest/gtest.h>

// A figure typed into an amount column's grid cell is refused when the
// column would not keep it as typed (more decimals than it keeps, past its
// largest figure), and is written as its exact text with the column's
// decimals, never through a double.
TEST(AmountCell, AFigureIsWrittenExactlyOrRefused)
{
    const Column rate = col::amount("RATE", "0");
    const struct {
        QString typed;
        QString refusal;
        QString written;
    } cases[] = {
        {"12.5", "", "12.50"},
        {"12.500", "", "12.50"},
        {" .5 ", "", "0.50"},
        {"5.", "", "5.00"},
        {"-0", "", "0.00"},
        {"+7", "", "7.00"},
        {"9999999999999.99", "", "9999999999999.99"},
        {"0.005", "RATE CANNOT HAVE MORE THAN 2 DECIMAL PLACES ....", ""},
        {"-0.001", "RATE CANNOT HAVE MORE THAN 2 DECIMAL PLACES ....", ""},
        {"3.14159265358979323846", "RATE CANNOT HAVE MORE THAN 2 DECIMAL PLACES ....", ""},
        {"10000000000000", "RATE IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 9999999999999.99 ....", ""},
        {"-10000000000000", "RATE IS TOO SMALL, THE SMALLEST FIGURE ALLOWED IS -9999999999999.99 ....", ""},
        {"1,5", "RATE : '1,5' IS NOT A NUMBER ....", ""},
        {"  ", "RATE HOLDS ONLY BLANKS: TYPE A FIGURE, OR LEAVE IT EMPTY ....", ""},
        {"5\n", "RATE HOLDS A LINE BREAK, WHICH CANNOT BE STORED ....", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const CellValue judged = amountCellValue(c.typed, rate, "RATE");
        EXPECT_EQ(judged.refusal.toStdString(), c.refusal.toStdString());
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(judged.value.typeId(), QMetaType::QString);
            EXPECT_EQ(judged.value.toString().toStdString(), c.written.toStdString());
        }
    }
    // An emptied cell is written empty; a required one is refused.
    const CellValue emptied = amountCellValue(QString(""), rate, "RATE");
    EXPECT_TRUE(emptied.ok());
    EXPECT_TRUE(emptied.value.isNull());
    EXPECT_EQ(amountCellValue(QVariant(), col::amount("RATE"), "RATE", Required::Yes).refusal, "RATE CANNOT BE BLANK ....");
}
