/*
 * Builds a search form's pairs of radio button and text box and keeps them in step both ways.
 * Focus in the box ticks the option, and a click on the option moves the focus to the box. Where a
 * search is given, Enter in the box runs it.
 */
#include "app/search_criterion.h"
#include "app/key_filters.h"
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Entering the field turns the option on; with a search, Enter in the field
// turns it on and runs the search.
class CriterionKeys : public QObject {
public:
    CriterionKeys(QWidget *field, QRadioButton *option, std::function<void()> search)
        : QObject(field), m_option(option), m_search(std::move(search))
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_option->setChecked(true);
        if (m_search && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Ticked before the search runs, so that a search reading the options finds this
                // one on.
                m_option->setChecked(true);
                m_search();
                // Consumes the key, so neither the box nor the form acts on the same Enter.
                return true;
            }
        }
        return false;
    }

private:
    QRadioButton *m_option;
    std::function<void()> m_search;
};

} // namespace

void tickOptionOnFocus(QWidget *field, QRadioButton *option)
{
    // The empty search leaves Enter to the field.
    field->installEventFilter(new CriterionKeys(field, option, {}));
}

SearchCriterion makeSearchCriterion(QWidget *form, const QString &optionName, const QString &caption,
                                    const QString &boxName, std::function<void()> search)
{
    auto *option = new QRadioButton(caption, form);
    option->setObjectName(optionName);
    auto *box = new QLineEdit(form);
    box->setObjectName(boxName);
    installSelectAllOnFocus(box);
    box->installEventFilter(new CriterionKeys(box, option, std::move(search)));
    // clicked, unlike toggled, is not sent by setChecked, so a tick made by the filter does not
    // come back here.
    QObject::connect(option, &QRadioButton::clicked, box, [box, option] {
        if (option->isChecked())
            box->setFocus();
    });
    return {option, box};
}
