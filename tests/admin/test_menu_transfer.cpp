/*
 * Drives the menu transfer form through its buttons, exporting the program's menu catalogue into
 * an SQLite file and importing such a file back, then checks messages, labels, rows and file
 * bytes. MenuFile builds and reads those files over connections of its own, apart from the
 * program's database. MenuTransferTest fills the catalogue and opens the form, and its run()
 * queues the file and the answer around the clicks of one transfer. A test calls open() before
 * run(), since run() works on the form kept there. Success, refusal, a failed write and the answer
 * No are covered, with what must stay unchanged afterwards.
 */
#include "admin/frm_ExpImpMenuDetails.h"
#include "admin/menu_catalogue_rows.h"
#include "admin_fixture.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QUuid>

namespace {

// A menu file as the administrator keeps it: an existing desk-top database
// file with the catalogue table.
class MenuFile {
public:
    // `makeTable` false: the file is one made otherwise.
    explicit MenuFile(const QString &path, const QString &extraColumnDefinition = {}, bool makeTable = true)
        : m_path(path)
    {
        // An extra definition goes inside the brackets after the last column, so it has to bring
        // its own leading comma. Without the table the constructor only keeps the path and touches
        // no file.
        if (makeTable)
            exec("CREATE TABLE M_TBL_MENUDETAILS (Menu_Id INTEGER, Group_Id INTEGER, Group_Name VARCHAR(100), "
                 "Menu_Name VARCHAR(100), Menu_Caption VARCHAR(200)" +
                 extraColumnDefinition + ")");
    }
    void exec(const QString &statement, const QVariantList &values = {}) const { execIn(m_path, statement, values); }
    // Runs one statement in the database file at `path`, making the file when there is none.
    static void execIn(const QString &path, const QString &statement, const QVariantList &values = {})
    {
        // Qt drops an existing connection when its name is added again, so each call makes a fresh
        // name and cannot disturb the program's own connection.
        const QString name = "menu_file_" + QUuid::createUuid().toString(QUuid::Id128);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            query.prepare(statement);
            for (const QVariant &v : values)
                query.addBindValue(v);
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
            db.close();
        }
        // The inner block has ended, so the database and query objects are gone. Qt warns and
        // breaks open queries when a connection is removed while something still uses it.
        QSqlDatabase::removeDatabase(name);
    }
    // Reads the whole table back as text, sorted by Menu_Id and Group_Id, so that a test can
    // compare lists whatever order the rows were written in. A NULL becomes an empty text.
    QList<QStringList> rows() const
    {
        QList<QStringList> all;
        const QString name = "menu_file_" + QUuid::createUuid().toString(QUuid::Id128);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(m_path);
            db.open();
            QSqlQuery query("SELECT Menu_Id, Group_Id, Group_Name, Menu_Name, Menu_Caption FROM M_TBL_MENUDETAILS "
                            "ORDER BY Menu_Id, Group_Id",
                            db);
            while (query.next())
                all << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                   query.value(3).toString(), query.value(4).toString()};
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return all;
    }

private:
    QString m_path;
};

class MenuTransferTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // ASSERT rather than EXPECT: a fatal failure in SetUp keeps the test body from running on
        // a catalogue that was not filled.
        ASSERT_TRUE(fillEmptyMenuCatalogue(t.db()).ok);
    }

    frm_ExpImpMenuDetails *open()
    {
        form = std::make_unique<frm_ExpImpMenuDetails>(context);
        form->show();
        return form.get();
    }

    // Plays one whole transfer: choose the file, pick the direction, proceed. Option1 is export
    // and Option2 import. File, direction and answer are set anew on each call, so a test can run
    // several transfers on one open form.
    void run(const QString &path, bool exportIt, MsgAnswer answer = MsgAnswer::Yes)
    {
        files.openAnswer = path;
        child<QPushButton>(form.get(), "Cmd_Browse")->click();
        child<QRadioButton>(form.get(), exportIt ? "Option1" : "Option2")->click();
        // Assigning instead of appending drops an answer that an earlier, refused run may have
        // left unused.
        messages.answers = {answer};
        child<QPushButton>(form.get(), "Cmd_Proceed")->click();
    }

    qint64 catalogueSize() { return count("SELECT COUNT(*) FROM M_TBL_MENUDETAILS"); }
    QString filePath(const char *name) { return folder.filePath(name); }

    std::unique_ptr<frm_ExpImpMenuDetails> form;
};

} // namespace

