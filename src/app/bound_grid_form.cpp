#include "app/bound_grid_form.h"
#include "app/form_keys.h"
#include "app/message_service.h"
#include "db/dialect.h"
#include "db/event_log.h"
#include "db/server_call.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QItemEditorFactory>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;

// Gives each cell editor the key filter of its column.
class FilteringDelegate : public QStyledItemDelegate {
public:
    FilteringDelegate(const BoundGridConfig &config, const SteppedTableModel *model, QObject *parent)
        : QStyledItemDelegate(parent), m_config(config), m_model(model)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        const QString field = m_model->record().fieldName(index.column());
        for (const BoundGridColumn &column : m_config.columns) {
            if (column.field.compare(field, Qt::CaseInsensitive) != 0)
                continue;
            if (column.keyFilter)
                installKeyFilter(editor, *column.keyFilter);
            if (auto *line = qobject_cast<QLineEdit *>(editor); line && column.maxLength > 0)
                line->setMaxLength(column.maxLength);
        }
        return editor;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Esc is the form's, with a cell's editor open too: it closes the
        // form, and the cell's typing is part of the row the close writes.
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier)
            return false;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    const BoundGridConfig m_config;  // a copy: the form's own goes before its children
    const SteppedTableModel *m_model;
};

// A line edit for every cell, whatever the column's type.
class TextEditorFactory : public QItemEditorFactory {
public:
    QWidget *createEditor(int, QWidget *parent) const override
    {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }
    QByteArray valuePropertyName(int) const override { return "text"; }
};

bool sameField(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

// ---------------------------------------------------------------- model

BoundGridModel::BoundGridModel(const BoundGridConfig &config, QObject *parent, QSqlDatabase db)
    : SteppedTableModel(parent, db), m_config(config)
{
    // The driver quotes the table name; PostgreSQL keeps unquoted names in small letters.
    setUp(dialect::engineOf(db) == Engine::PostgreSQL ? config.table.toLower() : config.table, config.filter,
          config.orderBy);
}

QStringList BoundGridModel::lockedOf(int row) const
{
    if (!m_config.lockedFields || row < 0)
        return {};
    const QSqlRecord stored = storedRecord(row);
    if (stored.isEmpty())
        return {};
    return m_config.lockedFields(stored);
}

bool BoundGridModel::isLocked(int row, const QString &field) const
{
    const QStringList locked = lockedOf(row);
    return std::any_of(locked.begin(), locked.end(), [&](const QString &f) { return sameField(f, field); });
}

bool BoundGridModel::isRowLocked(int row) const { return !lockedOf(row).isEmpty(); }

Qt::ItemFlags BoundGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = SteppedTableModel::flags(index);
    if (!index.isValid())
        return flags;
    const QString field = record().fieldName(index.column());
    bool readOnly = isLocked(index.row(), field);
    for (const BoundGridColumn &column : m_config.columns) {
        if (sameField(column.field, field) && column.readOnly)
            readOnly = true;
    }
    if (readOnly)
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

QVariant BoundGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const QString field = record().fieldName(section);
        for (const BoundGridColumn &column : m_config.columns) {
            if (sameField(column.field, field))
                return column.caption;
        }
    }
    return SteppedTableModel::headerData(section, orientation, role);
}

QString BoundGridModel::captionOf(const QString &field) const
{
    for (const BoundGridColumn &column : m_config.columns)
        if (sameField(column.field, field))
            return column.caption;
    return field;
}

QString BoundGridModel::keyInUseText() const
{
    QStringList captions;
    const QSqlRecord key = keyFields();
    for (int i = 0; i < key.count(); ++i)
        captions << captionOf(key.fieldName(i));
    return tr("A ROW WITH THIS %1 IS STORED ALREADY, PERHAPS JUST NOW BY ANOTHER WORKSTATION: THE ROW MARKED * "
              "WAS NOT WRITTEN. GIVE IT ANOTHER %1 ....")
        .arg(captions.join(" AND "));
}

QString BoundGridModel::judgeValues(int row, QSqlRecord &values) const
{
    const bool added = storedRecord(row).isEmpty();
    for (const BoundGridColumn &column : m_config.columns) {
        const int c = values.indexOf(column.field);
        if (!column.judge || c < 0)
            continue;
        // A stored row's cell not typed into stays as stored; a new row's
        // never typed into is judged empty, which a key may not be.
        const bool typed = values.isGenerated(c);
        if (!typed && !added)
            continue;
        const CellValue judged = column.judge(typed ? values.value(c) : QVariant());
        if (!judged.ok())
            return judged.refusal;
        if (typed)
            values.setValue(c, judged.value);
    }
    return {};
}

