#include "admin/frm_Counter.h"
#include "admin/frm_DocCode_Masters.h"
#include "app/bound_grid_form.h"
#include "app/money.h"
#include "db/schema.h"
#include "masters/lookup_master_form.h"
#include "masters/lookup_masters.h"
#include "masters_fixture.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <functional>

// What a master's grid cell may hold, on every engine: a value is refused in
// the program's words, naming the row and the column as shown, before
// anything is sent, or stored exactly as typed; Esc and every close of the
// form treat a typed row alike; the questions name the row, and the row told
// of is the one highlighted while the box is up.
namespace {

// Scripted boxes that also note, as each shows, which row of the grid is
// highlighted and which has the cursor.
class GridMessages : public ScriptedMessages {
public:
    MsgAnswer present(QWidget *parent, MsgIcon icon, const QString &title, const QString &text,
                      MsgButtons buttons) override
    {
        if (grid) {
            QList<int> rows;
            for (const QModelIndex &picked : grid->selectionModel()->selectedIndexes())
                rows << picked.row();
            highlighted << rows;
            cursor << grid->currentIndex().row();
        }
        return ScriptedMessages::present(parent, icon, title, text, buttons);
    }
    void clear()
    {
        shown.clear();
        highlighted.clear();
        cursor.clear();
    }
    QTableView *grid = nullptr;
    QList<QList<int>> highlighted;  // per box shown
    QList<int> cursor;
};

// One kind of column and the values a user may paste into it.
struct CellCase {
    QString typed;
    QString refusal;  // without the row's name; empty: written
    QString stored;   // as read back ("NULL" for none); unchanged when refused
};
struct ColumnCases {
    const char *kind;
    const char *form;
    QString table;
    QString seed;          // the two rows the table starts with
    QString rowField, rowValue;  // the row pasted into, by a cell of it
    QString field;         // the cell pasted into
    QString readBack;      // the statement that reads the cell back, whatever its row's key became
    bool figure = false;   // read back as an amount: compared with two decimals
    QList<CellCase> cases;
};

void PrintTo(const ColumnCases &cases, std::ostream *out) { *out << cases.kind; }

const QString kNbsp = QString(QChar(0x00A0));

const QList<ColumnCases> &columnCases()
{
    static const QList<ColumnCases> kinds = {
        {"code",
         "frm_LeadType",
         "M_TBL_LEADTYPE",
         "INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'WALK IN'), (2, 'WEB')",
         "LEAD_TYPE",
         "WALK IN",
         "LEADTYPE_CODE",
         "SELECT LEADTYPE_CODE FROM M_TBL_LEADTYPE WHERE LEAD_TYPE = 'WALK IN'",
         false,
         {
             {" ", "CODE CANNOT BE BLANK ....", "1"},
             {"   ", "CODE CANNOT BE BLANK ....", "1"},
             {kNbsp, "CODE CANNOT BE BLANK ....", "1"},
             {"", "CODE CANNOT BE BLANK ....", "1"},
             {"\t", "CODE HOLDS A TAB, WHICH CANNOT BE STORED ....", "1"},
             {"7\n", "CODE HOLDS A LINE BREAK, WHICH CANNOT BE STORED ....", "1"},
             {"2", "A ROW WITH THIS CODE IS STORED ALREADY, PERHAPS JUST NOW BY ANOTHER WORKSTATION: THE ROW MARKED * "
                   "WAS NOT WRITTEN. GIVE IT ANOTHER CODE ....",
              "1"},
             {"99999999999999999999", "CODE IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 9223372036854775807 ....",
              "1"},
             {"1x", "CODE : '1x' IS NOT A WHOLE NUMBER ....", "1"},
             {" 7 ", "", "7"},
             {"9223372036854775807", "", "9223372036854775807"},
         }},
        {"number",
         "frm_DocCode_Masters",
         "MST_DOCUMENTCODES",
         "INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_DESCRIPTION, DOC_HEADER) VALUES (1, 'AAAA01', 'A', 'A'), "
         "(5, 'ZZZZ09', 'Z', 'Z')",
         "DOC_CODE",
         "AAAA01",
         "SLNO",
         "SELECT SLNO FROM MST_DOCUMENTCODES WHERE DOC_CODE = 'AAAA01'",
         false,
         {
             {" ", "SL NO HOLDS ONLY BLANKS: TYPE A FIGURE, OR LEAVE IT EMPTY ....", "1"},
             {kNbsp, "SL NO HOLDS ONLY BLANKS: TYPE A FIGURE, OR LEAVE IT EMPTY ....", "1"},
             {"\t", "SL NO HOLDS A TAB, WHICH CANNOT BE STORED ....", "1"},
             {"\r\n", "SL NO HOLDS A LINE BREAK, WHICH CANNOT BE STORED ....", "1"},
             {"2147483648", "SL NO IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ....", "1"},
             {"-2147483649", "SL NO IS TOO SMALL, THE SMALLEST FIGURE ALLOWED IS -2147483648 ....", "1"},
             {"1.5", "SL NO : '1.5' IS NOT A WHOLE NUMBER ....", "1"},
             {"", "", "NULL"},
             {" 12" + kNbsp, "", "12"},
         }},
        {"percentage",
         "frm_TaxMaintenance",
         "M_TBL_TAX",
         "INSERT INTO M_TBL_TAX (TAX_CODE, TAX_NAME, TAX_PER) VALUES (1, 'GST', 0), (9, 'VAT', 4)",
         "TAX_CODE",
         "1",
         "TAX_PER",
         "SELECT TAX_PER FROM M_TBL_TAX WHERE TAX_CODE = 1",
         true,
         {
             {"3.14159265358979323846", "TAX PER (%) CANNOT HAVE MORE THAN 2 DECIMAL PLACES ....", "0.00"},
             {"0.005", "TAX PER (%) CANNOT HAVE MORE THAN 2 DECIMAL PLACES ....", "0.00"},
             {"-0.005", "TAX PER (%) CANNOT HAVE MORE THAN 2 DECIMAL PLACES ....", "0.00"},
             {"18.0001", "TAX PER (%) CANNOT HAVE MORE THAN 2 DECIMAL PLACES ....", "0.00"},
             {" ", "TAX PER (%) HOLDS ONLY BLANKS: TYPE A FIGURE, OR LEAVE IT EMPTY ....", "0.00"},
             {kNbsp, "TAX PER (%) HOLDS ONLY BLANKS: TYPE A FIGURE, OR LEAVE IT EMPTY ....", "0.00"},
             {"\t", "TAX PER (%) HOLDS A TAB, WHICH CANNOT BE STORED ....", "0.00"},
             {"5\n", "TAX PER (%) HOLDS A LINE BREAK, WHICH CANNOT BE STORED ....", "0.00"},
             {"-99999999999999999", "TAX PER (%) IS TOO SMALL, THE SMALLEST FIGURE ALLOWED IS -9999999999999.99 ....",
              "0.00"},
             {"1e3", "TAX PER (%) : '1e3' IS NOT A NUMBER ....", "0.00"},
             {"12.50", "", "12.50"},
             {"12.500", "", "12.50"},
             {" 5 ", "", "5.00"},
             {"9999999999999.99", "", "9999999999999.99"},
         }},
        {"text",
         "frm_LeadType",
         "M_TBL_LEADTYPE",
         "INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'WALK IN'), (2, 'WEB')",
         "LEADTYPE_CODE",
         "1",
         "LEAD_TYPE",
         "SELECT LEAD_TYPE FROM M_TBL_LEADTYPE WHERE LEADTYPE_CODE = 1",
         false,
         {
             {"FAMILY\tTRIP", "LEAD TYPE HOLDS A TAB, WHICH CANNOT BE STORED ....", "WALK IN"},
             {"FAMILY\nTRIP", "LEAD TYPE HOLDS A LINE BREAK, WHICH CANNOT BE STORED ....", "WALK IN"},
             {QChar(0xFEFF) + QString("TRIP"), "LEAD TYPE HOLDS AN INVISIBLE MARK (U+FEFF), WHICH CANNOT BE STORED ....",
              "WALK IN"},
             {"  FAMILY TRIP ", "", "  FAMILY TRIP "},
             {kNbsp + "TRIP" + kNbsp, "", kNbsp + "TRIP" + kNbsp},
             {"", "", ""},
         }},
        {"required",
         "frm_DocCode_Masters",
         "MST_DOCUMENTCODES",
         "INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_DESCRIPTION, DOC_HEADER) VALUES (1, 'AAAA01', 'A', 'A'), "
         "(5, 'ZZZZ09', 'Z', 'Z')",
         "SLNO",
         "1",
         "DOC_CODE",
         "SELECT DOC_CODE FROM MST_DOCUMENTCODES WHERE SLNO = 1",
         false,
         {
             {"", "DOC CODE CANNOT BE BLANK ....", "AAAA01"},
             {"  ", "DOC CODE CANNOT BE BLANK ....", "AAAA01"},
             {kNbsp, "DOC CODE CANNOT BE BLANK ....", "AAAA01"},
             {"\t", "DOC CODE HOLDS A TAB, WHICH CANNOT BE STORED ....", "AAAA01"},
             {" BBBB01 ", "", " BBBB01 "},
         }},
    };
    return kinds;
}

class GridCells : public MastersFixture {
protected:
    GridCells() { context.messages = &boxes; }

