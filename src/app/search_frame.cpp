/*
 * Builds the shell the search dialogs share and carries a picked list row back to the form that
 * asked. A derived search fills the filter panel through the add and make helpers, then calls
 * finishFrame, which creates the grid; m_grid is null until then, so nothing may list before it.
 * The Show button and Enter in a criterion's box both run the derived Load_Grid1. A pick in the
 * grid goes through the stored pick rule, and the dialog closes unless there is no rule or the
 * rule ignores the row.
 */
#include "app/search_frame.h"
#include "app/grids_after_read.h"
#include "app/date_picker.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "db/field_limits.h"
#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SearchFrame::SearchFrame(AppContext &context, const QString &name, const QString &title, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(name);
    setWindowTitle(title);
    m_filters = new QGroupBox(this);
    m_filters->setObjectName("Frame1");
    m_filterGrid = new QGridLayout(m_filters);
}

SearchFrame::DateRange SearchFrame::addDateRange(int row, int column, Qt::Orientation along)
{
    const DateRange dates{makeDatePicker(m_filters, "txt_FrmDate"), makeDatePicker(m_filters, "txt_ToDate")};
    const std::pair<const char *, QDateEdit *> parts[] = {{"&FROM DATE", dates.from}, {"&TO DATE", dates.to}};
    int labelNumber = 1;
    for (const auto &[text, date] : parts) {
        auto *caption = new QLabel(text, m_filters);
        caption->setObjectName(QString("Label%1").arg(labelNumber++));
        caption->setBuddy(date);
        date->setDate(QDate::currentDate());
        m_filterGrid->addWidget(caption, row, column);
        m_filterGrid->addWidget(date, row, column + 1);
        // The parameters serve as the cursor: from (0, 2) a horizontal range puts captions in
        // columns 2 and 4 and pickers in 3 and 5, a vertical one uses rows 0 and 1.
        if (along == Qt::Horizontal)
            column += 2;
        else
            ++row;
    }
    return dates;
}

QRadioButton *SearchFrame::makeOption(const QString &name, const QString &caption)
{
    auto *option = new QRadioButton(caption, m_filters);
    option->setObjectName(name);
    return option;
}

void SearchFrame::groupOptions(const QList<QRadioButton *> &options)
{
    // Radio buttons under one parent exclude each other by default; a group of their own lets two
    // sets of options stand in the same panel.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : options)
        group->addButton(option);
}

QLineEdit *SearchFrame::makeBox(const QString &name, bool digitsOnly)
{
    auto *box = new QLineEdit(m_filters);
    box->setObjectName(name);
    installSelectAllOnFocus(box);
    if (digitsOnly)
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
    return box;
}

QPushButton *SearchFrame::makeSearchButton(const QString &name)
{
    auto *button = new QPushButton(":::", m_filters);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default, so Enter in a filter box would otherwise press
    // this one.
    button->setAutoDefault(false);
    return button;
}

QPushButton *SearchFrame::makeShowButton(QWidget *parent)
{
    auto *show = new QPushButton("&Show Record", parent);
    show->setObjectName("Cmd_Show");
    show->setAutoDefault(false);
    connect(show, &QPushButton::clicked, this, &SearchFrame::Load_Grid1);
    return show;
}

// Call it once, as a dialog takes only one layout.
void SearchFrame::finishFrame(int width, int height, bool centred)
{
    auto *list = new QGroupBox("&Detailed List", this);
    list->setObjectName("Frame2");
    m_grid = new VbGrid(list);
    m_grid->setObjectName("Grid1");
    (new QVBoxLayout(list))->addWidget(m_grid);
    connect(m_grid, &VbGrid::rowPicked, this, &SearchFrame::pickRow);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filters);
    layout->addWidget(list, 1);
    resize(width, height);
    installEscCloses(this);
    if (centred)
        Centre_Form(this, parentWidget() ? parentWidget()->window() : nullptr);
}

SearchCriterion SearchFrame::addCriterion(const QString &optionName, const QString &caption, const QString &boxName,
                                          int boxColumns)
{
    // Load_Grid1 is looked up when Enter is pressed, so the derived search's own version runs.
    const SearchCriterion row = makeSearchCriterion(this, optionName, caption, boxName, [this] { Load_Grid1(); });
    if (!m_criteriaGroup)
        m_criteriaGroup = new QButtonGroup(this);
    m_criteriaGroup->addButton(row.option);
    // Taken before the append: the third criterion gets 2, its row in the panel and the number
    // chosenCriterion answers for it.
    const int at = int(m_criteria.size());
    m_filterGrid->addWidget(row.option, at, 0);
    m_filterGrid->addWidget(row.box, at, 1, 1, boxColumns);
    m_criteria.append(row);
    return row;
}

// At least one criterion must have been added, since entry 0 is read even when no option is on. On
// -1 the user has already been told why, so the caller only has to stop.
int SearchFrame::chosenCriterion()
{
    int chosen = 0;
    for (int i = 0; i < m_criteria.size(); ++i)
        if (m_criteria[i].option->isChecked())
            chosen = i;
    return acceptsPattern(m_criteria[chosen].box, "THE SEARCH TEXT") ? chosen : -1;
}

bool SearchFrame::acceptsPattern(QLineEdit *box, const QString &caption)
{
    const FieldCheck refused = checkPattern(box->text(), caption, box->objectName());
    if (refused.ok())
        return true;
    showError(refused.message);
    box->setFocus();
    return false;
}

void SearchFrame::chainTabs(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// An empty onPick must stay an empty HandBack, because pickRow tests for that before calling;
// wrapped, it would look callable and throw. The key "1042" arrives as 1042, and text that is no
// whole number as 0.
SearchFrame::HandBack SearchFrame::numberHandBack(std::function<void(qint64 number)> onPick)
{
    if (!onPick)
        return {};
    return [onPick = std::move(onPick)](const QString &key) { onPick(key.toLongLong()); };
}

void SearchFrame::setPickRule(PickRule rule) { m_pick = std::move(rule); }

int SearchFrame::pickCaller() const { return m_pick ? m_pick->caller : 0; }

void SearchFrame::showError(const QString &text) { m_context.messages->info(this, text); }

bool SearchFrame::listTakesRead(const Outcome &read, const std::function<void()> &layOut)
{
    return gridsTakeRead(read, *m_context.messages, this, layOut);
}

void SearchFrame::pickRow(int row)
{
    if (!m_pick)
        return;
    const QString key = m_grid->textMatrix(row, m_pick->keyColumn).trimmed();
    // With keyColumn 0 and filledColumn 3 the key comes from column 0 and the text tested from
    // column 3; with -1 both come from column 0.
    const int filledColumn = m_pick->filledColumn < 0 ? m_pick->keyColumn : m_pick->filledColumn;
    const QString filled = m_grid->textMatrix(row, filledColumn);
    const SearchPick pick = m_pick->callers.forPick(pickCaller(), filled);
    if (pick == SearchPick::Ignore)
        return;
    // The hand-back must not delete this dialog, which is still used to close itself afterwards. A
    // pick that is not ignored closes the search even when there is no hand-back to call.
    if (pick == SearchPick::HandBack && m_pick->handBack)
        m_pick->handBack(key);
    close();
}
