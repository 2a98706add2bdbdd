/*
 * Picks the folder in which a file dialog opens and remembers the one last chosen from, both
 * through the settings' lastFileFolder.
 */
#include "app/file_dialog_folder.h"
#include "db/settings.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString fileDialogFolder(const AppSettings *settings)
{
    // The folder is checked at each call, as it may have been deleted or its drive removed since.
    if (settings && !settings->lastFileFolder.isEmpty() && QFileInfo(settings->lastFileFolder).isDir())
        return settings->lastFileFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFileDialogFolder(AppSettings *settings, const QString &chosenFile)
{
    if (!settings || chosenFile.trimmed().isEmpty())
        return;
    // The folder part alone: "/data/in/a.txt" gives "/data/in".
    const QString folder = QFileInfo(chosenFile.trimmed()).absolutePath();
    // The same folder again saves nothing.
    if (folder == settings->lastFileFolder)
        return;
    settings->lastFileFolder = folder;
    // Not remembered for the next start when the file cannot be written: this
    // run still opens there.
    settings->saveLastFileFolder();
}