    std::unique_ptr<BoundGridForm> open(const QString &formName)
    {
        std::unique_ptr<BoundGridForm> form;
        if (formName == "frm_DocCode_Masters")
            form = std::make_unique<frm_DocCode_Masters>(context);
        else if (formName == "frm_Counter")
            form = std::make_unique<frm_Counter>(context);
        else
            form.reset(makeLookupMasterForm(context, *lookupMaster(formName)));
        showActive(form.get());
        boxes.grid = form->grid();
        return form;
    }
    static int column(BoundGridForm *form, const QString &field) { return form->model()->record().indexOf(field); }
    static void click(BoundGridForm *form, const char *button) { form->findChild<QToolButton *>(button)->click(); }
    static QLineEdit *editorOf(BoundGridForm *form)
    {
        return qobject_cast<QLineEdit *>(form->grid()->indexWidget(form->grid()->currentIndex()));
    }
    // Pastes over a cell's text, as the user does past the cell's key filter.
    static void pasteInto(BoundGridForm *form, int row, const QString &field, const QString &text)
    {
        QTableView *grid = form->grid();
        grid->setFocus();
        grid->setCurrentIndex(form->model()->index(row, column(form, field)));
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit *editor = editorOf(form);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(text);
        ASSERT_EQ(editor->text(), text) << "the editor did not take the paste as it stands";
    }
    // Types into a cell key by key, as the user does.
    static void typeInto(BoundGridForm *form, int row, const QString &field, const QString &text)
    {
        QTableView *grid = form->grid();
        grid->setFocus();
        grid->setCurrentIndex(form->model()->index(row, column(form, field)));
        QTest::keyClicks(grid, text.left(1));
        QLineEdit *editor = editorOf(form);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
    }
    // Types key by key into whatever has the keys, as the user does: the
    // first key of a cell opens its editor, which takes the others.
    static void typeKeys(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // Leaves the row for another, by a click on it as the user does.
    static void clickRow(BoundGridForm *form, int row)
    {
        QTableView *grid = form->grid();
        grid->scrollTo(form->model()->index(row, grid->currentIndex().column()));
        const QRect cell = grid->visualRect(form->model()->index(row, grid->currentIndex().column()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static int rowOf(BoundGridForm *form, const QString &field, const QString &value)
    {
        for (int r = 0; r < form->model()->rowCount(); ++r)
            if (form->model()->index(r, column(form, field)).data().toString() == value)
                return r;
        return -1;
    }
    // What the table holds in a cell, as text: "NULL" for nothing, an amount with two decimals.
    std::string readBack(const QString &statement, bool figure)
    {
        const QVariant value = t.scalar(statement);
        if (value.isNull())
            return "NULL";
        if (figure) {
            const std::optional<Money> amount = Money::fromValue(value);
            return amount ? amount->text(2).toStdString() : "not an amount: " + value.toString().toStdString();
        }
        return value.toString().toStdString();
    }
    // No words of an engine or a driver in what the user was told.
    void expectNoEngineWords()
    {
        for (const QString &told : boxes.texts())
            for (const char *words : {"ERROR", "error", "constraint", "syntax", "mismatch", "violates", "bigint",
                                      "integer", "numeric", "relation", "query", "SQL", "datatype"})
                EXPECT_FALSE(told.contains(words)) << told.toStdString();
    }

    GridMessages boxes;
};

} // namespace

// Each kind of column (code, number, percentage, text, required), each value
// pasted into a stored row's cell and the row left by a click on another:
// refused in the program's words naming the row and the column, with that
// row highlighted and the cursor on it while the box is up and nothing of it
// stored; or stored exactly as typed, untold.
class GridCellKinds : public GridCells, public ::testing::WithParamInterface<ColumnCases> {};

TEST_P(GridCellKinds, RefuseWhatTheColumnCannotHoldInTheProgramsWordsOrStoreItAsTyped)
{
    const ColumnCases &kind = GetParam();
    for (const CellCase &c : kind.cases) {
        SCOPED_TRACE("'" + c.typed.toStdString() + "'");
        t.exec("DELETE FROM " + kind.table);
        t.exec(kind.seed);
        boxes.clear();
        auto form = open(kind.form);
        ASSERT_EQ(form->model()->rowCount(), 2);
        const std::string before = readBack(kind.readBack, kind.figure);
        const int row = rowOf(form.get(), kind.rowField, kind.rowValue);
        ASSERT_GE(row, 0);
        pasteInto(form.get(), row, kind.field, c.typed);
        clickRow(form.get(), 1 - row);
        expectNoEngineWords();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.last().toStdString();
            EXPECT_FALSE(form->model()->isDirty());
        } else if (boxes.shown.size() != 1) {
            ADD_FAILURE() << boxes.shown.size() << " boxes: " << boxes.texts().join(" / ").toStdString();
        } else {
            EXPECT_EQ(boxes.last().toStdString(), QString("ROW %1, %2").arg(row + 1).arg(c.refusal).toStdString());
            EXPECT_EQ(boxes.highlighted.first(), QList<int>{row}) << "the highlight on another row than the one told of";
            EXPECT_EQ(boxes.cursor.first(), row);
            EXPECT_EQ(before, c.stored.toStdString()) << "the case's table did not start as meant";
            EXPECT_TRUE(form->model()->isDirty()) << "kept for the user to put right";
            EXPECT_EQ(form->model()->headerData(row, Qt::Vertical).toString().toStdString(), "*");
        }
        EXPECT_EQ(readBack(kind.readBack, kind.figure), c.stored.toStdString());
        form->model()->revertAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, GridCellKinds, ::testing::ValuesIn(columnCases()),
                         [](const ::testing::TestParamInfo<ColumnCases> &info) { return std::string(info.param.kind); });

// A new row left with its key never typed into (DOCUMENT CODE MAINTENANCE's
// DOC CODE, the counters' CODE) is refused by the key's caption, and so is
// the close of the form, which asks whether to let go of the row: No keeps
// the form open with the row, Yes closes it with nothing stored. A counter's
// figure never typed into takes the column's default.
TEST_F(GridCells, ANewRowWithoutItsKeyIsRefusedByTheKeysCaptionAndItsCloseAsks)
{
    const struct {
        const char *form;
        QString table;
        QString typedField;
        QString typed;
        QString refusal;
    } cases[] = {
        {"frm_DocCode_Masters", "MST_DOCUMENTCODES", "DOC_DESCRIPTION", "OPENING VOUCHER", "DOC CODE CANNOT BE BLANK ...."},
        {"frm_Counter", "MST_COUNTER", "COUNTER", "12", "CODE CANNOT BE BLANK ...."},
    };
    setCounter("CBPT01", 4);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        boxes.clear();
        auto form = open(c.form);
        ASSERT_GE(form->model()->rowCount(), 1) << "no row to leave for";
        const qint64 stored = count("SELECT COUNT(*) FROM " + c.table);
        click(form.get(), "cmd_AddRow");
        const int added = form->model()->rowCount() - 1;
        typeInto(form.get(), added, c.typedField, c.typed);
        clickRow(form.get(), 0);
        expectNoEngineWords();
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.last(), QString("ROW %1, %2").arg(added + 1).arg(c.refusal));
        EXPECT_EQ(boxes.highlighted.first(), QList<int>{added});
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + c.table), stored);

