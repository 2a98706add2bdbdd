#pragma once
#include "app/app_context.h"
#include "app/modal_dialog.h"
#include "app/search_callers.h"
#include "app/search_criterion.h"
#include "db/outcome.h"
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QList>
#include <functional>
#include <optional>
#include <utility>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class VbGrid;

// The frame every search form stands in: its filter panel (Frame1) over the
// "&Detailed List" (Frame2) that holds the list Grid1, the date range, the
// "&Show Record" button, Esc closing it, and what a pick in the list (Enter or
// a double click) does for the form that asked. A search adds its own
// filters, its statement and its columns, and tells its callers as data.
class SearchFrame : public QDialog {
    Q_OBJECT
public:
    // Hands the picked row's key (trimmed) back to the asking form.
    using HandBack = std::function<void(const QString &key)>;

    // The hand-back of a key that is a document number; none without `onPick`.
    static HandBack numberHandBack(std::function<void(qint64 number)> onPick);

    // Lists the rows the filters ask for; the Show button runs it.
    virtual void Load_Grid1() = 0;

protected:
    SearchFrame(AppContext &context, const QString &name, const QString &title, QWidget *parent);

    struct DateRange {
        QDateEdit *from;
        QDateEdit *to;
    };
    // txt_FrmDate and txt_ToDate on today's date, captioned "&FROM DATE"
    // (Label1) and "&TO DATE" (Label2), along a row or down a column of the
    // filter panel from (row, column).
    DateRange addDateRange(int row, int column, Qt::Orientation along);
    // A filter option of the panel.
    QRadioButton *makeOption(const QString &name, const QString &caption);
    // Makes the options one group: choosing one clears the others.
    void groupOptions(const QList<QRadioButton *> &options);
    // A filter box of the panel, its text selected on entry; `digitsOnly`
    // takes digits, backspace and "-" only.
    QLineEdit *makeBox(const QString &name, bool digitsOnly);
    // The ":::" button that opens another search.
    QPushButton *makeSearchButton(const QString &name);
    // The "&Show Record" button (Cmd_Show), which lists; the search places it.
    QPushButton *makeShowButton(QWidget *parent);
    // Puts the filter panel over the list, sizes the search, lets Esc close it
    // and, when `centred`, centres it over the asking window. Grid1 exists from here.
    void finishFrame(int width, int height, bool centred = true);
    // An option row searched by the text of its box; Enter in the box lists.
    // The rows are numbered in the order they are added, from 0, and stand in
    // the panel's first columns, one row each, the box `boxColumns` wide; their
    // options form one group.
    SearchCriterion addCriterion(const QString &optionName, const QString &caption, const QString &boxName,
                                 int boxColumns = 1);
    // The number of the row whose option is on (the first when none), or -1
    // when its text is refused as a search pattern, which is shown.
    int chosenCriterion();
    // Whether `box` holds a pattern a search takes; otherwise shows why,
    // puts the focus in the box and answers false.
    bool acceptsPattern(QLineEdit *box, const QString &caption);

    // Tab moves through `order` one by one.
    void chainTabs(const QList<QWidget *> &order);

    // What a pick does: the key is the text of `keyColumn`; a row whose
    // `filledColumn` (the key's own when -1) is blank picks nothing; then
    // `callers` tell, by `caller`, whether `handBack` gets the key. Without a
    // rule a pick does nothing.
    struct PickRule {
        int keyColumn;
        SearchCallers callers;
        int caller;
        HandBack handBack;
        int filledColumn = -1;
    };
    void setPickRule(PickRule rule);
    // The caller number a pick goes by: the rule's, unless the search reads
    // it elsewhere when the pick comes.
    virtual int pickCaller() const;

    // Shows a failed read's text.
    void showError(const QString &text);
    // Whether a read may replace the list shown (gridsTakeRead,
    // app/grids_after_read.h): once it succeeded, `layOut` laying the list
    // out empty first; a failure is told and leaves it as it was.
    bool listTakesRead(const Outcome &read, const std::function<void()> &layOut);

    AppContext &m_context;
    QGroupBox *m_filters = nullptr;
    QGridLayout *m_filterGrid = nullptr;
    VbGrid *m_grid = nullptr;
    QList<SearchCriterion> m_criteria;

private:
    void pickRow(int row);

    std::optional<PickRule> m_pick;
    QButtonGroup *m_criteriaGroup = nullptr;
};

// Makes a search over the window of `asker` and shows it application-modal,
// returning at once; the hand-back runs on the pick, before the search closes.
template <class Search, class... Args> Search *openSearchOver(QWidget *asker, Args &&...args)
{
    auto *search = new Search(std::forward<Args>(args)..., asker ? asker->window() : nullptr);
    showModalDialog(search);
    return search;
}
