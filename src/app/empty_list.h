#pragma once
#include <QString>

class QComboBox;

// Where the entries of a pick list are made, said briefly in the empty list
// itself and whole in its tooltip and in a refusal that needed an entry.
struct WhereFilled {
    QString brief;
    QString full;
};

// A pick list whose entries are made on another form says so while it has
// none, as an off button says why it is off. Called after each fill of the
// list; filled, it shows its own tooltip again. An empty `where` (as after a
// read that failed) says nothing.
void sayWhereFilled(QComboBox *list, const WhereFilled &where);

// A refused save's message, followed by where the entries of `list` are made
// when the list has none (as sayWhereFilled was told).
QString withWhereFilled(const QString &message, const QComboBox *list);

// Where the entries of a master are made: the menu entry of its form, and
// what its entries are, as a list of them is named ("room types").
WhereFilled masterWhere(const QString &menuEntry, const QString &entries);

// Where the account heads of a document code are made.
WhereFilled accountHeadsWhere(const QString &docCode);