TEST_F(MenuTransferTest, ChoosingAFileAndSwitchingTheOption)
{
    open();
    QPushButton *proceed = child<QPushButton>(form.get(), "Cmd_Proceed");
    EXPECT_FALSE(proceed->isEnabled());
    EXPECT_EQ(proceed->text(), "&Proceed Export Menu");
    child<QPushButton>(form.get(), "Cmd_Browse")->click();  // cancelled
    EXPECT_FALSE(proceed->isEnabled());
    EXPECT_EQ(files.titles.last(), "SELECT FILE FOR EXPORT/IMPORT");
    EXPECT_EQ(files.filters.last(), "SELECT FILES (*.dat)|*.dat");

    // Outer blanks are dropped and one is put in front for the label: the two leading blanks and
    // the trailing one become a single leading blank.
    files.openAnswer = "  /tmp/menu.dat ";
    child<QPushButton>(form.get(), "Cmd_Browse")->click();
    EXPECT_EQ(child<QLabel>(form.get(), "lbl_FilePath")->text(), " /tmp/menu.dat");
    EXPECT_TRUE(proceed->isEnabled());
    child<QRadioButton>(form.get(), "Option2")->click();
    EXPECT_EQ(proceed->text(), "&Proceed Import Menu");
    EXPECT_TRUE(proceed->isEnabled());
}

// The dialog opens wide enough for its title and a file's path, not as the
// sliver its buttons alone would make.
TEST_F(MenuTransferTest, OpensWideEnoughForItsTitleAndAPath)
{
    open();
    const QFontMetrics metrics = form->fontMetrics();
    EXPECT_GT(form->width(), metrics.horizontalAdvance(form->windowTitle()) + 100);
    const QString path = "/home/office/Documents/menu catalogue/menu.dat";
    EXPECT_GE(child<QLabel>(form.get(), "lbl_FilePath")->width(), metrics.horizontalAdvance(" " + path));
}

TEST_F(MenuTransferTest, ExportReplacesTheFilesEntriesAndImportBringsNewOnesToTheLogins)
{
    const QString path = filePath("menu.dat");
    MenuFile file(path);
    // A leftover row. If the export merely added its entries, the file would hold one row more
    // than the catalogue, and the size check below would fail.
    file.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (900, 9, 'OLD', 'mnu_Old', 'OLD ENTRY')");
    open();
    run(path, true);
    EXPECT_EQ(messages.last(), "EXPORT SUCCESSFULLY DONE...");
    EXPECT_EQ(messages.shown[messages.shown.size() - 2].text, "Want to proceed preparing Data(Y/N)?");
    const QList<QStringList> exported = file.rows();
    EXPECT_EQ(exported.size(), catalogueSize());
    EXPECT_EQ(exported.first(), QStringList({"1", "1", "MASTER", "mnu_Master", "MASTER"}));
    EXPECT_EQ(child<QLabel>(form.get(), "lbl_FilePath")->text(), "") << "the form is reset";

    // In the file: a changed caption, and an entry new to the catalogue.
    file.exec("UPDATE M_TBL_MENUDETAILS SET Menu_Caption = 'SMTP MAIL SERVER' WHERE Menu_Name = 'mnu_SmtpServer'");
    file.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (500, 1, 'MASTER', 'mnu_New', 'NEW ENTRY')");
    const qint64 smtpId = t.scalar("SELECT MENU_ID FROM M_TBL_MENUDETAILS WHERE Menu_Name = 'mnu_SmtpServer'").toLongLong();
    // Login 5 starts with a single rights row, an N for the entry whose caption the import
    // changes. That makes it a login with rights rows, and lets the test see that the N survives.
    t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) VALUES (5, ?, 'N')", {smtpId});
    const qint64 before = catalogueSize();

    run(path, false);
    EXPECT_EQ(messages.last(), "IMPORT SUCCESSFULLY DONE...");
    // Of the two edits in the file only the new entry adds a row; the changed caption is an update
    // in place, so the size grows by 1 and not by 2.
    EXPECT_EQ(catalogueSize(), before + 1);
    EXPECT_EQ(t.scalar("SELECT MENU_CAPTION FROM M_TBL_MENUDETAILS WHERE Menu_Name = 'mnu_SmtpServer'").toString(),
              "SMTP MAIL SERVER");
    // One rights row for each entry of the grown catalogue: login 5 had 1, and the import filled
    // in all the others, not just the one for entry 500.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5"), before + 1);
    EXPECT_EQ(t.scalar("SELECT SHOW_MENU FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5 AND MENU_ID = 500").toString(), "Y");
    EXPECT_EQ(t.scalar("SELECT MENU_DISP FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5 AND MENU_ID = 500").toString(),
              ".Enabled=TRUE");
    EXPECT_EQ(t.scalar("SELECT SHOW_MENU FROM M_TBL_MENUSHOW WHERE MENU_ID = ?", {smtpId}).toString(), "N")
        << "an existing N stays";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID <> 5"), 0)
        << "a login without rights rows gets none";
}