        boxes.clear();
        boxes.answers = {MsgAnswer::No};
        form->close();
        ASSERT_EQ(boxes.shown.size(), 1) << "closed without a word";
        EXPECT_EQ(boxes.shown.last().buttons, MsgButtons::YesNo);
        EXPECT_TRUE(boxes.last().startsWith(QString("ROW %1, %2").arg(added + 1).arg(c.refusal)))
            << boxes.last().toStdString();
        EXPECT_EQ(boxes.highlighted.first(), QList<int>{added});
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->model()->isDirty()) << "the row let go of though the user said No";

        boxes.clear();
        boxes.answers = {MsgAnswer::Yes};
        QTest::keyClick(form->grid(), Qt::Key_Escape);
        EXPECT_EQ(boxes.shown.size(), 1);
        EXPECT_FALSE(form->isVisible()) << "Yes did not close the form";
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + c.table), stored);
    }
    // The counter's figure, never typed, is the column's own.
    boxes.clear();
    auto counters = open("frm_Counter");
    click(counters.get(), "cmd_AddRow");
    typeInto(counters.get(), counters->model()->rowCount() - 1, "CODE", "NEWC01");
    counters->close();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.last().toStdString();
    EXPECT_FALSE(counters->isVisible());
    EXPECT_EQ(counter("NEWC01").toLongLong(), 0);
}

