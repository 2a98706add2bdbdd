#include "app/date_picker.h"
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const QChar kSeparator = u'/';

bool isDigitKey(const QKeyEvent *event)
{
    return event->text().size() == 1 && event->text().at(0).isDigit();
}

bool isSeparatorKey(const QKeyEvent *event)
{
    return event->text() == QString(kSeparator);
}

} // namespace

DateBox::DateBox(QWidget *parent) : QDateEdit(QDate::currentDate(), parent)
{
    setCalendarPopup(true);
    setDisplayFormat("dd/MM/yyyy");
}

void DateBox::focusInEvent(QFocusEvent *event)
{
    QDateEdit::focusInEvent(event);
    setSelectedSection(DaySection);
}

bool DateBox::cursorAtPartStart() const
{
    const int cursor = lineEdit()->cursorPosition();
    return cursor == 0 || lineEdit()->text().at(cursor - 1) == kSeparator;
}

// A part showing all its digits (two, four for the year) can take no more: a
// digit typed into it, the cursor put inside it by a click or an arrow key,
// would be dropped.
bool DateBox::partIsFull() const
{
    const Section part = currentSection();
    return sectionText(part).size() >= (part == YearSection ? 4 : 2);
}

// The toolkit inserts a digit into the part's digits already shown (17 with
// a 1 typed in front of it stays 17); a selected part is replaced instead.
// A part half typed (the 1 of 15) takes the next digit as it is.
void DateBox::selectPartToBeTyped()
{
    QLineEdit *text = lineEdit();
    if (text->hasSelectedText() && text->selectedText() == text->text())
        setSelectedSection(DaySection);
    else if (!text->hasSelectedText() && (cursorAtPartStart() || partIsFull()))
        setSelectedSection(currentSection());
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    if (isSeparatorKey(event) && m_partJustFilled) {
        m_partJustFilled = false;
        event->accept();
        return;
    }
    const bool digit = isDigitKey(event);
    if (digit)
        selectPartToBeTyped();
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    m_partJustFilled = digit && currentSection() != before;
}

QDateEdit *makeDatePicker(QWidget *parent, const QString &name)
{
    auto *picker = new DateBox(parent);
    picker->setObjectName(name);
    return picker;
}
