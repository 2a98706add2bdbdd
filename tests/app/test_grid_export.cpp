/*
 * Checks what a grid's export leaves on disk and tells the user. Tests fill a grid, export it into
 * a temporary folder and compare the file's bytes, so quoting, line ends and character encoding
 * are all pinned exactly. Exp_Xls takes its path from the scripted file answer, which has to be
 * set before the call; Export_Grid is handed its path, and writeGridFile takes plain rows with its
 * own separator and quote. Failure cases also check that the message names the target and that an
 * earlier file survives.
 */
#include "app/grid_export.h"
#include "app/vb_grid.h"
#include "support/file_size_limit.h"
#include "support/scripted_messages.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// GoogleTest builds a new fixture for each test, so the folder, grid, scripted answers and
// recorded messages start fresh and no file is left over from another test.
class ExportGrid : public ::testing::Test {
protected:
    // A list grid as the forms fill it: captions in row 0, the narrow fixed
    // column 0 left empty.
    void fill(const QList<QStringList> &rows)
    {
        // Dropping to no rows first keeps cells of an earlier fill out of the next one, as some
        // tests fill the grid twice.
        grid.setRowCount(0);
        grid.setRowCount(int(rows.size()));
        // The first row sets the width, so no later row may be longer; an empty list is caught
        // here because first() needs an element.
        grid.setColumnCount(rows.isEmpty() ? 0 : int(rows.first().size()));
        // A null string sets nothing, while "" sets an empty text: QString() is how a test asks
        // for a cell that was never filled.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isNull())
                    grid.setTextMatrix(r, c, rows[r][c]);
    }
    QByteArray fileBytes(const QString &path) const
    {
        // The marker keeps a file that can't be opened apart from one that is there but empty.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    VbGrid grid;
    ScriptedMessages messages;
    ScriptedFiles files;
};

TEST_F(ExportGrid, WritesQuotedTabSeparatedLines)
{
    fill({{QString(), "NAME", "AMOUNT"},
          {QString(), "Caf\u00e9 \u20ac", "1,250.00"},
          {QString(), QString(), QString()}});  // a blank last row, cells without items
    files.saveAnswer = path("list.xls");
    Exp_Xls(nullptr, &grid, files, messages);

    // The text goes out as single Windows-1252 bytes, é as E9 and € as 80, not as UTF-8. Cells
    // never filled still give "", so each line has the same number of fields.
    EXPECT_EQ(fileBytes(path("list.xls")), QByteArray("\"\"\t\"NAME\"\t\"AMOUNT\"\r\n"
                                                      "\"\"\t\"Caf\xe9 \x80\"\t\"1,250.00\"\r\n"
                                                      "\"\"\t\"\"\t\"\"\r\n"));
    EXPECT_EQ(files.titles, QStringList{"SELECT PATH TO SAVE SPREADSHEET"});
    EXPECT_EQ(files.filters, QStringList{"EXCEL SHEET (*.xls)|*.xls"});
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Successfully Export to " + path("list.xls"));
    EXPECT_EQ(messages.shown[0].title, kMakerTitle);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
}

TEST_F(ExportGrid, HeaderOnlyGridGivesOneLine)
{
    fill({{"", "CODE", "NAME"}});
    Export_Grid(nullptr, &grid, path("head.xls"), messages);
    EXPECT_EQ(fileBytes(path("head.xls")), QByteArray("\"\"\t\"CODE\"\t\"NAME\"\r\n"));
}

TEST_F(ExportGrid, QuotesInsideACellAreDoubled)
{
    // Written as they stood, a spreadsheet would split or merge the cell.
    fill({{"", "REMARK"}, {"", "12\" pizza \"large\""}});
    Export_Grid(nullptr, &grid, path("q.xls"), messages);
    // The cell 12" pizza "large" ends in three quotes: two for its own last quote, doubled, and
    // one that closes the field.
    EXPECT_EQ(fileBytes(path("q.xls")), QByteArray("\"\"\t\"REMARK\"\r\n\"\"\t\"12\"\" pizza \"\"large\"\"\"\r\n"));
}

TEST_F(ExportGrid, EveryRowOfALongListIsWritten)
{
    grid.setLayout({"", "NO", "NAME"}, {}, 0);
    std::vector<VbGridModel::Row> rows;
    for (int i = 1; i <= 2500; ++i)
        rows.emplace_back(QStringList{"", QString::number(i), "NAME " + QString::number(i)});
    grid.appendRows(std::move(rows));
    grid.addRow();
    Export_Grid(nullptr, &grid, path("long.xls"), messages);

    // Splitting at \n leaves the \r on each line, and the last line end yields one more, empty
    // piece: 1 + 2500 + 1 lines make 2503 pieces. Captions take piece 0, so row i is piece i.
    const QList<QByteArray> lines = fileBytes(path("long.xls")).split('\n');
    ASSERT_EQ(lines.size(), 2503); // captions, 2500 rows, the blank row, nothing after the last line end
    EXPECT_EQ(lines[0], "\"\"\t\"NO\"\t\"NAME\"\r");
    for (int i : {1, 999, 1000, 1001, 2000, 2500})
        EXPECT_EQ(lines[i], "\"\"\t\"" + QByteArray::number(i) + "\"\t\"NAME " + QByteArray::number(i) + "\"\r") << i;
    EXPECT_EQ(lines[2501], "\"\"\t\"\"\t\"\"\r");
    EXPECT_EQ(lines[2502], "");
}

TEST_F(ExportGrid, OtherSeparatorAndQuote)
{
    EXPECT_TRUE(writeGridFile({{"a'b", "c"}, {"d", ""}}, path("o.csv"), ";", "'"));
    EXPECT_EQ(fileBytes(path("o.csv")), QByteArray("'a''b';'c'\r\n'd';''\r\n"));
}

TEST_F(ExportGrid, ExportingAgainReplacesTheFile)
{
    fill({{"", "NAME"}, {"", "a much longer first export"}});
    // The second export is shorter than the first, so bytes left from the old file would show
    // after its only line.
    files.saveAnswer = path("twice.xls");
    Exp_Xls(nullptr, &grid, files, messages);
    fill({{"", "NAME"}});
    Exp_Xls(nullptr, &grid, files, messages);
    EXPECT_EQ(fileBytes(path("twice.xls")), QByteArray("\"\"\t\"NAME\"\r\n"));
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST_F(ExportGrid, UnwritablePathIsReported)
{
    fill({{"", "NAME"}});
    // Neither folder exists, so the file can't be created there.
    const QString target = path("missing/folder/list.xls");
    files.saveAnswer = target;
    Exp_Xls(nullptr, &grid, files, messages);

    EXPECT_FALSE(QFile::exists(target));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.last().contains(target)) << messages.last().toStdString();
    EXPECT_FALSE(messages.last().startsWith("Successfully")) << messages.last().toStdString();
    EXPECT_EQ(messages.shown[0].title, kMakerTitle);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
}

// A disk that fills up part-way: the export says so, and leaves the file before it.
TEST_F(ExportGrid, AnExportCutShortIsReportedAndLeavesTheFileBeforeIt)
{
    const QString target = path("list.xls");
    fill({{"", "NAME"}});
    files.saveAnswer = target;
    Exp_Xls(nullptr, &grid, files, messages);
    const QByteArray before = fileBytes(target);

    QList<QStringList> rows{{"", "NAME"}};
    // Each row takes 31 bytes with its quotes, tab and line end, about 6200 in all, well past the
    // 1024 allowed below.
    for (int i = 0; i < 200; ++i)
        rows << QStringList{"", "a guest of the long list"};
    fill(rows);
    {
        const FileSizeLimit full(1024);
        Exp_Xls(nullptr, &grid, files, messages);
    }
    EXPECT_EQ(messages.last(), "Could not export to " + target + "\r\nNot all of it could be written: the disk may be full");
    EXPECT_EQ(fileBytes(target), before);
    // Hidden files are listed too, so a partly written temporary file left behind would fail here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.xls"});
}

// A list carries the customers' names and amounts: readable by its owner
// only, one an earlier version left readable by everyone included.
TEST_F(ExportGrid, AnExportIsReadableByItsOwnerOnly)
{
    // With this mask an ordinary new file would come out as 0644, so 0600 has to come from the
    // export itself.
    const mode_t previous = ::umask(022);
    const auto modeOf = [](const QString &file) {
        struct stat info {};
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    fill({{"", "NAME"}});
    files.saveAnswer = path("list.xls");
    Exp_Xls(nullptr, &grid, files, messages);
    EXPECT_EQ(modeOf(path("list.xls")), 0600);
    // Widens the file to 0604, so the second export has to narrow an existing file's rights, not
    // just create a new one with the right ones.
    ASSERT_TRUE(QFile::setPermissions(path("list.xls"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    Exp_Xls(nullptr, &grid, files, messages);
    EXPECT_EQ(modeOf(path("list.xls")), 0600);
    EXPECT_EQ(messages.last(), "Successfully Export to " + path("list.xls"));
    ::umask(previous);
}

TEST_F(ExportGrid, ANameTypedWithoutExtensionGetsTheSpreadsheetOne)
{
    fill({{"", "NAME"}});
    ASSERT_TRUE(QDir(dir.path()).mkdir("month.end"));
    struct Case {
        const char *typed;
        const char *written;
    };
    // The dot in the folder month.end must not count as an extension: only the last part of the
    // path decides, and list.txt keeps its own.
    const Case cases[] = {{"list", "list.xls"}, {"list.txt", "list.txt"}, {"month.end/list", "month.end/list.xls"}};
    for (const Case &c : cases) {
        files.saveAnswer = path(c.typed);
        Exp_Xls(nullptr, &grid, files, messages);
        EXPECT_TRUE(QFile::exists(path(c.written))) << c.typed;
        EXPECT_EQ(messages.last(), "Successfully Export to " + path(c.written));
    }
}

TEST_F(ExportGrid, EmptyOrBlankNameExportsNothing)
{
    fill({{"", "NAME"}});
    for (const QString &answer : {QString(), QString("   ")}) {
        files.saveAnswer = answer;
        Exp_Xls(nullptr, &grid, files, messages);
    }
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
