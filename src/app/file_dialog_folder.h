#pragma once
#include <QString>

class AppSettings;

// Where the file dialogs open: the folder last used while it is there, else
// the user's documents folder (the home folder where there is none), never
// the working folder the program was started in. No settings: documents.
QString fileDialogFolder(const AppSettings *settings);

// Remembers the folder of a file chosen in a dialog, in the settings, for the
// next dialog of this workstation. A blank choice (a dialog cancelled)
// changes nothing.
void rememberFileDialogFolder(AppSettings *settings, const QString &chosenFile);
