#include "app/grid_export.h"
#include "app/ansi_codepage.h"
#include "app/message_service.h"
#include <QSaveFile>
#include <QTableWidget>

namespace {

Outcome writeFailed(const QString &path, const QString &reason)
{
    return Outcome::failed(QStringLiteral("Could not export to ") + path + QStringLiteral("\r\n") + reason);
}

} // namespace

Outcome writeGridFile(const QList<QStringList> &rows, const QString &path, const QString &separator,
                      const QString &quote)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += separator;
            QString cell = row.at(column);
            if (!quote.isEmpty())
                cell.replace(quote, quote + quote);
            text += quote + cell + quote;
        }
        text += QStringLiteral("\r\n");
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeFailed(path, file.errorString());
    const QByteArray bytes = toAnsi(text);
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return writeFailed(path, reason);
    }
    if (!file.commit())
        return writeFailed(path, file.errorString());
    return Outcome::done();
}

QList<QStringList> gridRows(const QTableWidget *grid)
{
    QList<QStringList> rows;
    if (!grid)
        return rows;
    rows.reserve(grid->rowCount());
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        row.reserve(grid->columnCount());
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem *item = grid->item(r, c);
            row << (item ? item->text() : QString());
        }
        rows << row;
    }
    return rows;
}

void Export_Grid(QWidget *parent, const QTableWidget *grid, const QString &path, MessageService &messages,
                 const QString &separator, const QString &quote)
{
    const Outcome written = writeGridFile(gridRows(grid), path, separator, quote);
    if (written)
        messages.info(parent, QStringLiteral("Successfully Export to ") + path);
    else
        messages.info(parent, written.error);
}

void Exp_Xls(QWidget *parent, const QTableWidget *grid, FileDialogService &files, MessageService &messages)
{
    const QString name =
        files.saveFile(parent, QStringLiteral("SELECT PATH TO SAVE SPREADSHEET"), QStringLiteral("EXCEL SHEET (*.xls)|*.xls"));
    if (name.trimmed().isEmpty())
        return;
    Export_Grid(parent, grid, name, messages);
}
