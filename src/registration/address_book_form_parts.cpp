#include "registration/address_book_form_parts.h"
#include "app/vb_grid.h"
#include <QEvent>
#include <QRadioButton>

namespace {

class OptionOnFocus : public QObject {
public:
    OptionOnFocus(QWidget *field, QRadioButton *option) : QObject(field), m_option(option) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_option->setChecked(true);
        return false;
    }

private:
    QRadioButton *m_option;
};

} // namespace

void tickOptionOnFocus(QWidget *field, QRadioButton *option)
{
    field->installEventFilter(new OptionOnFocus(field, option));
}

void addResultRow(VbGrid *grid, int row, const QStringList &cells)
{
    grid->setTextMatrix(row, 1, QString::number(row));
    for (int i = 0; i < cells.size(); ++i)
        grid->setTextMatrix(row, i + 2, cells[i]);
    grid->addRow();
}
