#pragma once
#include "db/schema.h"
#include <QString>
#include <QVariant>
#include <optional>

// Keeps what a user types within what its column holds, so that every engine
// gives the same clear message before anything is drawn or written, instead of
// its own error (text longer than a VARCHAR, a whole number past INTEGER) or a
// silently altered value (text cut at a NUL character).
//
// The sizes come from the table's declaration: the area that declares a table
// exports the Column values its forms type into (see registration/party_columns.h),
// declares the table with them, and hands the same values to these checks and
// to its boxes. No second number can drift from the declaration.
//
// In a record's check (logic, no widgets), in the order of the form's fields:
//     if (const FieldCheck c = checkText(r.name, party_columns::name(), "PARTY NAME", "txt_PartyName"); !c.ok())
//         return {c.message, c.field};
//     if (const FieldCheck c = checkCount(pax, lead_columns::pax(), "NO OF PAX", "txt_NoOfPax"); !c.ok())
//         return {c.message, c.field};
// and in the form: box->setMaxLength(boxLength(party_columns::name()));
// A multi-line box also has limitPlainText (app/box_limits.h).
// A box whose text only feeds a search (a LIKE pattern) is checked with
// checkPattern: no control character; its length refuses nothing. A grid cell
// bound to a column (app/bound_grid_form.h) takes cellRefusal as its refusal.
// ledger::save refuses any value past its column whatever path sent it, in
// the column's name: a document's form checks first, in its own words.

// A refusal: the message to show and the objectName of the control to focus.
struct FieldCheck {
    QString message;
    QString field;
    bool ok() const { return message.isEmpty(); }
};

// Whether a box takes several lines: then line breaks and tabs are its layout.
enum class Lines { One, Several };

// True when the text holds a control character (NUL included) that a box of
// that kind does not take, half of a surrogate pair without its other half
// (as a paste may hold: the embedded engine would join it to the character
// after it, and that character would be lost), or a byte-order mark.
bool holdsControlCharacter(const QString &text, Lines lines = Lines::One);

// The first such character of the text, named as a refusal names it: "A LINE
// BREAK", "A TAB", "AN INVISIBLE MARK (U+FEFF)", "A CONTROL CHARACTER
// (U+001B)", "HALF OF A CHARACTER (U+D83C)". Empty when it holds none.
QString unstorableCharacter(const QString &text, Lines lines = Lines::One);

// The first character of the text that no engine stores whatever the box,
// named as above; empty when it holds none. They are a NUL (a text is cut at
// it), half of a surrogate pair alone, and a byte-order mark, U+FEFF (as text
// pasted from some editors and spreadsheets begins), or its reversed form
// U+FFFE. Where one begins a text, the drivers take it for a mark of the
// encoding: the embedded engine drops U+FEFF from a text it is given and
// swaps the two bytes of every character after U+FFFE; Qt's ODBC driver does
// the same with a text it reads, and Qt's PostgreSQL driver drops a leading
// U+FEFF. It is refused wherever it stands, since trimming or cutting a text
// can bring it to the start.
QString characterNoEngineStores(const QString &text);

// The refusal of a text holding a character that a box of that kind does not
// take, naming the field by `caption` and the first such character:
// "REMARKS HOLDS A LINE BREAK, WHICH CANNOT BE STORED ....". Empty when the
// text holds none.
QString characterRefusal(const QString &text, const QString &caption, Lines lines = Lines::One);

// A typed text for its column: no control character the box does not take,
// and no more characters than the column declares (an unsized text column
// takes any length). `caption` names the field in the message.
FieldCheck checkText(const QString &text, const Column &column, const QString &caption, const QString &control,
                     Lines lines = Lines::One);

// A whole number for its column: within INTEGER's 32 bits or BIGINT's 64.
FieldCheck checkCount(qint64 value, const Column &column, const QString &caption, const QString &control);

// A typed search pattern: refused only for a control character, which the
// refusal names as characterRefusal does.
FieldCheck checkPattern(const QString &pattern, const QString &caption, const QString &control);

// A value typed into a grid cell, judged for its column: why it may not be
// written, or the value to write, which is what was judged. A text is written
// as typed, blanks and all; a whole number as the figure its text stands for.
struct CellValue {
    QString refusal;  // empty when it may be written
    QVariant value;   // what is written
    bool ok() const { return refusal.isEmpty(); }
    static CellValue refused(const QString &why) { return {why, {}}; }
    static CellValue written(const QVariant &value) { return {{}, value}; }
};

// Whether a cell must hold something (a key): then a cell left empty, or of
// blanks only, is refused.
enum class Required { No, Yes };

// A value typed into a grid cell bound to the column (app/bound_grid_form.h),
// judged before anything is sent, in the words of checkText for a text
// column. A whole-number column refuses a cell of blanks only (spaces, a
// no-break space) or holding a character no text may hold (a TAB, a line
// break), what is no whole number, and what lies past the column's range;
// a cell emptied is written empty (NULL). A null value is a cell of a new row
// never typed into; a value that is no text was read back from the table or
// set by the program, and is written as it stands. A required cell left
// empty, or of blanks only, is refused: "DOC CODE CANNOT BE BLANK ...."; one
// never typed into passes where the column has a default, which it takes.
CellValue cellValue(const QVariant &value, const Column &column, const QString &caption,
                    Required required = Required::No);
// What every figure's cell is judged for before its figure is read: a
// character no text may hold, a cell emptied (written empty unless required)
// or of blanks only. Nothing when the cell holds a figure to read.
std::optional<CellValue> unreadableFigure(const QString &text, const Column &column, const QString &caption,
                                          Required required);
// Its refusal alone; empty when the value may be written.
QString cellRefusal(const QVariant &value, const Column &column, const QString &caption,
                    Required required = Required::No);

// The decimals a column of figures keeps: an amount's two; 0 for any other.
int columnDecimals(const Column &column);
// The decimals of a figure typed as text ("12.50" keeps 1, "0.005" 3): its
// digits after the point, the zeros that end them not counted.
int typedDecimals(const QString &figure);

// The length a one-line box for the column takes: the declared size, or
// QLineEdit's own limit for an unsized text.
int boxLength(const Column &column);

// The range of whole numbers a column holds.
qint64 smallestCount(const Column &column);
qint64 largestCount(const Column &column);

// The messages, for a caller that checks a value of its own kind.
QString tooLongMessage(const QString &caption, int size);
QString tooLargeMessage(const QString &caption, const Column &column);
QString tooSmallMessage(const QString &caption, const Column &column);
// `character` as unstorableCharacter names it.
QString unstorableCharacterMessage(const QString &caption, const QString &character);
QString blankMessage(const QString &caption);
QString tooManyDecimalsMessage(const QString &caption, int decimals);
// A cell of blanks only where a figure is asked for.
QString blanksOnlyMessage(const QString &caption);
