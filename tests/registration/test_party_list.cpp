/*
 * Tests the list of parties registered between two dates, from its opening state through date
 * limits, type and place filters to the export. The constructor stores six parties and then opens
 * the form. From there show sets the dates and an option and presses the button, and listed and
 * counted read the two grids back as strings.
 */
#include "registration/frm_LstPartyRegd.h"
#include "registration_fixture.h"
#include "db/dialect.h"
#include <QDateEdit>
#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Parties registered around today: a list between dates must take the to day whole.
class PartyListTest : public RegistrationFixture {
protected:
    // The times sit on the limits: party 2 at the first second of today, 1 within today, 3
    // yesterday evening, 4 ten days back. Party 5 is of the unknown type 9, and 6 has a place
    // outside its state; neither may appear in a list.
    PartyListTest()
    {
        const QDate today = QDate::currentDate();
        registered(1, "SEA AGENT", 2, 1, 10, 100, QDateTime(today, QTime(10, 30)));
        registered(2, "LAKE HOTEL", 1, 1, 10, 101, QDateTime(today, QTime(0, 0)));
        registered(3, "BEACH HOTEL", 1, 1, 11, 110, QDateTime(today.addDays(-1), QTime(18, 0)));
        registered(4, "OLD AGENT", 2, 1, 10, 100, QDateTime(today.addDays(-10), QTime(9, 0)));
        registered(5, "NO TYPE", 9, 1, 10, 100, QDateTime(today, QTime(11, 0)));
        registered(6, "MISFIT", 2, 1, 11, 100, QDateTime(today, QTime(11, 0)));  // KOCHI is no place of GOA
        form = std::make_unique<frm_LstPartyRegd>(context);
        form->show();
    }
    // The creation stamp is set by an update, since addParty is given none; toStored puts the time
    // into the form the database keeps.
    void registered(qint64 code, const QString &name, qint64 type, qint64 country, qint64 state, qint64 place,
                    const QDateTime &on)
    {
        addParty(code, name, type, country, state, place);
        t.exec("UPDATE M_TBL_PARTY SET CREATED_ON = ?, CREATED_BY = 'ANITA' WHERE PARTY_CODE = ?",
               {dialect::toStored(on), code});
    }
    QComboBox *list(const char *name) { return child<QComboBox>(form.get(), name); }
    VbGrid *grid(const char *name) { return child<VbGrid>(form.get(), name); }
    // Both dates are days back from today, so show(1, 0) means yesterday to today, and show(0, 1)
    // is a reversed range. The option picks the filter: Option1 dates alone, Option2 also the
    // party type, Option3 also the place.
    void show(int fromDaysBack, int toDaysBack, const char *option = "Option1")
    {
        const QDate today = QDate::currentDate();
        child<QDateEdit>(form.get(), "txt_FrmDate")->setDate(today.addDays(-fromDaysBack));
        child<QDateEdit>(form.get(), "txt_ToDate")->setDate(today.addDays(-toDaysBack));
        child<QRadioButton>(form.get(), option)->setChecked(true);
        QTest::mouseClick(child<QPushButton>(form.get(), "Cmd_Show"), Qt::LeftButton);
    }
    // Grid1 as "code type place" per row, and Grid2 as "type=count".
    QStringList listed()
    {
        // Row 0 holds the captions. A cell of the blank last row may have no item and then reads
        // as empty text; trimming removes the separators, so that row becomes an empty string.
        QStringList rows;
        for (int row = 1; row < grid("Grid1")->rowCount(); ++row) {
            auto text = [&](int col) { return grid("Grid1")->item(row, col) ? grid("Grid1")->item(row, col)->text() : QString(); };
            rows << (text(1) + " " + text(2) + " " + text(7)).trimmed();
        }
        return rows;
    }
    // Not trimmed, so the blank row reads as " =", and an empty result, which has 0 in the count
    // column, as " =0".
    QStringList counted()
    {
        QStringList rows;
        for (int row = 1; row < grid("Grid2")->rowCount(); ++row) {
            auto text = [&](int col) { return grid("Grid2")->item(row, col) ? grid("Grid2")->item(row, col)->text() : QString(); };
            rows << (text(1) + " " + text(2) + "=" + text(3));
        }
        return rows;
    }

    std::unique_ptr<frm_LstPartyRegd> form;
};

} // namespace

