#pragma once
#include "app/money.h"
#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The pricing of a hotel stay, shared by the entry and the modification form
// of the hotel advice note: the nights between check-in and check-out, five
// priced parts (each count x rate per night x nights) and their sum.

enum StayPart { RoomPart, SingleRoomPart, ExtraBedPart, ChildWithBedPart, ChildNoBedPart, kStayParts };

// The stored columns of each part, in the note and in the quotation's hotel
// lines alike: count, rate, nights, total.
constexpr const char *kPartColumns[kStayParts][4] = {
    {"NOOF_ROOM", "ROOM_RATE", "DAYS_ROOM", "TOTL_ROOMCOST"},
    {"NOOF_ROOMSNGL", "SNGLROOM_RATE", "DAYS_ROOMSNGL", "TOTL_SNGLROOMCOST"},
    {"NOOF_EXTBED", "EXTRBED_RATE", "DAYS_EXTBED", "TOTL_EXTRABEDCOST"},
    {"NOOF_CWB", "CWB_RATE", "DAYS_CWB", "TOTL_CWBCOST"},
    {"NOOF_CNB", "CNB_RATE", "DAYS_CNB", "TOTL_CNBCOST"}};

// What the pricing reads: the two dates and the ten boxes as they stand.
struct StayInput {
    QDate checkIn;
    QDate checkOut;
    std::array<QString, kStayParts> counts;
    std::array<QString, kStayParts> rates;
};

// What the labels of the stay show. A figure whose inputs do not read as
// numbers keeps what it showed before, as the labels did.
struct StayFigures {
    qint64 tourDays = 0;                        // lbl_Days
    std::array<qint64, kStayParts> nights{};    // the five nights labels
    std::array<Money, kStayParts> totals{};     // each rounded to two decimals
    Money grandTotal;
};

// Calc_GrandTotal: nights = check-out less check-in (negative when the
// check-out comes first); each part's total is count x rate x nights rounded
// once to two decimals, skipped when its count or rate is no number or the
// product leaves the range; the grand total is the sum of the five totals as
// they then stand.
void Calc_GrandTotal(const StayInput &input, StayFigures &figures);

// count x rate x nights rounded to two decimals; nothing when the count or the
// rate is no number, or the product leaves the range.
std::optional<Money> stayPartTotal(const QString &count, const QString &rate, qint64 nights);

// The text a rate box takes when it is left: empty becomes "0.00", a number
// its two-decimal form ("12.5" -> "12.50"); nothing (the text stays) for text
// that is no number.
std::optional<QString> rateOnLeave(const QString &boxText);
// The text a count box takes when it is left: "0" for an empty box; nothing
// (the text stays) otherwise.
std::optional<QString> countOnLeave(const QString &boxText);

// A label's text: one blank before the figure.
QString nightsLabel(qint64 nights);
QString amountLabel(const Money &amount);
