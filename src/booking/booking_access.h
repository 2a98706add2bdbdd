#pragma once
#include <QString>
#include <array>

// What the booking form lets the user touch, from the booking's status and
// its lock flags (Chk_DocStatus). Widget-free; the form applies it. Each
// switch turns its controls on or off, or leaves them as they were.
enum class Switch { Keep, On, Off };

// The five buttons that open the booking's documents, in the order of their flags.
enum ChildDocument { MoneyReceipt, HotelNote, VehicleNote, OtherChargeNote, Payment, kChildDocuments };

struct BookingFlags {
    QString status;       // DOC_STATUS: empty (new), "APPRV", "CNCL"
    QString lockBooking;  // LCK_CBPT
    std::array<QString, kChildDocuments> lockChild;  // LCK_MONEYRCPT, LCK_ANCP01, LCK_ANCP02, LCK_ANCP03, LCK_PAYMENT
};

struct BookingAccess {
    Switch tabs = Switch::Keep;         // the tab control SSTab1
    Switch save = Switch::Keep;         // "Save Record { F3 }"
    Switch header = Switch::Keep;       // On: date, party, lead and quotation open with their searches; Off: locked
    Switch tourist = Switch::Keep;      // the seven tourist boxes
    Switch otherBoxes = Switch::Keep;   // file number and booked-by
    std::array<Switch, kChildDocuments> childDocuments{};
    // A document button that stays off because no accounts status has set
    // its flag yet: the form says which status is missing and where it is set.
    std::array<bool, kChildDocuments> statusMissing{};
    // Why Save, the header's searches and each document button are off
    // while this rule turns or keeps them off.
    QString saveWhyOff;
    QString headerWhyOff;
    std::array<QString, kChildDocuments> childWhyOff;
};

// What the form shows on such a button and lock: the lock's face, and the
// tooltip that says where the status is kept and where it is applied.
inline const QString kStatusMissingLock = QStringLiteral(" ACCOUNTS STATUS NOT SET");
QString Booking_StatusMissingText();

// Flags and status are compared without their outer blanks. A blank or "N"
// booking lock opens the tabs and Save, "Y" closes them (nothing else
// changes), another value changes nothing. A new booking opens its header
// and keeps the document buttons off; an approved one locks the header and
// follows each child flag ("N" on, "Y" off, else as it was; a blank flag
// means no accounts status has been applied yet). A cancelled
// booking is shown read-only: nothing of it can be changed or saved. Each
// control turned off carries the reason the form shows.
BookingAccess Booking_Access(const BookingFlags &flags);
