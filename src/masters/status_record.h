#pragma once
#include "db/outcome.h"
#include "masters/status_config.h"
#include <QColor>
#include <QMap>
#include <QSqlDatabase>
#include <array>
#include <optional>

// One status as the entry fields hold it: the numbers as the user typed them,
// so that the checks can speak about what is on the screen.
struct StatusRecord {
    qint64 code = 0;                  // 0: a new status, drawn at the save
    bool drawnNotWritten = false;     // code drawn by a save that then failed: still a new status
    QString name;
    QString order;
    std::array<QString, 3> back;      // red, green, blue
    std::array<QString, 3> fore;
    QMap<QString, QString> locks;     // flag column -> "Y" / "N"
    QString createdBy, createdOn;     // as stored
    QString updateBy, updateOn;
};

// What stops a save before anything is drawn or written.
struct StatusIssue {
    QString message;
    QString field;  // object name of the box to put the focus in
};

// Blank name first (its own message), a name its column cannot hold (too
// long, a control character), then every number box: a box that does not hold
// a whole number (empty, a lone "-", too long) would only fail in the database
// after the code had been drawn.
std::optional<StatusIssue> checkStatus(const StatusMasterConfig &config, const StatusRecord &record);

// The confirmation question before a save.
QString confirmText(const StatusMasterConfig &config, const QString &name);

// "10,20,30": the trimmed component texts, red first.
QString rgbText(const std::array<QString, 3> &components);

// The colour a list paints with: red + 256 x green + 65536 x blue, a component
// above 255 counting as 255 and one below 0 as 0; none when a component is not
// a whole number (the grid's own colour shows).
std::optional<QColor> listColour(const std::array<QString, 3> &components);

// "BY - date time" for the list and the stamp labels (regional format).
QString stampText(const QString &by, const QString &on);

// Layout of the status list: captions and widths (twips) from column 0, and a
// status's cells from column 1.
QStringList listCaptions(const StatusMasterConfig &config);
QList<int> listWidths(const StatusMasterConfig &config);
QStringList listCells(const StatusMasterConfig &config, const StatusRecord &record);
int listCodeColumn();

struct StatusSave {
    qint64 code = 0;   // the status's code, also when the write failed after a draw
    Outcome outcome;
};

// Draws a code for a new status (before the write, so it stays used if the write
// fails), then writes the row and, for the lead statuses, the lock rule in one
// transaction. What checkStatus refuses is refused before anything is drawn.
StatusSave saveStatus(QSqlDatabase db, const StatusMasterConfig &config, const StatusRecord &record,
                      const QString &user);

// Every status in list order; the one status with this code.
QList<StatusRecord> readStatuses(QSqlDatabase db, const StatusMasterConfig &config, Outcome *outcome = nullptr);
std::optional<StatusRecord> readStatus(QSqlDatabase db, const StatusMasterConfig &config, qint64 code,
                                       Outcome *outcome = nullptr);
