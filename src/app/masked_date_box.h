#pragma once
#include <QDate>
#include <QLineEdit>

// A date typed day/month/year into the mask "##/##/####", a blank standing for
// each digit not typed yet: blank it reads "  /  /    ". Dates that may be left
// out (an instrument's date) are typed here; a whole, real date is stored in
// the database's date form (dialect::toStored), a blank box stores nothing.
// The box holds only digits 0 to 9, its slashes and blanks: a paste or other
// edit that would bring in anything else (a NUL, a letter, another script's
// digit) is refused and the box keeps what it held.
class MaskedDateBox : public QLineEdit {
    Q_OBJECT
public:
    static constexpr const char *kBlankText = "  /  /    ";

    explicit MaskedDateBox(QWidget *parent = nullptr);

    // What the box shows, blanks included ("05/03/2024", "  /  /    ", "05/  /    ").
    QString maskText() const;
    // No digit typed.
    bool isBlank() const;
    // The date typed; invalid while the box is blank, partly typed or holds no real date.
    QDate date() const;
    // Shows the date, or blanks the box for an invalid one.
    void setDate(const QDate &date);
    void clearDate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Pastes the clipboard only when it holds nothing but a date's characters.
    void pasteDateOnly();
    void refuseForeignText();

    QString m_held;  // the last text of digits, slashes and blanks
};
