#pragma once
#include <QString>

class AppSettings;
class QWidget;

// Every message box of the program goes through this service, so that tests can
// answer them and read what was shown.
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

inline const QString kMakerTitle = "Korvis Datelon";

class MessageService {
public:
    virtual ~MessageService() = default;
    // The box, but for a lost server told again inside one LossToldOnce, and
    // for a wait the user cancelled.
    MsgAnswer show(QWidget *parent, MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons);

    // The common shapes: a notice with OK, and a Yes/No question without an icon.
    void info(QWidget *parent, const QString &text, const QString &title = kMakerTitle)
    {
        show(parent, MsgIcon::Information, title, text, MsgButtons::Ok);
    }
    void critical(QWidget *parent, const QString &text, const QString &title = kMakerTitle)
    {
        show(parent, MsgIcon::Critical, title, text, MsgButtons::Ok);
    }
    void warning(QWidget *parent, const QString &text, const QString &title = kMakerTitle)
    {
        show(parent, MsgIcon::Warning, title, text, MsgButtons::Ok);
    }
    bool confirm(QWidget *parent, const QString &text, const QString &title = kMakerTitle)
    {
        return show(parent, MsgIcon::None, title, text, MsgButtons::YesNo) == MsgAnswer::Yes;
    }

protected:
    virtual MsgAnswer present(QWidget *parent, MsgIcon icon, const QString &title, const QString &text,
                              MsgButtons buttons) = 0;

private:
    friend class LossToldOnce;
    int m_lossScopes = 0;     // LossToldOnce alive
    bool m_lossTold = false;  // inside them
};

// One action that runs many reads one after another (a stored document shown
// with all that hangs on it): the first read that meets a lost server tells
// it, the reads after it, each failing the same way, tell nothing more.
class LossToldOnce {
public:
    explicit LossToldOnce(MessageService *messages);
    ~LossToldOnce();
    LossToldOnce(const LossToldOnce &) = delete;
    LossToldOnce &operator=(const LossToldOnce &) = delete;

private:
    MessageService *m_messages;
};

// The real message boxes.
class DialogMessageService : public MessageService {
protected:
    MsgAnswer present(QWidget *parent, MsgIcon icon, const QString &title, const QString &text,
                      MsgButtons buttons) override;
};

// File choice dialogs, replaceable in tests. `filter` is given as the forms give
// it ("EXCEL SHEET (*.xls)|*.xls") and turned into the toolkit's form here.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &filter) = 0;
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter) = 0;
};

// The toolkit's dialogs, opening in the folder last used or the user's
// documents folder (file_dialog_folder.h), which `settings` remembers.
class NativeFileDialogService : public FileDialogService {
public:
    explicit NativeFileDialogService(AppSettings *settings = nullptr) : m_settings(settings) {}
    QString saveFile(QWidget *parent, const QString &title, const QString &filter) override;
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override;

private:
    AppSettings *m_settings = nullptr;
};

// "NAME (*.ext)|*.ext" → "NAME (*.ext)".
QString toolkitFilter(const QString &filter);
