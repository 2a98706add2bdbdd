#pragma once
#include <QColor>
#include <QString>

// Colours are written in the &HBBGGRR form (blue, green, red) throughout the
// stored data and the forms; these helpers turn them into real colours.
inline QColor vbColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline constexpr quint32 kApprovedColour = 0xFFFFC0;   // saved documents, locked fields
inline constexpr quint32 kCancelledColour = 0x80C0FF;  // cancelled documents
inline constexpr quint32 kPendingColour = 0xFFC0FF;    // "PND" and "NC"
inline constexpr quint32 kMainBackColour = 0xFAF0DD;   // RGB(221, 240, 250)

// Row colour of a document status in lists; invalid for statuses without one.
inline QColor statusColour(const QString &status)
{
    const QString s = status.trimmed();
    if (s == "APPRV")
        return vbColour(kApprovedColour);
    if (s == "CNCL")
        return vbColour(kCancelledColour);
    if (s == "PND" || s == "NC")
        return vbColour(kPendingColour);
    return {};
}