TEST_F(MenuTransferTest, MalformedFilesChangeNothing)
{
    // This row makes login 5 a login that a successful import would give more rows, so the count
    // of 1 at the end shows that none of the files got that far.
    t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) VALUES (5, 1, 'Y')");
    const qint64 catalogue = catalogueSize();
    open();

    const QString text = filePath("notes.dat");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a menu file at all, just some words typed into a text file\n");
    }
    run(text, false);
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
    EXPECT_FALSE(messages.last().isEmpty());
    EXPECT_NE(messages.last(), "IMPORT SUCCESSFULLY DONE...");
    EXPECT_EQ(child<QLabel>(form.get(), "lbl_FilePath")->text(), " " + text) << "the file stays chosen";

    // SQLite by default creates a missing file on opening, so the import has to prevent that and
    // name the file in its message instead.
    run(filePath("missing.dat"), false);
    EXPECT_TRUE(messages.last().contains("missing.dat")) << messages.last().toStdString();
    EXPECT_FALSE(QFile::exists(filePath("missing.dat"))) << "opening never creates a file";

    const QString bad = filePath("bad.dat");
    MenuFile badFile(bad);
    badFile.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (700, 1, 'MASTER', 'mnu_A', 'A')");
    // SQLite keeps the text 'x7' even in an INTEGER column, since it does not read as a number.
    // The sound row 700 comes first, so an import that wrote rows as it went would have to take
    // that one back.
    badFile.exec("INSERT INTO M_TBL_MENUDETAILS VALUES ('x7', 1, 'MASTER', 'mnu_B', 'B')");
    run(bad, false);
    EXPECT_TRUE(messages.last().startsWith("IMPDATA : ")) << messages.last().toStdString();

    // SQLite keeps any length in the file; the catalogue's columns do not.
    const QString tooLong = filePath("long.dat");
    MenuFile longFile(tooLong);
    longFile.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (700, 1, 'MASTER', 'mnu_A', 'A')");
    // At 201 characters the caption is one over the limit of 200. The message must name row 701
    // and not the sound row 700 before it.
    longFile.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (701, 1, 'MASTER', 'mnu_B', ?)", {QString(201, 'C')});
    run(tooLong, false);
    EXPECT_EQ(messages.last(),
              "IMPDATA : The file's row with Menu_Id '701': MENU CAPTION CANNOT BE LONGER THAN 200 CHARACTERS ....");

    // Two rows of one entry: the import would keep one of them unsaid.
    const QString twice = filePath("twice.dat");
    MenuFile twiceFile(twice);
    twiceFile.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (700, 1, 'MASTER', 'mnu_A', 'A')");
    twiceFile.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (701, 1, 'MASTER', 'mnu_B', 'B')");
    // Menu_Id 700 and Group_Id 1 again, as in the first row: the pair decides what counts as one
    // entry, although name and caption differ. The row between them shows that the two need not be
    // neighbours, and the message gives ' C ' without its blanks.
    twiceFile.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (700, 1, 'MASTER', 'mnu_C', ' C ')");
    run(twice, false);
    EXPECT_EQ(messages.last(), "IMPDATA : The file holds two rows of the entry with Menu_Id '700' and Group_Id '1' "
                               "(\"A\" and \"C\"); nothing was imported. Keep one of them in the file.");

    const QString empty = filePath("empty.dat");
    MenuFile emptyFile(empty);
    run(empty, false);
    EXPECT_EQ(messages.last(), "NO RECORDS AVAILABLE FOR IMPORT ....");
    EXPECT_EQ(messages.shown.last().title, "");

    EXPECT_EQ(catalogueSize(), catalogue);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW"), 1);
}

TEST_F(MenuTransferTest, AFailedExportLeavesTheFileAsItWas)
{
    const QString path = filePath("menu.dat");
    // The file refuses one of the captions part-way through the export.
    MenuFile file(path, ", CHECK (Menu_Caption <> 'SMTP SERVER')");
    // This row passes the CHECK and stands for the contents that a failed export must leave whole.
    file.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (900, 9, 'OLD', 'mnu_Old', 'OLD ENTRY')");
    open();
    run(path, true);
    EXPECT_TRUE(messages.last().startsWith("EXPDATA : ")) << messages.last().toStdString();
    EXPECT_EQ(file.rows(), QList<QStringList>({{"900", "9", "OLD", "mnu_Old", "OLD ENTRY"}}));
    // Hidden files are listed too, as a temporary copy may have a name that begins with a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(".tmp").size(), 0)
        << "no temporary copy is left behind";
}

