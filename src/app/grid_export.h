#pragma once
#include "db/outcome.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class VbGrid;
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
// The same for `rowCount` rows read one at a time, so that a grid of many rows
// is written without a copy of all its cells.
using GridRowReader = std::function<QStringList(int row)>;
Outcome writeGridFile(int rowCount, const GridRowReader &rowAt, const QString &path, const QString &separator,
                      const QString &quote);

// Every cell of one grid row (column 0, the narrow fixed column, included).
QStringList gridRow(const VbGrid *grid, int row);

// Writes every row of the grid to `path` (row 0 holds the captions), then says
// "Successfully Export to <path>", or shows why it failed.
void Export_Grid(QWidget *parent, const VbGrid *grid, const QString &path, MessageService &messages,
                 const QString &separator = QStringLiteral("\t"), const QString &quote = QStringLiteral("\""));

// The path with ".suffix" added when its file name has no extension, as the
// save dialog does with its default suffix ("list" becomes "list.xls").
QString withDefaultSuffix(const QString &path, const QString &suffix);

// The list forms' export: asks for the file name, then Export_Grid with a tab
// and a double quote; a name without an extension gets ".xls". An empty or
// blank name does nothing.
void Exp_Xls(QWidget *parent, const VbGrid *grid, FileDialogService &files, MessageService &messages);
