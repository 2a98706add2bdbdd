#pragma once
#include "app/app_context.h"
#include "app/key_filters.h"
#include "db/field_limits.h"
#include "db/outcome.h"
#include "db/table_model.h"
#include <QDialog>
#include <QSqlRecord>
#include <QStringList>
#include <functional>
#include <optional>

class QTableView;
class QLabel;

// One grid column: a column of the table shown under its own caption.
struct BoundGridColumn {
    QString field;
    QString caption;
    int widthTwips = 1500;  // 15 twips to a pixel, as the other grids
    bool readOnly = false;
    std::optional<KeyFilterKind> keyFilter;  // what typed characters pass in its cells
    // What a value typed into the column is written as, or why it may not be
    // (a figure beyond what the column holds, a key left blank), in the words
    // of db/field_limits.h; a cell of a new row never typed into is judged as
    // a null value. Unset: every value is written as typed.
    std::function<CellValue(const QVariant &value)> judge = {};
    int maxLength = 0;  // characters its cell editor takes; 0: the editor's own limit
};

// What makes one bound-grid form: the table, the columns shown and the rows
// that must stay as they are.
struct BoundGridConfig {
    QString objectName;        // the form's object name
    QString caption;           // window title
    QString dataObjectName;    // the navigation bar along the foot
    QString dataCaption;       // its caption
    QString table;
    QString orderBy;           // a column of the table, or empty for the database's order
    QString filter;            // fixed SQL condition written by the program, never user input
    QList<BoundGridColumn> columns;  // shown in this order; other columns stay hidden
    // Fields of `row` that may not be changed; a row with any locked field
    // cannot be deleted either (rows that other forms rely on).
    std::function<QStringList(const QSqlRecord &row)> lockedFields;
    // Fills a new row before it is written (a code left blank, say); a failure
    // drops the new row and is shown.
    std::function<Outcome(QSqlDatabase db, QSqlRecord &row)> primeInsert;
    int widthPixels = 0;  // 0: fit the columns, the row numbers and the scroll bar beside them
    int heightPixels = 420;
};

// The table model behind the grid: refuses, with a message, to change or
// delete locked fields and rows, and to write what a column cannot hold. The
// form writes a row when the user leaves it.
class BoundGridModel : public SteppedTableModel {
    Q_OBJECT
public:
    BoundGridModel(const BoundGridConfig &config, QObject *parent, QSqlDatabase db);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool isLocked(int row, const QString &field) const;
    bool isRowLocked(int row) const;
    // While held, the grid's moves of its cursor write nothing: the form moves
    // it itself (onto a row it adds, off one it drops, back to one that could
    // not be written), and a move would write the row it leaves or enters.
    void holdWrites(bool held) { m_held = held; }
    bool writesHeld() const { return m_held || reshaping(); }
    // A write refused because another row holds the same key, the key named
    // by the captions of its columns.
    QString keyInUseText() const;

    // The caption of the column of `field`; the field's name for one not shown.
    QString captionOf(const QString &field) const;

protected:
    QString judgeWrite(int row, QSqlRecord &values) const override;
    QString deleteRefusal(int row) const override;

private:
    // Locks are judged on the row as stored, so that an edit cannot unlock a row.
    QStringList lockedOf(int row) const;
    // The message of the first column that refuses a value about to be
    // written; the values judged put in the form they are written in.
    QString judgeValues(int row, QSqlRecord &values) const;
    // A copy: the form's own config is destroyed before the form's children,
    // and the header view still asks the model for captions while it goes.
    const BoundGridConfig m_config;
    bool m_held = false;
};

// A form showing a table in a grid bound to it. Typed values are written when
// the user moves to another row, or closes the form by any way (Esc, with a
// cell's editor open or not, the title bar's close, the program's own): the
// cell being typed into is part of its row. A row that cannot be written is
// told in the program's words, naming the row and the column, with the row
// highlighted while the box is up, and kept for correction, marked
// unwritten; a close then asks whether to let go of it. A row added and left
// untouched goes unwritten.
class BoundGridForm : public QDialog {
    Q_OBJECT
public:
    BoundGridForm(AppContext &context, BoundGridConfig config, QWidget *parent = nullptr);
    ~BoundGridForm() override;

    QTableView *grid() const { return m_grid; }
    BoundGridModel *model() const { return m_model; }

    // Writes the row being edited; false (after reporting) when it failed.
    bool submitPending();
    // Adds an empty row at the end and puts the cursor in its first editable cell.
    void addRow();
    // Deletes the current row after the user confirms, the question naming
    // the row (an unwritten row is simply dropped).
    void deleteCurrentRow();
    // Reads the table again.
    bool reload();
    // Every close of the form (accept, reject, Esc, the title bar's close)
    // ends here: the rows typed into are written first, or the user lets go
    // of them; else the form stays open.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildGrid();
    void buildFoot();
    // Lays the chosen columns; their width in all.
    int layColumns();
    // Makes the form wide enough for every column beside the row numbers a
    // grid of thousands of rows shows and the vertical scroll bar, so that
    // adding rows or moving along one never scrolls the grid sideways.
    void fitWidth(int columnsWidth);
    void reportError(const QString &text);
    // A failed step in the program's words (db/failure.h); a Cancel is not told.
    void reportFailure(const Outcome &failure);
    // A failed write of the rows: the cursor and the highlight go to the row
    // it refused before the box shows, and a refusal of the row's values
    // names the row. `ask` adds the question whether to close the form all
    // the same; the answer, or false for a mere telling.
    bool tellWriteFailure(const Outcome &failure, bool ask = false);
    // How a question or refusal names the row: "ROW 3".
    QString rowName(int row) const;
    // The rows typed into written, or let go of at the user's word; false
    // when the form is to stay open.
    bool rowsLetGo();
    // The cell being typed into taken, and every row typed into written (as
    // a save); false when a write failed, nothing told yet.
    bool typedRowsWritten();
    // Drops a row not yet written, the cursor's move off it writing nothing.
    void dropUnwritten(int row);
    void onRowLeft(const QModelIndex &current, const QModelIndex &previous);
    // Puts the cursor on a cell while the view moves it elsewhere, the
    // highlight with it.
    void moveCursorDuringMove(int row, int column);
    void commitEditor();

    AppContext &m_context;
    BoundGridConfig m_config;
    BoundGridModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_footCaption = nullptr;
    bool m_centred = false;
    bool m_closing = false;  // a close under way: its writes, its question
};