TEST_F(MenuTransferTest, ExportOfAnEmptyCatalogueEmptiesTheFile)
{
    t.exec("DELETE FROM M_TBL_MENUDETAILS");
    const QString path = filePath("menu.dat");
    MenuFile file(path);
    file.exec("INSERT INTO M_TBL_MENUDETAILS VALUES (900, 9, 'OLD', 'mnu_Old', 'OLD ENTRY')");
    open();
    run(path, true);
    // The message reads like a refusal, yet the export has taken effect: the file now mirrors the
    // empty catalogue and the old row is gone.
    EXPECT_EQ(messages.last(), "NO RECORDS AVAILABLE FOR EXPORTING ....");
    EXPECT_TRUE(file.rows().isEmpty());
}

TEST_F(MenuTransferTest, AnsweringNoKeepsTheFileChosen)
{
    const QString path = filePath("menu.dat");
    MenuFile file(path);
    open();
    // The file's table starts empty while the catalogue is filled, so any row found in it
    // afterwards would mean that the export ran in spite of the No.
    run(path, true, MsgAnswer::No);
    EXPECT_EQ(child<QLabel>(form.get(), "lbl_Msg")->text(), "");
    EXPECT_EQ(child<QLabel>(form.get(), "lbl_FilePath")->text(), " " + path);
    EXPECT_TRUE(file.rows().isEmpty());
}

// A file that is no catalogue is told so in the program's words, never in the
// engine's, by the export and the import alike; neither changes anything.
TEST_F(MenuTransferTest, AFileThatIsNoCatalogueIsToldSo)
{
    const QString text = filePath("notes.dat");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a menu file at all, just some words typed into a text file\n");
    }
    const QString blank = filePath("blank.dat");
    // The temporary QFile makes the file and closes it again at the end of the statement.
    QFile(blank).open(QIODevice::WriteOnly);  // no byte: SQLite takes it for an empty database
    const QString other = filePath("other.dat");
    MenuFile::execIn(other, "CREATE TABLE ADDRESSES (NAME TEXT)");
    const QString narrow = filePath("narrow.dat");
    // The table's name matches apart from case, so the refusal is for the columns: Group_Name and
    // Menu_Caption are missing, and the message lists both.
    MenuFile::execIn(narrow, "CREATE TABLE m_tbl_menudetails (MENU_ID INTEGER, GROUP_ID INTEGER, Menu_Name TEXT)");
    struct Case {
        QString path;
        const char *message;
    };
    const QList<Case> cases = {
        {text, "The file 'notes.dat' is not a menu catalogue: it is not a database file of the kind the catalogue "
               "is kept in (SQLite)."},
        {blank, "The file 'blank.dat' is not a menu catalogue: it holds no table M_TBL_MENUDETAILS."},
        {other, "The file 'other.dat' is not a menu catalogue: it holds no table M_TBL_MENUDETAILS."},
        {narrow, "The file 'narrow.dat' is not a menu catalogue: its table M_TBL_MENUDETAILS has no column "
                 "Group_Name, Menu_Caption."}};
    const qint64 catalogue = catalogueSize();
    open();
    for (const Case &c : cases) {
        for (const bool exportIt : {true, false}) {
            SCOPED_TRACE((c.path + (exportIt ? " export" : " import")).toStdString());
            QFile before(c.path);
            ASSERT_TRUE(before.open(QIODevice::ReadOnly));
            // Bytes are compared rather than rows, since three of the files have no catalogue
            // table to read and a rewritten file could still hold the same rows.
            const QByteArray bytes = before.readAll();
            before.close();
            run(c.path, exportIt);
            EXPECT_EQ(messages.last(), c.message);
            EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
            EXPECT_EQ(child<QLabel>(form.get(), "lbl_FilePath")->text(), " " + c.path) << "the file stays chosen";
            QFile after(c.path);
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), bytes);
        }
    }
    EXPECT_EQ(catalogueSize(), catalogue);

    // Names are matched without regard to case: such a file is a catalogue.
    const QString lower = filePath("lower.dat");
    MenuFile::execIn(lower, "CREATE TABLE m_tbl_menudetails (menu_id INTEGER, group_id INTEGER, group_name TEXT, "
                            "menu_name TEXT, menu_caption TEXT)");
    run(lower, true);
    EXPECT_EQ(messages.last(), "EXPORT SUCCESSFULLY DONE...");
    // The table is already there under its lower-case name, so makeTable is false; creating it
    // again would fail.
    EXPECT_EQ(MenuFile(lower, {}, false).rows().size(), catalogue);
}