TEST_F(PartyListTest, OpensOnTodayWithTheFilterListsLoaded)
{
    EXPECT_EQ(form->windowTitle(), "LIST OF PARTY REGISTRATION BETWEEN DATES");
    EXPECT_EQ(child<QDateEdit>(form.get(), "txt_FrmDate")->date(), QDate::currentDate());
    EXPECT_EQ(child<QDateEdit>(form.get(), "txt_ToDate")->date(), QDate::currentDate());
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option1")->isChecked());
    EXPECT_EQ(list("Cmb_PartyType")->currentText(), "AGENT");
    EXPECT_EQ(list("Cmb_Country")->currentText(), "INDIA");
    EXPECT_EQ(list("Cmb_State")->currentText(), "GOA");
    EXPECT_EQ(list("Cmb_Place")->currentText(), "PANAJI");
    EXPECT_EQ(grid("Grid1")->rowCount(), 2);
    EXPECT_EQ(counted(), QStringList{" =0"});

    // A country without states empties the lists below it; a state reloads its places.
    list("Cmb_Country")->setCurrentText("NEPAL");
    EXPECT_EQ(list("Cmb_State")->count(), 0);
    EXPECT_EQ(list("Cmb_Place")->count(), 0);
    list("Cmb_Country")->setCurrentText("INDIA");
    list("Cmb_State")->setCurrentText("KERALA");
    // Places stand in name order, not code order: ALAPPUZHA has code 101 and KOCHI 100.
    EXPECT_EQ(list("Cmb_Place")->currentText(), "ALAPPUZHA");
    EXPECT_EQ(list("Cmb_Place")->count(), 2);

    // Entering a list selects its option.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(list("Cmb_PartyType"), &focusIn);
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option2")->isChecked());
    QApplication::sendEvent(list("Cmb_Place"), &focusIn);
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option3")->isChecked());
}

TEST_F(PartyListTest, ListsAndCountsTheRegistrationsBetweenTheDates)
{
    // Today to today takes today whole: the party registered at 10:30 is listed.
    show(0, 0);
    EXPECT_EQ(listed(), (QStringList{"1 AGENT KOCHI", "2 HOTEL ALAPPUZHA", ""}));
    // Column 1 of the counts is a running number, not the type code: AGENT has code 2 but stands
    // first.
    EXPECT_EQ(counted(), (QStringList{"1 AGENT=1", "2 HOTEL=1", " ="}));

    show(1, 0);
    // Types group first: agent 1 stands before hotel 3, although 3 was registered a day earlier.
    EXPECT_EQ(listed(), (QStringList{"1 AGENT KOCHI", "3 HOTEL PANAJI", "2 HOTEL ALAPPUZHA", ""}));
    EXPECT_EQ(counted(), (QStringList{"1 AGENT=1", "2 HOTEL=2", " ="}));

    // Party 2, registered at today's midnight, is the test here: the to day must end before it, so
    // only 3 is listed.
    show(1, 1);
    EXPECT_EQ(listed(), (QStringList{"3 HOTEL PANAJI", ""}));

    // A from date after the to date finds nothing.
    show(0, 1);
    EXPECT_EQ(listed(), QStringList{""});
    EXPECT_EQ(counted(), QStringList{" =0"});
}

TEST_F(PartyListTest, FiltersByPartyTypeOrByPlace)
{
    list("Cmb_PartyType")->setCurrentText("HOTEL");
    // Ten days back takes in agent 4 as well, so it is the type filter that leaves only the two
    // hotels.
    show(10, 0, "Option2");
    EXPECT_EQ(listed(), (QStringList{"3 HOTEL PANAJI", "2 HOTEL ALAPPUZHA", ""}));
    EXPECT_EQ(counted(), (QStringList{"1 HOTEL=2", " ="}));

    list("Cmb_Country")->setCurrentText("INDIA");
    list("Cmb_State")->setCurrentText("KERALA");
    list("Cmb_Place")->setCurrentText("KOCHI");
    // Party 6 also has place code 100, but under state 11, so it stays out. The order is no part
    // of this check, hence the sort.
    show(10, 0, "Option3");
    QStringList rows = listed();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QStringList{"", "1 AGENT KOCHI", "4 AGENT KOCHI"}));
    EXPECT_EQ(counted(), (QStringList{"1 AGENT=2", " ="}));

    // A country without places finds nothing.
    list("Cmb_Country")->setCurrentText("NEPAL");
    show(10, 0, "Option3");
    EXPECT_EQ(listed(), QStringList{""});

    // The filters change nothing until the next Show.
    list("Cmb_Country")->setCurrentText("INDIA");
    EXPECT_EQ(listed(), QStringList{""});
}

TEST_F(PartyListTest, ExportsTheDetailGridAsATabSeparatedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("parties.xls");
    show(0, 0);

    // A path of blanks counts as a cancelled dialog: the export ends without a message.
    files.saveAnswer = "   ";
    QTest::mouseClick(child<QPushButton>(form.get(), "Cmd_ExpXls"), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(files.titles.value(0), "SELECT PATH TO SAVE SPREADSHEET");
    EXPECT_EQ(files.filters.value(0), "EXCEL SHEET (*.xls)|*.xls");

    files.saveAnswer = path;
    QTest::mouseClick(child<QPushButton>(form.get(), "Cmd_ExpXls"), Qt::LeftButton);
    EXPECT_EQ(messages.last(), "Successfully Export to " + path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);  // captions, two parties, the blank row
    EXPECT_TRUE(lines[0].startsWith("\"\"\t\"CODE\"\t\"PARTY TYPE\"\t\"PARTY NAME\"")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("\"\"\t\"1\"\t\"AGENT\"\t\"SEA AGENT\"")) << lines[1].toStdString();
    // Twelve quoted empty cells: column 0 is exported too, and the blank row is not left out.
    EXPECT_EQ(lines[3], QStringList(12, "\"\"").join("\t"));
}
