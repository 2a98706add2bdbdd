#include "booking/booking_accounts_grids.h"

namespace booking_accounts {

namespace {

enum class Kind { Text, Amount, Count };

struct ColumnDef {
    QString caption;
    int width;
    Kind kind = Kind::Text;
};

GridLayout layoutOf(const QList<ColumnDef> &columns)
{
    GridLayout layout{{QString()}, {120}, {QString()}};
    for (const ColumnDef &c : columns) {
        layout.captions << c.caption;
        layout.widths << c.width;
        layout.emptyRow << (c.kind == Kind::Amount ? "0.00" : c.kind == Kind::Count ? "0" : QString());
    }
    return layout;
}

// The first columns every document list starts with.
QList<ColumnDef> documentColumns(const QString &dateCaption)
{
    return {{"SLNO", 800}, {dateCaption, 1200}, {"DOCUMNT NO", 1200}};
}

QList<ColumnDef> partyColumns()
{
    return {{"PARTY CODE", 1200}, {"PARTY NAME", 3000}};
}

} // namespace

GridLayout moneyReceiptLayout()
{
    return layoutOf(documentColumns("DOCUMNT DT") + QList<ColumnDef>{{"AMOUNT /-", 1500, Kind::Amount},
                                                                    {"DB BANK", 2500},
                                                                    {"PAY MODE", 1500},
                                                                    {"INSTRUMNT NO", 1500},
                                                                    {"INSTR DT", 1200},
                                                                    {"INSTR BANK", 2500},
                                                                    {"REMARKS", 3500},
                                                                    {"CREATED BY - ON", 4500}});
}

GridLayout fundAdjustmentLayout()
{
    return layoutOf(documentColumns("DOCUMNT DT") + QList<ColumnDef>{{"ADJ TYPE", 1500},
                                                                    {"AMOUNT INR /-", 1500, Kind::Amount},
                                                                    {"CREATED BY - ON", 4500}});
}

GridLayout hotelNoteLayout()
{
    QList<ColumnDef> columns = documentColumns("DOCUMNT DT") + partyColumns();
    columns << ColumnDef{"TOTAL AMOUNT", 1500, Kind::Amount} << ColumnDef{"CHK-IN DT", 1200}
            << ColumnDef{"CHK-OT DT", 1200} << ColumnDef{"HOTEL NAME", 2500} << ColumnDef{"PLACE NAME", 1800}
            << ColumnDef{"ROOM TYPE", 1200} << ColumnDef{"ROOM TYPE-2", 1300} << ColumnDef{"MEAL PLAN", 1000};
    // Rooms, single rooms, extra beds and the two kinds of children.
    for (const char *charge : {"ROOM", "SINGLE", "EXT BED", "CWB", "CNB"})
        columns << ColumnDef{QString("%1 NOS").arg(charge), 900, Kind::Count}
                << ColumnDef{QString("%1 RATE").arg(charge), 1200, Kind::Amount}
                << ColumnDef{QString("%1 DAYS").arg(charge), 900, Kind::Count}
                << ColumnDef{QString("%1 COST").arg(charge), 1200, Kind::Amount};
    columns << ColumnDef{"GRAND TOTAL", 1500, Kind::Amount} << ColumnDef{"REMARKS", 3500}
            << ColumnDef{" CREATED BY - ON", 4500};
    return layoutOf(columns);
}

GridLayout vehicleNoteLayout()
{
    return layoutOf(documentColumns("TOUR DATE") + partyColumns() +
                    QList<ColumnDef>{{"TOTAL AMOUNT", 1500, Kind::Amount},
                                     {"VEHICLE BRAND", 2500},
                                     {"VEH. NOS", 900, Kind::Count},
                                     {"VEHICLE RATE", 1500, Kind::Amount},
                                     {"REMARKS", 3500},
                                     {"CREATED BY - ON", 4500}});
}

GridLayout otherChargeNoteLayout()
{
    return layoutOf(documentColumns("DOCUMNT DT") + partyColumns() +
                    QList<ColumnDef>{{"TOTAL AMOUNT", 1500, Kind::Amount},
                                     {"DESCRIPTION", 2500},
                                     {"OTY", 900, Kind::Count},
                                     {"OTHER RATE", 1500, Kind::Amount},
                                     {"REMARKS", 3500},
                                     {"CREATED BY - ON", 4500}});
}

GridLayout outstandingLayout()
{
    return layoutOf(QList<ColumnDef>{{"SLNO", 800}} + partyColumns() +
                    QList<ColumnDef>{{"TOTL DB AMT", 1800, Kind::Amount},
                                     {"TOTL CR AMT", 1800, Kind::Amount},
                                     {"BALANCE AMT /-", 1800, Kind::Amount}});
}

GridLayout outstandingSummaryLayout()
{
    return layoutOf({{"TOTAL FUND RECV", 2000, Kind::Amount},
                     {"TOTAL PAYMENTS", 2000, Kind::Amount},
                     {"BALANCE AMT", 2000, Kind::Amount}});
}

GridLayout paymentLayout()
{
    return layoutOf(documentColumns("DOCUMNT DT") + partyColumns() +
                    QList<ColumnDef>{{"AMOUNT /-", 1500, Kind::Amount},
                                     {"DB BANK", 2500},
                                     {"PAY MODE", 1500},
                                     {"INSTRUMNT NO", 1500},
                                     {"INSTR DT", 1200},
                                     {"REMARKS", 3500},
                                     {"CREATED BY - ON", 4500}});
}

} // namespace booking_accounts
