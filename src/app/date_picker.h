#pragma once
#include <QDateEdit>
#include <QString>

class QWidget;

// A date box as the forms show one: today's date, a calendar to pick from,
// and the day first ("dd/MM/yyyy"). Every date box of the program is made here.
QDateEdit *makeDatePicker(QWidget *parent, const QString &name);

// The box behind makeDatePicker. A digit typed at the start of a part (day,
// month, year), or inside a part already whole, replaces that part instead of
// merging with the date shown, so
// "10/01/2027" typed key by key, typed over the whole text, pasted or typed
// part by part is taken as typed. Entering the box selects its day.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool cursorAtPartStart() const;
    bool partIsFull() const;
    void selectPartToBeTyped();

    // The last digit filled a part and moved on to the next one; the
    // separator typed after it must not move on a second time.
    bool m_partJustFilled = false;
};