// Esc treats a typed row as every close does: written, the cell still being
// typed into with it, whether its editor is open or not; a row that cannot be
// written is asked about, never dropped without a word. TAX MAINTENANCE: "+",
// the name typed, Esc while the percentage is typed. LEAD TYPE: "+", a name,
// Esc. The title bar's close does the same.
TEST_F(GridCells, EscAndEveryCloseWriteTheTypedRowOrAsk)
{
    const std::function<void(BoundGridForm *)> closes[] = {
        [](BoundGridForm *form) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
        [](BoundGridForm *form) { form->close(); },
    };
    const char *closeNames[] = {"Esc", "the title bar's close"};
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(closeNames[way]);
        t.exec("DELETE FROM M_TBL_TAX WHERE TAX_CODE <> 1");
        t.exec("DELETE FROM M_TBL_LEADTYPE");
        boxes.clear();

        auto tax = open("frm_TaxMaintenance");
        click(tax.get(), "cmd_AddRow");
        const int added = tax->model()->rowCount() - 1;
        typeInto(tax.get(), added, "TAX_NAME", "vat");
        typeInto(tax.get(), added, "TAX_PER", "12.5");
        ASSERT_NE(editorOf(tax.get()), nullptr) << "the percentage is still being typed";
        closes[way](tax.get());
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.last().toStdString();
        EXPECT_FALSE(tax->isVisible());
        EXPECT_EQ(t.scalar("SELECT TAX_NAME FROM M_TBL_TAX WHERE TAX_CODE = 2").toString().toStdString(), "VAT");
        EXPECT_EQ(readBack("SELECT TAX_PER FROM M_TBL_TAX WHERE TAX_CODE = 2", true), "12.50");

        auto leads = open("frm_LeadType");
        click(leads.get(), "cmd_AddRow");
        typeInto(leads.get(), leads->model()->rowCount() - 1, "LEAD_TYPE", "family trip");
        closes[way](leads.get());
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.last().toStdString();
        EXPECT_FALSE(leads->isVisible());
        EXPECT_EQ(t.scalar("SELECT LEAD_TYPE FROM M_TBL_LEADTYPE WHERE LEADTYPE_CODE = 1").toString().toStdString(),
                  "FAMILY TRIP");

        // A refused figure in the open editor: asked, and No keeps all of it.
        auto again = open("frm_TaxMaintenance");
        click(again.get(), "cmd_AddRow");
        const int more = again->model()->rowCount() - 1;
        typeInto(again.get(), more, "TAX_NAME", "cess");
        typeInto(again.get(), more, "TAX_PER", "0.005");
        boxes.answers = {MsgAnswer::No};
        closes[way](again.get());
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.last().startsWith(
            QString("ROW %1, TAX PER (%) CANNOT HAVE MORE THAN 2 DECIMAL PLACES ....").arg(more + 1)))
            << boxes.last().toStdString();
        EXPECT_TRUE(again->isVisible());
        EXPECT_EQ(again->model()->index(more, column(again.get(), "TAX_NAME")).data().toString().toStdString(), "CESS");
        EXPECT_EQ(again->model()->index(more, column(again.get(), "TAX_PER")).data().toString().toStdString(), "0.005");
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TAX WHERE TAX_NAME = 'CESS'"), 0);
        again->model()->revertAll();
        again->close();
        EXPECT_FALSE(again->isVisible());
    }
}