QString BoundGridModel::judgeWrite(int row, QSqlRecord &values) const
{
    // The grid refuses these edits already; this guards every other path.
    const QSqlRecord stored = storedRecord(row);
    for (const QString &field : lockedOf(row)) {
        const int c = values.indexOf(field);
        if (c >= 0 && values.isGenerated(c) && values.value(c) != stored.value(field))
            return tr("THIS ROW IS NEEDED BY OTHER FORMS: ITS %1 CANNOT BE CHANGED ....").arg(captionOf(field));
    }
    return judgeValues(row, values);
}

QString BoundGridModel::deleteRefusal(int row) const
{
    return isRowLocked(row) ? tr("THIS ROW IS NEEDED BY OTHER FORMS AND CANNOT BE DELETED ....") : QString();
}

// ---------------------------------------------------------------- form

BoundGridForm::BoundGridForm(AppContext &context, BoundGridConfig config, QWidget *parent)
    : QDialog(parent), m_context(context), m_config(std::move(config))
{
    setObjectName(m_config.objectName);
    setWindowTitle(m_config.caption);
    m_model = new BoundGridModel(m_config, this, context.db);
    buildGrid();
    buildFoot();
    installEscCloses(this);
    // Without the table's columns (the server could not be reached) the grid stays empty.
    if (m_model->record().isEmpty() || !reload())
        reportFailure(m_model->failure());
}


BoundGridForm::~BoundGridForm()
{
    // The dialog's base part hides the grid after this object's members are
    // gone, and the hidden grid still asks the model for its captions, which
    // the model reads from the configuration: the grid goes first.
    delete m_grid;
}

void BoundGridForm::buildGrid()
{
    m_grid = new QTableView(this);
    m_grid->setObjectName("Grid1");
    m_grid->setModel(m_model);
    auto *delegate = new FilteringDelegate(m_config, m_model, m_grid);
    static TextEditorFactory factory;
    delegate->setItemEditorFactory(&factory);
    m_grid->setItemDelegate(delegate);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_grid->verticalHeader()->setDefaultSectionSize(22);

    const int columnsWidth = layColumns();

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &BoundGridForm::onRowLeft);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid, 1);
    fitWidth(columnsWidth);
}

void BoundGridForm::fitWidth(int columnsWidth)
{
    // The row numbers take the width of four digits at the least, whatever
    // the rows shown now: a row added, or the "*" of a row typed into, does
    // not widen them.
    QHeaderView *side = m_grid->verticalHeader();
    const int margin = side->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, side);
    side->setMinimumWidth(side->fontMetrics().horizontalAdvance(QStringLiteral("9999")) + 4 * margin);
    const QMargins around = layout() ? layout()->contentsMargins() : QMargins();
    // The vertical scroll bar counted whether shown yet or not: rows added
    // bring it.
    const int scrollBar = m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid->verticalScrollBar());
    const int width = around.left() + around.right() + 2 * m_grid->frameWidth() +
                      qMax(side->minimumWidth(), side->sizeHint().width()) + columnsWidth + scrollBar + 2;
    resize(m_config.widthPixels > 0 ? m_config.widthPixels : qMax(360, width), m_config.heightPixels);
}

// Only the chosen columns, in the chosen order; their width in all.
int BoundGridForm::layColumns()
{
    const QSqlRecord fields = m_model->record();
    int totalWidth = 0;
    for (int c = 0; c < fields.count(); ++c)
        m_grid->setColumnHidden(c, true);
    QHeaderView *header = m_grid->horizontalHeader();
    int visual = 0;
    for (const BoundGridColumn &column : m_config.columns) {
        const int c = fields.indexOf(column.field);
        if (c < 0)
            continue;
        m_grid->setColumnHidden(c, false);
        header->moveSection(header->visualIndex(c), visual++);
        const int width = column.widthTwips / kTwipsPerPixel;
        m_grid->setColumnWidth(c, width);
        totalWidth += width;
    }
    return totalWidth;
}

