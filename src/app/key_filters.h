#pragma once
#include <QString>

class QWidget;

// Key filters of the entry fields. A key code is the character code a typed key
// delivers (8 backspace, 45 minus, 46 point, 48..57 digits); 0 cancels the key.

// Codes, numbers and quantities: digits, backspace and the minus sign.
int Key_DigitsMinus(int key);
// Rates and amounts, always followed by Key_Decimal: digits, the point, backspace.
int Key_NumberPoint(int key);
// `text` is the field's text stripped of blanks. While it is not empty and holds
// no point any key passes; otherwise only digits and backspace.
int Key_Decimal(const QString &text, int key);
// A small letter a..z becomes its capital.
void Key_UpperCase(int &key);

// Toolkit side: which routines a field runs on every typed character.
enum class KeyFilterKind {
    DigitsMinus,         // Key_DigitsMinus
    NumberPointDecimal,  // Key_NumberPoint, then Key_Decimal
    DecimalOnly,         // Key_Decimal alone
    UpperCase,           // Key_UpperCase
};

// Filters the characters typed into a QLineEdit, QTextEdit or QPlainTextEdit
// (other widgets are left alone). Only a typed printable character or backspace
// is filtered; navigation, Enter, Esc, Tab, Delete, function keys and Ctrl
// shortcuts pass untouched, and pasted text is not filtered.
void installKeyFilter(QWidget *field, KeyFilterKind kind);

// Selects the whole text of a QLineEdit, QTextEdit, QPlainTextEdit or spin/date
// box; anything else (or null) is ignored.
void Select_AllText(QWidget *field);
// Selects the whole text whenever the field gets the focus, by keyboard or mouse.
void installSelectAllOnFocus(QWidget *field);

// Centres `form` over `container` (null: the available area of the form's
// screen). A top-level form is placed in global coordinates; a form that is a
// child widget (an MDI sub-window) is centred within its parent. Returns false,
// leaving the form where it is, when the container is not a window.
bool Centre_Form(QWidget *form, QWidget *container = nullptr);
