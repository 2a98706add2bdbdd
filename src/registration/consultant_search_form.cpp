/*
 * Lets the user type a name pattern, lists the matching consultants and hands the picked code back
 * to the opener. Enter in the name box and the Show button both lead to Load_Grid1, which checks
 * the pattern, reads through Consultant_Find and fills the grid. A picked row goes to pickRow,
 * where the caller number decides whether the handler runs and whether the dialog closes.
 */
#include "registration/consultant_search_form.h"
#include "app/grids_after_read.h"
#include "app/message_service.h"
#include "db/field_limits.h"
#include "app/modal_dialog.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/search_criterion.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "registration/consultant_search.h"
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// `kind` is kept as a reference and must outlive the dialog, as the two inline constants do. Of
// `text` only lastCaller is kept; its strings are used up here.
ConsultantSearchForm::ConsultantSearchForm(AppContext &context, const ConsultantKind &kind,
                                           const ConsultantSearchText &text, int caller, PickHandler onPick,
                                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_context(context), m_kind(kind), m_caller(caller), m_lastCaller(text.lastCaller), m_onPick(std::move(onPick))
{
    setObjectName(text.objectName);
    setWindowTitle(text.caption);

    auto *top = new QGroupBox(this);
    top->setObjectName("Frame1");
    auto *label = new QLabel(text.nameCaption, top);
    label->setObjectName("Label1");
    m_name = new QLineEdit(top);
    m_name->setObjectName("txt_Name");
    label->setBuddy(m_name);
    installKeyFilter(m_name, KeyFilterKind::UpperCase);
    m_name->setToolTip(kWholePatternTip);
    installSelectAllOnFocus(m_name);
    m_name->installEventFilter(this);
    m_show = new QPushButton("&Show Record", top);
    m_show->setObjectName("Cmd_Show");
    // A push button in a dialog is auto-default unless told otherwise, and Enter would then click
    // it as well.
    m_show->setAutoDefault(false);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->addWidget(label);
    topLayout->addWidget(m_name, 1);
    topLayout->addWidget(m_show);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);
    list->setObjectName("Frame2");

    setTabOrder(m_name, m_grid);
    setTabOrder(m_grid, m_show);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(list, 1);
    setFixedSize(860, 480);
    // Like the other searches, Esc leaves without a pick.
    installEscCloses(this);

    connect(m_show, &QPushButton::clicked, this, &ConsultantSearchForm::Load_Grid1);
    connect(m_grid, &VbGrid::rowPicked, this, &ConsultantSearchForm::pickRow);

    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_EmptyGrid1();
    m_name->setFocus();
}

void ConsultantSearchForm::showModal(ConsultantSearchForm *search)
{
    showModalDialog(search);
    search->m_name->setFocus();
}

bool ConsultantSearchForm::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows Enter, so that the dialog does not act on the same key press after
    // the search has run.
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Load_Grid1();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ConsultantSearchForm::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "CONSULTANT NAME", "CODE", "CREATED BY - ON", "UPDATE BY - ON"},
                      {120, 800, 3000, 1200, 4000, 4000}, 1);
}

void ConsultantSearchForm::Load_Grid1()
{
    // A refused pattern never reaches the database, and the rows already listed stay as they are.
    if (const FieldCheck refused = checkPattern(m_name->text(), "CONSULTANT NAME", m_name->objectName()); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        m_name->setFocus();
        return;
    }
    const auto consultants = whileBusy([&] { return Consultant_Find(m_context.db, m_kind, m_name->text()); });
    if (!gridsTakeRead(consultants.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    int row = 1;
    for (const ConsultantFoundRow &found : consultants.value()) {
        fillGridRow(m_grid, row, {found.name, found.code, found.createdByOn, found.updateByOn});
        // The row is added after each fill, so a blank one is left at the end: two hits fill rows
        // 1 and 2 and leave row 3 empty.
        m_grid->addRow();
        ++row;
    }
}

void ConsultantSearchForm::pickRow(int row)
{
    // Column 3 is CODE, counting the unnamed column as 0. The blank last row gives an empty code
    // and is ignored.
    const QString code = m_grid->textMatrix(row, 3).trimmed();
    if (code.isEmpty() || m_caller == 0)
        return;
    // The handler is tested too, because calling an empty std::function throws.
    if (m_caller >= 1 && m_caller <= m_lastCaller && m_onPick)
        m_onPick(code);
    close();
}
