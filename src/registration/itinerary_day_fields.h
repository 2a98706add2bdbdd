#pragma once
#include "registration/itinerary_lines.h"
#include <QList>
#include <QString>
#include <utility>

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QWidget;

// The boxes of one itinerary day line that both day editors show: the
// itinerary's own lines and a quotation's copy of them.
struct ItineraryDayFields {
    QLineEdit *slno = nullptr;
    QLineEdit *day = nullptr;
    QLineEdit *place = nullptr;
    QLineEdit *dist = nullptr;
    QLineEdit *time = nullptr;
    QCheckBox *showDist = nullptr;
    QCheckBox *showHours = nullptr;
    QPlainTextEdit *desc = nullptr;

    // Serial, distance and time "0", the texts cleared, both ticks on.
    void clear();
    // Shows a stored line over cleared boxes: a null column leaves its box as
    // it is, and a flag unticks only when stored as "N".
    void show(const StoredLine &line);
    // The line as typed, every text trimmed (the description of its spaces only).
    ItineraryLine line() const;
};

// Makes the boxes in `panel`, with their limits, key filters and tool tips,
// and lays them out: serial, day and each (caption, value label) of `codes`
// on the first line; the places; distance, time and the two ticks; the
// description. Leaving the serial blank puts "0" back.
ItineraryDayFields makeItineraryDayFields(QWidget *panel, const QList<std::pair<QString, QLabel *>> &codes);

// Lays a day editor out: its tool bar, the panel of boxes, the list of days
// below taking the room left; then sizes it and centres it over the window
// of its parent.
void layOutDayEditor(QDialog *editor, QToolBar *bar, QWidget *fields, QWidget *list);
