#include "quotation/lines/line_itinerary_grid.h"
#include "app/busy_cursor.h"
#include "app/number_text.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "db/dialect.h"
#include "db/sql.h"
#include <QFont>
#include <QLocale>
#include <QSqlQuery>

namespace quotation_lines {

QList<ItineraryGridDay> readItineraryGridDays(const QSqlDatabase &db, const QString &itineraryNo,
                                              const QString &quotationNo, const QDate &journeyStart)
{
    QList<ItineraryGridDay> days;
    const auto itinerary = wholeNumber(itineraryNo);
    const auto quotation = wholeNumber(quotationNo);
    if (!itinerary || !quotation)
        return days;

    QSqlQuery query(db);
    if (!sql::run(query,
                  "SELECT ITN_PLACE FROM M_TBL_ITINERARY_DETAILS_QUOTE"
                  " WHERE ITN_DOCNO = ? AND QUOT_NO = ? ORDER BY ITN_SLNO",
                  {*itinerary, *quotation}))
        return days;
    while (query.next()) {
        ItineraryGridDay day;
        day.day = int(days.size()) + 1;
        day.date = journeyStart.isValid() ? journeyStart.addDays(day.day - 1) : QDate();
        day.place = query.value(0).toString().trimmed();
        days.append(day);
    }
    return days;
}

QString itineraryGridDateText(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QLocale().toString(date, "dd/MM/yyyy - ddd");
}

QString lineDateText(const QVariant &stored)
{
    if (stored.isNull())
        return {};
    const QDateTime when = dialect::dateTimeFrom(stored);
    if (!when.isValid())
        return stored.toString().trimmed();
    if (when.time() == QTime(0, 0))
        return QLocale::system().toString(when.date(), QLocale::ShortFormat);
    return QLocale::system().toString(when, QLocale::ShortFormat);
}

void applyLineGridLook(VbGrid &grid)
{
    grid.setFont(QFont("Arial", 8));
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    grid.setPalette(palette);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void alignLineGridCells(VbGrid &grid)
{
    for (int c = 1; c < grid.columnCount(); ++c)
        grid.setColumnAlignment(c, Qt::AlignLeft | Qt::AlignBottom);
}

VbGrid *makeItineraryGrid(QWidget *parent)
{
    auto *grid = new VbGrid(parent);
    grid->setObjectName("GridHotelItn");
    applyLineGridLook(*grid);
    layOutEmptyItineraryGrid(*grid);
    return grid;
}

void layOutEmptyItineraryGrid(VbGrid &grid)
{
    grid.setLayout({QString(), "DAY", "DATE", "PLACES"}, {120, 600, 1800, 5500}, 1);
    for (int c = 1; c <= 3; ++c)
        grid.setTextMatrix(1, c, QString());
    alignLineGridCells(grid);
}

void fillItineraryGrid(VbGrid &grid, const QSqlDatabase &db, const QString &itineraryNo,
                       const QString &quotationNo, const QDate &journeyStart)
{
    layOutEmptyItineraryGrid(grid);
    QList<ItineraryGridDay> days;
    {
        BusyCursor busy;
        days = readItineraryGridDays(db, itineraryNo, quotationNo, journeyStart);
    }
    for (const ItineraryGridDay &day : days) {
        grid.setTextMatrix(day.day, 1, QString::number(day.day));
        grid.setTextMatrix(day.day, 2, itineraryGridDateText(day.date));
        grid.setTextMatrix(day.day, 3, day.place);
        const int blank = grid.addRow();
        for (int c = 1; c <= 3; ++c)
            grid.setTextMatrix(blank, c, QString());
    }
    alignLineGridCells(grid);
}

} // namespace quotation_lines

void addLineItineraryGridColumns(Schema &schema)
{
    schema.addTable({"M_TBL_ITINERARY_DETAILS_QUOTE",
                     {col::bigint("ITN_DOCNO"), col::bigint("QUOT_NO"), col::bigint("ITN_SLNO"),
                      col::text("ITN_PLACE", 1000)},
                     {"ITN_DOCNO", "QUOT_NO", "ITN_SLNO"}});
}
