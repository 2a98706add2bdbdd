/*
 * Describes the accounts grids as lists of caption, width and, for figures, a number format, which
 * layoutOf turns into a GridLayout. The functions read no data and keep no state between calls.
 * The hotel grid is assembled from a table of repeated groups, and the vehicle and other-charge
 * grids come from one shared helper. The column counts in the header are one higher than the
 * entries listed here: fundAdjustmentLayout lists six and is counted as seven.
 */
#include "booking/booking_accounts_grids.h"
#include "booking/grid_frame.h"

namespace booking_accounts {

using grid_frame::Column;
using grid_frame::layoutOf;

namespace {

// Both formats are built during static initialization, so a layout must not be asked for from
// another source file's static initializer: the order between files is not fixed, and the strings
// might not exist yet.
const QString kAmount = "0.00";
const QString kCount = "0";

} // namespace

GridLayout moneyReceiptLayout()
{
    return layoutOf({{"SLNO", 800},
                     {"DOCUMNT DT", 1200},
                     {"DOCUMNT NO", 1600},
                     {"AMOUNT /-", 2000, kAmount},
                     {"DB BANK", 2000},
                     {"PAY MODE", 1500},
                     {"INSTRUMNT NO", 1800},
                     {"INSTR DT", 1200},
                     {"INSTR BANK", 2000},
                     {"REMARKS", 3500},
                     {"CREATED BY - ON", 4500}});
}

GridLayout fundAdjustmentLayout()
{
    return layoutOf({{"SLNO", 800},
                     {"DOCUMNT DT", 1200},
                     {"DOCUMNT NO", 1500},
                     {"ADJ TYPE", 2000},
                     {"AMOUNT INR /-", 2000, kAmount},
                     {"CREATED BY - ON", 4500}});
}

// The result has 13 leading entries, 5 groups of 4 and 3 closing ones, 36 in all. The sales form
// changes only the width of DOCUMNT NO, so column positions are the same in both forms.
GridLayout hotelNoteLayout(bool salesForm)
{
    QList<Column> columns = {{"SLNO", 800},
                             {"DOCUMNT DT", 1200},
                             {"DOCUMNT NO", salesForm ? 1400 : 1500},
                             {"PARTY CODE", 1500},
                             {"PARTY NAME", 3000},
                             {"TOTAL AMOUNT", 1800, kAmount},
                             {"CHK-IN DT", 1200},
                             {"CHK-OT DT", 1200},
                             {"HOTEL NAME", 2500},
                             {"PLACE", 2000},
                             {"ROOM TYPE-I", 2000},
                             {"ROOM TYPE-II", 2000},
                             {"MEAL PLAN", 2000}};
    // Rooms, single rooms, extra beds, children with and without bed: how
    // many, the rate, the nights and the cost.
    const struct {
        // There is no caption for the days because every group uses the same "DAYS"; that column
        // can be told apart only by its position, not by its caption.
        const char *count, *rate, *cost;
        // The cost column has no width of its own and takes rateWidth, so widening a rate widens
        // its cost as well.
        int countWidth, rateWidth;
    } groups[] = {{"NOOF ROOM", "ROOM RATE", "ROOM COST", 1000, 1500},
                  {"NOOF SNGL", "SNGL RATE", "SNGL COST", 1000, 1500},
                  {"EXT BED", "EXT RATE", "EXT COST", 1000, 1200},
                  {"CWB", "CWB RATE", "CWB COST", 800, 1200},
                  {"CNB", "CNB RATE", "CNB COST", 800, 1200}};
    // The CWB group, for example, becomes "CWB" at 800, "CWB RATE" at 1200, "DAYS" at 800 and "CWB
    // COST" at 1200.
    for (const auto &g : groups)
        columns << Column{g.count, g.countWidth, kCount} << Column{g.rate, g.rateWidth, kAmount}
                << Column{"DAYS", 800, kCount} << Column{g.cost, g.rateWidth, kAmount};
    columns << Column{"GRAND TOTAL", 2000, kAmount} << Column{"REMARKS", 4500} << Column{" CREATED BY - ON", 4500};
    return layoutOf(columns);
}

namespace {

// The vehicle and other-charge grids differ in four captions only.
GridLayout noteLayout(const QString &dateCaption, const QString &what, const QString &count, const QString &rate)
{
    // Only the count and the rate among the passed captions head formatted columns; the date and
    // the description columns are left without a number format.
    return layoutOf({{"SLNO", 800},
                     {dateCaption, 1200},
                     {"DOCUMNT NO", 1500},
                     {"PARTY CODE", 1500},
                     {"PARTY NAME", 3000},
                     {"TOTAL AMOUNT", 2000, kAmount},
                     {what, 2000},
                     {count, 1000, kCount},
                     {rate, 1500, kAmount},
                     {"REMARKS", 4500},
                     {"CREATED BY - ON", 4500}});
}

} // namespace

// The flag swaps the caption of the date column only; its width and place stay as they are.
GridLayout vehicleNoteLayout(bool salesForm)
{
    return noteLayout(salesForm ? "DOCUMNT DT" : "TOUR DATE", "VEHICLE BRAND", "VEH. NOS", "VEHICLE RATE");
}

GridLayout otherChargeNoteLayout() { return noteLayout("DOCUMNT DT", "DESCRIPTION", "OTY", "OTHER RATE"); }

GridLayout outstandingLayout()
{
    return layoutOf({{"SLNO", 800},
                     {"PARTY CODE", 1300},
                     {"PARTY NAME", 3000},
                     {"TOTL DB AMT", 2000, kAmount},
                     {"TOTL CR AMT", 2000, kAmount},
                     {"BALANCE AMT /-", 2000, kAmount}});
}

// These are totals without a party, so there is no SLNO or party column as in outstandingLayout.
GridLayout outstandingSummaryLayout()
{
    return layoutOf({{"TOTAL FUND RECV", 2000, kAmount},
                     {"TOTAL PAYMENTS", 2000, kAmount},
                     {"BALANCE AMT", 2000, kAmount}});
}

// Payments and refunds share this layout, so a change here alters both grids. Unlike the money
// receipts it names the party and has no INSTR BANK column.
GridLayout paymentLayout()
{
    return layoutOf({{"SLNO", 800},
                     {"DOCUMNT DT", 1200},
                     {"DOCUMNT NO", 1600},
                     {"PARTY CODE", 1300},
                     {"PARTY NAME", 3000},
                     {"AMOUNT /-", 2000, kAmount},
                     {"DB BANK", 2000},
                     {"PAY MODE", 1500},
                     {"INSTRUMNT NO", 1800},
                     {"INSTR DT", 1200},
                     {"REMARKS", 3500},
                     {"CREATED BY - ON", 4500}});
}

} // namespace booking_accounts
