#include "app/bound_grid_form.h"
#include "app/form_keys.h"
#include "app/message_service.h"
#include "db/dialect.h"
#include "db/server_call.h"
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QItemEditorFactory>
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

QString BoundGridModel::keyInUseText() const
{
    QStringList captions;
    const QSqlRecord key = keyFields();
    for (int i = 0; i < key.count(); ++i) {
        const int section = record().indexOf(key.fieldName(i));
        captions << (section >= 0 ? headerData(section, Qt::Horizontal).toString() : key.fieldName(i));
    }
    return tr("A ROW WITH THIS %1 IS STORED ALREADY, PERHAPS JUST NOW BY ANOTHER WORKSTATION: THE ROW MARKED * "
              "WAS NOT WRITTEN. GIVE IT ANOTHER %1 ....")
        .arg(captions.join(" AND "));
}

QString BoundGridModel::refusalOfValues(const QSqlRecord &values) const
{
    for (const BoundGridColumn &column : m_config.columns) {
        const int c = values.indexOf(column.field);
        if (!column.refusal || c < 0 || !values.isGenerated(c))
            continue;
        if (const QString refused = column.refusal(values.value(c)); !refused.isEmpty())
            return refused;
    }
    return {};
}

QString BoundGridModel::writeRefusal(int row, const QSqlRecord &values) const
{
    if (const QString refused = refusalOfValues(values); !refused.isEmpty())
        return refused;
    // The grid refuses these edits already; this guards every other path.
    const QSqlRecord stored = storedRecord(row);
    for (const QString &field : lockedOf(row)) {
        const int c = values.indexOf(field);
        if (c >= 0 && values.isGenerated(c) && values.value(c) != stored.value(field))
            return tr("This row is needed by other forms: %1 cannot be changed.").arg(field);
    }
    return {};
}

QString BoundGridModel::deleteRefusal(int row) const
{
    return isRowLocked(row) ? tr("This row is needed by other forms and cannot be deleted.") : QString();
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

    const int totalWidth = layColumns();

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &BoundGridForm::onRowLeft);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid, 1);
    resize(m_config.widthPixels > 0 ? m_config.widthPixels : qMax(360, totalWidth), m_config.heightPixels);
}

// Only the chosen columns, in the chosen order; their width in all.
int BoundGridForm::layColumns()
{
    const QSqlRecord fields = m_model->record();
    int totalWidth = m_grid->verticalHeader()->width() + 40;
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
        layColumns();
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
        m_context.messages->critical(this, text.trimmed().isEmpty() ? tr("The row could not be written.") : text);
}

void BoundGridForm::reportFailure(const Outcome &failure)
{
    if (failure.cancelled())
        return;
    // The engine names its constraint and column: the user reads the grid's caption.
    reportError(failure.duplicateKey() ? m_model->keyInUseText() : failure.error);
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
    if (!submitPending()) {
        moveCursorDuringMove(keepRow, keepColumn);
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

bool BoundGridForm::submitPending()
{
    commitEditor();
    if (!m_model->isDirty())
        return true;
    server_call::markActionSaving();
    if (m_model->submitAll())
        return true;
    reportFailure(m_model->failure());
    return false;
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
                return reportFailure(primedOk);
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
        reportError(tr("This row is needed by other forms and cannot be deleted."));
        return;
    }
    if (!m_context.messages || !m_context.messages->confirm(this, tr("Delete this row?")))
        return;
    server_call::markActionSaving();
    if (!m_model->deleteRow(row))
        return reportFailure(m_model->failure());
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

void BoundGridForm::closeEvent(QCloseEvent *event)
{
    // Leaving the form leaves the row: write it, and stay open if that failed.
    if (!submitPending()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