// The question of "-" says which row goes, by its number and its cells as
// stored, with that row highlighted while it is up; No keeps it.
TEST_F(GridCells, TheDeleteQuestionNamesTheRow)
{
    t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'WALK IN'), (2, 'WEB'), (3, 'PHONE')");
    auto form = open("frm_LeadType");
    const int web = rowOf(form.get(), "LEAD_TYPE", "WEB");
    ASSERT_EQ(web, 1);
    clickRow(form.get(), web);
    boxes.clear();
    click(form.get(), "cmd_DeleteRow");
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.last().toStdString(), "ARE YOU SURE WANT TO DELETE ROW 2 ...\r\n CODE : 2\r\n LEAD TYPE : WEB\r\n"
                                          " DELETION IS IRREVERSIBLE, WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(boxes.highlighted.first(), QList<int>{web});
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE"), 3);
}

// A failure the program has no words of its own for (the database refusing
// the row for a reason of its own, here a trigger) is told in the program's
// words, naming the row; the database's words go to the workstation's log.
TEST_F(GridCells, ARowTheDatabaseRefusesIsToldInTheProgramsWords)
{
    t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'WALK IN'), (2, 'WEB')");
    if (t.onPostgres()) {
        ASSERT_TRUE(runDdl(t.db(), "CREATE FUNCTION refuse_lead_type() RETURNS trigger LANGUAGE plpgsql AS "
                                   "$$ BEGIN RAISE EXCEPTION 'ERROR: the engine refuses this row'; END $$"));
        ASSERT_TRUE(runDdl(t.db(), "CREATE TRIGGER refuse_lead_type BEFORE UPDATE ON m_tbl_leadtype FOR EACH ROW "
                                   "EXECUTE FUNCTION refuse_lead_type()"));
    } else {
        ASSERT_TRUE(runDdl(t.db(), "CREATE TRIGGER refuse_lead_type BEFORE UPDATE ON M_TBL_LEADTYPE "
                                   "BEGIN SELECT RAISE(ABORT, 'ERROR: the engine refuses this row'); END"));
    }
    auto form = open("frm_LeadType");
    typeInto(form.get(), 0, "LEAD_TYPE", "SHOP");
    clickRow(form.get(), 1);
    expectNoEngineWords();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.last().toStdString(),
              "ROW 1, THE ROW MARKED * WAS NOT WRITTEN: THE DATABASE DID NOT TAKE WHAT IT HOLDS ....");
    EXPECT_EQ(boxes.highlighted.first(), QList<int>{0});
    EXPECT_EQ(t.scalar("SELECT LEAD_TYPE FROM M_TBL_LEADTYPE WHERE LEADTYPE_CODE = 1").toString().toStdString(), "WALK IN");
    form->model()->revertAll();
}

