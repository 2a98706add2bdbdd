#pragma once
#include "db/outcome.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// Carries the menu catalogue between the database and a desk-top database
// file holding a table M_TBL_MENUDETAILS (Menu_Id, Group_Id, Group_Name,
// Menu_Name, Menu_Caption). The program neither creates the file nor its table.
namespace menu_transfer {

struct Entry {
    qint64 menuId = 0;
    qint64 groupId = 0;
    QString groupName, menuName, caption;
};

using Progress = std::function<void(const QString &text)>;

// Opens the file and checks that it holds the table with its five columns.
// A file that is not such a catalogue (no database of its kind, no such
// table, a column missing) is told so in the program's words; a file that
// cannot be opened or read, in the file system's or the engine's.
Outcome checkFile(const QString &path);

struct Exported {
    Outcome outcome;
    int rows = 0;  // 0: the catalogue was empty (the file's table is emptied all the same)
};
// Replaces the file's rows by the database's catalogue. The new content is
// written into a copy of the file that takes the file's place only when it is
// complete, so a failure leaves the chosen file as it was.
Exported exportTo(QSqlDatabase db, const QString &path, const Progress &progress = {});

struct Imported {
    Outcome outcome;
    int rows = 0;  // 0: the file's table was empty; nothing was changed
};
// Merges the file's catalogue into the database (matching on MENU_ID with
// GROUP_ID) and gives every login that has rights rows a "Y" row for each
// entry it lacks, all in one transaction.
Imported importFrom(QSqlDatabase db, const QString &path, const Progress &progress = {});

} // namespace menu_transfer
