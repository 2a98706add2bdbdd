/*
 * Turns rows of cells into separated, quoted lines and writes them to a file, fetching each row
 * through a callback as it is needed. Exp_Xls asks for the name and hands on to Export_Grid, which
 * supplies the grid's rows through gridRow; the overload for a ready list ends in the same writer.
 * A failure travels back as an Outcome, and Export_Grid turns it into a message.
 */
#include "app/grid_export.h"
#include "app/ansi_codepage.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "db/owner_only_file.h"
#include <QFileInfo>
#include <QIODevice>

namespace {

Outcome writeFailed(const QString &path, const QString &reason)
{
    return Outcome::failed(QStringLiteral("Could not export to ") + path + QStringLiteral("\r\n") + reason);
}

QString gridLine(const QStringList &cells, const QString &separator, const QString &quote)
{
    QString line;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        if (column > 0)
            line += separator;
        QString cell = cells.at(column);
        // Doubled before the outer quotes go on, which must stay single: with a double quote as
        // `quote`, the cell 5" becomes "5""" in the file.
        if (!quote.isEmpty())
            cell.replace(quote, quote + quote);
        line += quote + cell + quote;
    }
    return line + QStringLiteral("\r\n");
}

} // namespace

Outcome writeGridFile(const QList<QStringList> &rows, const QString &path, const QString &separator,
                      const QString &quote)
{
    // The callback refers to the caller's list instead of copying it, and is needed only until
    // this call returns.
    return writeGridFile(int(rows.size()), [&rows](int row) { return rows.at(row); }, path, separator, quote);
}

Outcome writeGridFile(int rowCount, const GridRowReader &rowAt, const QString &path, const QString &separator,
                      const QString &quote)
{
    // Owner-only, as it holds the customers' names and amounts.
    QString error;
    const bool written = owner_only_file::write(path, [&](QIODevice &file) {
        // Written a block of lines at a time, never the whole grid in memory.
        constexpr int kLinesPerBlock = 1000;
        QString text;
        for (int row = 0; row < rowCount; ++row) {
            text += gridLine(rowAt(row), separator, quote);
            // Goes on gathering until a block is full or the last row is in: 2500 rows are written
            // after rows 999, 1999 and 2499, the last block holding 500. With no rows the loop
            // never runs and nothing is written.
            if ((row + 1) % kLinesPerBlock != 0 && row + 1 < rowCount)
                continue;
            const QByteArray bytes = toAnsi(text);
            // A short write counts as a failure just as an error does, and ends the export at that
            // block.
            if (file.write(bytes) != bytes.size())
                return false;
            text.clear();
        }
        return true;
    }, &error);
    return written ? Outcome::done() : writeFailed(path, error);
}

QString withDefaultSuffix(const QString &path, const QString &suffix)
{
    // Any extension counts, not just the wanted one: "list.txt" stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

QStringList gridRow(const VbGrid *grid, int row)
{
    QStringList cells;
    cells.reserve(grid->columnCount());
    for (int c = 0; c < grid->columnCount(); ++c)
        cells << grid->textMatrix(row, c);
    return cells;
}

void Export_Grid(QWidget *parent, const VbGrid *grid, const QString &path, MessageService &messages,
                 const QString &separator, const QString &quote)
{
    const Outcome written =
        writeGridFile(grid->rowCount(), [grid](int row) { return gridRow(grid, row); }, path, separator, quote);
    if (written)
        messages.info(parent, QStringLiteral("Successfully Export to ") + path);
    else
        messages.info(parent, written.error);
}

void Exp_Xls(QWidget *parent, const VbGrid *grid, FileDialogService &files, MessageService &messages)
{
    const QString name =
        files.saveFile(parent, QStringLiteral("SELECT PATH TO SAVE SPREADSHEET"), QStringLiteral("EXCEL SHEET (*.xls)|*.xls"));
    // Trimmed for this test only; the name goes on as the dialog gave it.
    if (name.trimmed().isEmpty())
        return;
    Export_Grid(parent, grid, withDefaultSuffix(name, QStringLiteral("xls")), messages);
}
