#pragma once
#include "db/outcome.h"
#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;
class MessageService;
class FileDialogService;

// The spreadsheet file of a list grid: one line per row, ended by "\r\n"; the
// fields joined by `separator`, each wrapped in `quote`; one byte a character in
// Windows-1252. A quote inside a cell is doubled so that the spreadsheet reads
// the cell whole. The file is replaced only once it is completely written; a
// failure is reported with the path, never silent.
Outcome writeGridFile(const QList<QStringList> &rows, const QString &path, const QString &separator,
                      const QString &quote);

// Every cell of the grid, row by row (row 0 holds the captions, column 0 is the
// narrow fixed column); a cell without an item reads as "".
QList<QStringList> gridRows(const QTableWidget *grid);

// Writes the grid to `path`, then says "Successfully Export to <path>", or shows
// why it failed.
void Export_Grid(QWidget *parent, const QTableWidget *grid, const QString &path, MessageService &messages,
                 const QString &separator = QStringLiteral("\t"), const QString &quote = QStringLiteral("\""));

// The list forms' export: asks for the file name, then Export_Grid with a tab
// and a double quote. An empty or blank name does nothing.
void Exp_Xls(QWidget *parent, const QTableWidget *grid, FileDialogService &files, MessageService &messages);