void BoundGridForm::buildFoot()
{
    auto *foot = new QWidget(this);
    foot->setObjectName(m_config.dataObjectName);
    auto *row = new QHBoxLayout(foot);
    row->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const QString &name, const QString &text, auto slot) {
        auto *b = new QToolButton(foot);
        b->setObjectName(name);
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    auto moveTo = [this](int target) {
        const int rows = m_model->rowCount();
        if (rows == 0)
            return;
        const int col = m_grid->currentIndex().isValid() ? m_grid->currentIndex().column() : 0;
        m_grid->setCurrentIndex(m_model->index(qBound(0, target, rows - 1), col));
    };
    button("cmd_First", "|<", [=] { moveTo(0); });
    button("cmd_Previous", "<", [=, this] { moveTo(m_grid->currentIndex().row() - 1); });
    m_footCaption = new QLabel(m_config.dataCaption, foot);
    m_footCaption->setAlignment(Qt::AlignCenter);
    row->addWidget(m_footCaption, 1);
    button("cmd_Next", ">", [=, this] { moveTo(m_grid->currentIndex().row() + 1); });
    button("cmd_Last", ">|", [=, this] { moveTo(m_model->rowCount() - 1); });
    button("cmd_AddRow", "+", [this] { addRow(); })->setToolTip(tr("Add a row"));
    button("cmd_DeleteRow", "-", [this] { deleteCurrentRow(); })->setToolTip(tr("Delete the row"));
    layout()->addWidget(foot);
}

bool BoundGridForm::reload()
{
    // The table's columns not read when the form opened (the server could
    // not be reached) are read with the rows, and the grid lays them anew.
    const bool columnsLost = m_model->record().isEmpty();
    if (!m_model->select())
        return false;
    if (columnsLost)
        fitWidth(layColumns());
    return true;
}

void BoundGridForm::commitEditor()
{
    // A cell still being typed into is part of the row.
    QWidget *editor = m_grid->indexWidget(m_grid->currentIndex());
    if (!editor)
        return;
    QAbstractItemDelegate *delegate = m_grid->itemDelegate();
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void BoundGridForm::reportError(const QString &text)
{
    if (m_context.messages)
        m_context.messages->critical(this, text.trimmed().isEmpty() ? tr("THE ROW COULD NOT BE WRITTEN ....") : text);
}

void BoundGridForm::reportFailure(const Outcome &failure)
{
    if (failure.cancelled())
        return;
    // The engine names its constraint and column: the user reads the grid's caption.
    reportError(failure.duplicateKey() ? m_model->keyInUseText() : failure.error);
}

QString BoundGridForm::rowName(int row) const { return tr("ROW %1").arg(row + 1); }

bool BoundGridForm::tellWriteFailure(const Outcome &failure, bool ask)
{
    if (failure.cancelled())
        return false;
    QString text = failure.duplicateKey() ? m_model->keyInUseText() : failure.error;
    if (text.trimmed().isEmpty())
        text = tr("THE ROW COULD NOT BE WRITTEN ....");
    const int row = m_model->failedRow();
    if (row >= 0 && row < m_model->rowCount()) {
        // The highlight on the row told of while the box is up.
        const QModelIndex current = m_grid->currentIndex();
        moveCursorDuringMove(row, current.isValid() ? current.column() : 0);
        // A refusal of what the row holds says which row; a busy database or
        // a lost server is no fault of the row.
        if (failure.duplicateKey() || failure.fault == Outcome::Fault::Other)
            text = rowName(row) + ", " + text;
    }
    if (!m_context.messages)
        return false;
    if (!ask) {
        m_context.messages->critical(this, text);
        return false;
    }
    return m_context.messages->confirm(
        this, text + "\r\n " +
                  tr("THE ROW MARKED * IS NOT WRITTEN. CLOSE THE FORM ALL THE SAME, LETTING GO OF WHAT WAS TYPED "
                     "INTO IT (Y/N) ?"));
}

void BoundGridForm::dropUnwritten(int row)
{
    m_model->holdWrites(true);
    m_model->revertRow(row);
    m_model->holdWrites(false);
}

void BoundGridForm::onRowLeft(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_model->writesHeld() || !previous.isValid() || current.row() == previous.row())
        return;
    // A row added and left as it was holds nothing of the user's.
    if (m_model->isUntouched(previous.row())) {
        dropUnwritten(previous.row());
        return;
    }
    if (!m_model->isDirty())
        return;
    // Keep the cursor on the row so the user can put it right.
    const int keepColumn = previous.column();
    const int keepRow = previous.row();
    const QSqlRecord went = m_model->storedRecord(current.row());
    commitEditor();
    server_call::markActionSaving();
    if (!m_model->submitAll()) {
        // Back on the row before its refusal is told, the highlight with it.
        moveCursorDuringMove(keepRow, keepColumn);
        tellWriteFailure(m_model->failure());
        return;
    }
    // Writing reads the table again, where the rows may stand in another
    // order: the cursor goes to the row the user went to.
    const int row = went.isEmpty() ? current.row() : m_model->rowOfStored(went);
    if (row >= 0 && row < m_model->rowCount())
        moveCursorDuringMove(row, current.column());
}

