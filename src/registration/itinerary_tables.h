#pragma once
#include <QList>
#include <QString>

// The itinerary master: one header row, eleven note texts and the day lines,
// all keyed by the itinerary number that the counter "ITNHD" hands out.
inline const QString kItineraryCounter = "ITNHD";

// One note text of an itinerary: its stored code, the caption of its tab on the
// header form and the name of the box that edits it.
struct ItineraryNoteDef {
    QString code;
    QString caption;
    QString boxName;
};

// The eleven notes in the order of the header form's tabs, which is also the
// order in which a save writes them.
const QList<ItineraryNoteDef> &itineraryNotes();