// Rows added to DOCUMENT CODE MAINTENANCE and typed through with Enter from
// cell to cell, past a hundred rows: the grid never scrolls sideways, and SL
// NO stays in sight.
TEST_F(GridCells, DocumentCodesKeepTheirSlNoColumnInSightAsRowsAreAdded)
{
    for (int n = 0; n < 99; ++n)
        t.exec("INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_DESCRIPTION, DOC_HEADER) VALUES (?, ?, 'X', 'X')",
               {100 + n, QString("XX%1").arg(n, 4, 10, QLatin1Char('0'))});
    auto form = open("frm_DocCode_Masters");
    QTableView *grid = form->grid();
    const int slNo = column(form.get(), "SLNO");
    for (int added = 0; added < 3; ++added) {
        SCOPED_TRACE(added);
        click(form.get(), "cmd_AddRow");
        const int row = form->model()->rowCount() - 1;
        EXPECT_EQ(grid->currentIndex().column(), slNo);
        const QStringList cells = {QString::number(500 + added), QString("NEW%1").arg(added), "NEW CODE", "NEW VOUCHER"};
        // Enter moves on, from the last cell to the next row, which writes this one.
        for (const QString &cell : cells) {
            typeKeys(cell);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(grid->horizontalScrollBar()->value(), 0) << "scrolled sideways";
            EXPECT_GE(grid->columnViewportPosition(slNo), 0) << "SL NO out of sight";
        }
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.last().toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM MST_DOCUMENTCODES WHERE DOC_CODE = ? AND SLNO = ?",
                        {QString("NEW%1").arg(added), 500 + added}),
                  1)
            << "row " << row;
    }
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "the columns do not fit the form";
}