void BoundGridForm::moveCursorDuringMove(int row, int column)
{
    m_model->holdWrites(true);
    m_grid->setCurrentIndex(m_model->index(row, column));
    m_model->holdWrites(false);
    // The view highlights the cell it was moving to once this move returns:
    // the highlight is put back on the cursor's cell after it.
    QTimer::singleShot(0, m_grid, [grid = m_grid] {
        grid->selectionModel()->select(grid->currentIndex(), QItemSelectionModel::ClearAndSelect);
    });
}

bool BoundGridForm::typedRowsWritten()
{
    commitEditor();
    if (!m_model->isDirty())
        return true;
    server_call::markActionSaving();
    return m_model->submitAll();
}

bool BoundGridForm::submitPending()
{
    if (typedRowsWritten())
        return true;
    tellWriteFailure(m_model->failure());
    return false;
}

bool BoundGridForm::rowsLetGo()
{
    if (typedRowsWritten())
        return true;
    // A Cancel of the write keeps the form open and the typing as it was.
    if (!tellWriteFailure(m_model->failure(), true))
        return false;
    m_model->holdWrites(true);
    m_model->revertAll();
    m_model->holdWrites(false);
    return true;
}

void BoundGridForm::done(int result)
{
    // A close asked for again while this one writes or asks is the same close.
    if (m_closing)
        return;
    m_closing = true;
    const bool letGo = rowsLetGo();
    m_closing = false;
    if (letGo)
        QDialog::done(result);
}

void BoundGridForm::addRow()
{
    if (!submitPending())
        return;
    // Columns not read when the form opened are read first.
    if (m_model->record().isEmpty() && !reload())
        return reportFailure(m_model->failure());
    // One new row at a time: the one added and left untouched takes the cursor again.
    int row = m_model->rowCount() - 1;
    if (!m_model->isUntouched(row)) {
        row = m_model->rowCount();
        if (!m_model->insertRow(row))
            return reportFailure(m_model->failure());
        if (m_config.primeInsert) {
            QSqlRecord primed = m_model->record();
            if (const Outcome primedOk = m_config.primeInsert(m_context.db, primed); !primedOk) {
                dropUnwritten(row);
                // The engine's words of a read that failed go to the log.
                if (primedOk.fault != Outcome::Fault::Other)
                    return reportFailure(primedOk);
                event_log::write("A grid could not read what a new row of " + m_config.table +
                                 " starts with: " + primedOk.error.simplified());
                return reportError(tr("THE ROW COULD NOT BE ADDED: WHAT IT STARTS WITH COULD NOT BE READ FROM THE "
                                      "DATABASE ...."));
            }
            m_model->prime(row, primed);
        }
    }
    int column = 0;
    for (const BoundGridColumn &col : m_config.columns) {
        const int c = m_model->record().indexOf(col.field);
        if (c >= 0 && (m_model->flags(m_model->index(row, c)) & Qt::ItemIsEditable)) {
            if (!m_model->data(m_model->index(row, c)).isNull() && m_config.primeInsert)
                continue;
            column = c;
            break;
        }
    }
    m_model->holdWrites(true);
    m_grid->setCurrentIndex(m_model->index(row, column));
    m_model->holdWrites(false);
    m_grid->setFocus();
}

void BoundGridForm::deleteCurrentRow()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    commitEditor();
    if (m_model->storedRecord(row).isEmpty()) {
        // Never written: dropping the typing is all there is to do.
        dropUnwritten(row);
        return;
    }
    if (m_model->isRowLocked(row)) {
        reportError(tr("THIS ROW IS NEEDED BY OTHER FORMS AND CANNOT BE DELETED ...."));
        return;
    }
    // The question names the row as it is stored, which is what goes.
    QStringList question{tr("ARE YOU SURE WANT TO DELETE %1 ...").arg(rowName(row))};
    const QSqlRecord stored = m_model->storedRecord(row);
    for (const BoundGridColumn &column : m_config.columns)
        if (const int c = stored.indexOf(column.field); c >= 0)
            question << QStringLiteral(" %1 : %2").arg(column.caption, stored.value(c).toString());
    question << tr(" DELETION IS IRREVERSIBLE, WANT TO PROCEED (Y/N) ?");
    if (!m_context.messages || !m_context.messages->confirm(this, question.join("\r\n")))
        return;
    server_call::markActionSaving();
    if (!m_model->deleteRow(row)) {
        tellWriteFailure(m_model->failure());
        return;
    }
    // The table read again: the cursor on the row that took the deleted one's place.
    if (m_model->rowCount() > 0) {
        m_model->holdWrites(true);
        m_grid->setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), current.column()));
        m_model->holdWrites(false);
    }
}

void BoundGridForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        Centre_Form(this, parentWidget() ? parentWidget()->window() : nullptr);
    }
}
