#include "app/message_service.h"
#include "db/settings.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QString canonicalFolder(const QString &folder)
{
    return QDir(folder).canonicalPath();
}

// What the user met in a dialog: the folder it opened in, and what it answered.
struct MetDialog {
    QString openedIn;
    QString answer;
};

class FileDialogs : public ::testing::Test {
protected:
    // Runs one dialog of the service and picks `choose` in it (cancels for an empty one).
    MetDialog run(bool save, const QString &choose)
    {
        MetDialog met;
        QTimer::singleShot(0, [&] {
            QFileDialog *dialog = nullptr;
            for (QWidget *shown : QApplication::topLevelWidgets())
                if (auto *found = qobject_cast<QFileDialog *>(shown); found && found->isVisible())
                    dialog = found;
            ASSERT_NE(dialog, nullptr);
            met.openedIn = canonicalFolder(dialog->directory().absolutePath());
            if (choose.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(choose);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        met.answer = save ? files.saveFile(nullptr, "SAVE AS PDF", "PDF FILE (*.pdf)|*.pdf")
                          : files.openFile(nullptr, "SELECT FILE FOR EXPORT/IMPORT", "SELECT FILES (*.dat)|*.dat");
        return met;
    }
    QString folder(const QString &name)
    {
        QDir(dir.path()).mkpath(name);
        return canonicalFolder(dir.filePath(name));
    }
    static QString documents()
    {
        const QString place = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return canonicalFolder(QDir(place).exists() ? place : QDir::homePath());
    }

    QTemporaryDir dir;
    AppSettings settings{dir.filePath("config/vanteo.ini")};
    NativeFileDialogService files{&settings};
};

} // namespace

// A dialog never opens in the folder the program was started from: in the
// folder last used while it is there, else in the user's documents.
TEST_F(FileDialogs, OpenInTheFolderLastUsedElseTheDocuments)
{
    const QString started = folder("started here");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(started);
    settings.connection.password = "db secret";
    ASSERT_TRUE(settings.save());

    const MetDialog first = run(true, {});
    EXPECT_EQ(first.openedIn, documents());
    EXPECT_NE(first.openedIn, started);
    EXPECT_TRUE(settings.lastFileFolder.isEmpty()) << "a cancelled dialog remembers nothing";

    const QString exports = folder("exports");
    const MetDialog saved = run(true, exports + "/ledger.pdf");
    EXPECT_EQ(saved.answer, exports + "/ledger.pdf");
    EXPECT_EQ(run(false, {}).openedIn, exports) << "open dialogs follow the save";

    // Kept in the settings for the next start, the file's other values and mode as they were.
    AppSettings next(settings.path());
    ASSERT_TRUE(next.load());
    EXPECT_EQ(next.lastFileFolder, exports);
    EXPECT_EQ(next.connection.password, "db secret");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(settings.path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);

    const QString menus = folder("menus");
    QFile(menus + "/menu.dat").open(QIODevice::WriteOnly);
    EXPECT_EQ(run(false, menus + "/menu.dat").answer, menus + "/menu.dat");
    EXPECT_EQ(run(true, {}).openedIn, menus);

    // A folder removed since is not offered.
    QDir(menus).removeRecursively();
    EXPECT_EQ(run(true, {}).openedIn, documents());
    QDir::setCurrent(previous);
}
