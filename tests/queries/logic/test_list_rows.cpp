/*
 * Checks the cell rules shared by readListRowsInto and readListRows against three ledger rows that
 * the fixture stores before each test. Both tests read the same statement through one table of
 * columns. The first compares the cells, serials, colours and hidden rows of the row-by-row reader
 * with written-out values. The second takes that reader's cells as the measure for the collected
 * rows, where a missing amount is the one difference allowed.
 */
#include "../document_list_data.h"
#include "app/list_rows.h"
#include "db/date_text.h"
#include "support/database_fixture.h"

// The one set of cell rules every list's rows are written by, read from
// stored rows of each kind of value (text with blanks and a tab, whole and
// decimal numbers, dates with and without a time, nulls).
class ListRowRules : public DatabaseFixture {
protected:
    ListRowRules()
    {
        // No GRAND_TOTAL is stored here, so the amount cell of this row must come from the
        // column's placeholder.
        addLedgerRow(t, {{"DOC_CODE", "RULE01"}, {"DOC_NO", 2}, {"DOC_SLNO", 0}, {"DOC_DATE", "2024-03-05 00:00:00"},
                         {"REMARKS", "  two\t "}, {"DOC_DESC", "PAID"}, {"CREATED_BY", " ANITA "},
                         {"CREATED_ON", "2024-03-05 10:30:00"}, {"DOC_STATUS", "APPRV"}});
        addLedgerRow(t, {{"DOC_CODE", "RULE01"}, {"DOC_NO", 1}, {"DOC_SLNO", 0}, {"DOC_DATE", "2024-03-04 14:00:00"},
                         {"GRAND_TOTAL", "-12.505"}, {"DOC_STATUS", "CNCL"}});
        // The only pending row: the first test's hook hides it, while the second test passes no
        // hooks and lists it.
        addLedgerRow(t, {{"DOC_CODE", "RULE01"}, {"DOC_NO", 0}, {"DOC_SLNO", 0}, {"DOC_DATE", "2024-03-03 00:00:00"},
                         {"GRAND_TOTAL", "3"}, {"DOC_STATUS", "PND"}});
    }

    static const QList<ListColumn> &columns()
    {
        using F = CellFormat;
        static const QList<ListColumn> columns = {
            {"SLNO", 800, "", F::Serial, ""},
            {"REMARKS", 800, "", F::Text, "REMARKS"},
            {"NO", 800, "", F::Number, "DOC_NO"},
            {"DT", 800, "", F::Date, "DOC_DATE"},
            {"DAY", 800, "", F::Day, "DOC_DATE"},
            {"AMOUNT", 800, "0.00", F::Amount, "GRAND_TOTAL"},
            {"BY - ON", 800, "", F::Stamp, "CREATED_BY", "CREATED_ON"},
            {"ON - BY", 800, "", F::OnBy, "CREATED_ON", "CREATED_BY"},
            {"DESCRIPTION", 800, "", F::Joined, "DOC_DESC", "REMARKS"},
        };
        return columns;
    }

    // The descending order puts document 2 in cells[0] and document 1 in cells[1], which the
    // expected cells rely on.
    const QString statement = "SELECT DOC_NO, DOC_DATE, REMARKS, DOC_DESC, GRAND_TOTAL, CREATED_BY, CREATED_ON, "
                              "DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? ORDER BY DOC_NO DESC";
    const DateText dates;
};

TEST_F(ListRowRules, EachFormatWritesItsCellAndRowOneKeepsItsPlaceholder)
{
    QList<QStringList> cells;
    QList<QColor> colours;
    int seen = 0;
    // The last hook decides whether a row is shown. The counter runs for hidden rows too, so three
    // rows are seen and two written.
    ListReadHooks hooks{docStatusColour, [&seen](const ListedValues &) { ++seen; },
                        [](const ListedValues &row) { return row.text("DOC_STATUS") != "PND"; }};
    const Outcome read =
        readListRowsInto(t.db(), statement, {"RULE01"}, columns(), hooks, [&](ListedTextRow &row) {
            QStringList texts;
            for (int c = 0; c < row.cells.cellCount(); ++c)
                texts << row.cells.text(c);
            cells << texts;
            colours << row.back;
        });
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(seen, 3) << "every row is seen, shown or not";
    ASSERT_EQ(cells.size(), 2);
    const QString stamp = dates.dateTime(QString("2024-03-05 10:30:00"));
    // Trimming takes blanks but not the tab. The joined cell is trimmed only as a whole: the
    // separator's blank and the two leading blanks of the remarks leave three after the comma.
    EXPECT_EQ(cells[0], (QStringList{"1", "two\t", "2", dates.date(QString("2024-03-05 00:00:00")),
                                     dates.date(QString("2024-03-05 00:00:00")), "0.00", "ANITA - " + stamp,
                                     stamp + " - ANITA", "PAID,   two\t"}));
    // A time other than midnight shows under DT but not under DAY, and -12.505 rounds away from
    // zero. With both values null a stamp keeps its whole separator, while the joined cell is
    // trimmed to a bare comma.
    EXPECT_EQ(cells[1], (QStringList{"2", "", "1", dates.dateTime(QString("2024-03-04 14:00:00")),
                                     dates.date(QString("2024-03-04 14:00:00")), "-12.51", " - ", " - ", ","}));
    EXPECT_EQ(colours, (QList<QColor>{approvedCancelledColour("APPRV"), approvedCancelledColour("CNCL")}));
}

TEST_F(ListRowRules, TheListedRowsAgreeWithTheRowsWrittenInOneString)
{
    QList<QStringList> joined;
    ASSERT_TRUE(readListRowsInto(t.db(), statement, {"RULE01"}, columns(), {}, [&](ListedTextRow &row) {
                    QStringList texts;
                    for (int c = 0; c < row.cells.cellCount(); ++c)
                        texts << row.cells.text(c);
                    joined << texts;
                }).ok);
    ListRows listed = readListRows(t.db(), statement, {"RULE01"}, columns(), {});
    ASSERT_TRUE(listed.outcome.ok);
    ASSERT_EQ(listed.rows.size(), joined.size());
    // A listed row keeps a missing value null, for the grid to lay out.
    EXPECT_TRUE(listed.rows[0].cells[5].isNull());
    // Fills in the placeholder so that the whole row can be compared below; the other two rows
    // have stored amounts.
    listed.rows[0].cells[5] = columns()[5].empty;
    for (int r = 0; r < joined.size(); ++r)
        EXPECT_EQ(listed.rows[r].cells, joined[r]) << "row " << r + 1;
}
