#include "app/message_service.h"
#include "app/file_dialog_folder.h"
#include "app/window_return.h"
#include "db/server_call.h"
#include <QFileDialog>
#include <QMessageBox>

MsgAnswer DialogMessageService::present(QWidget *parent, MsgIcon icon, const QString &title, const QString &text,
                                        MsgButtons buttons)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // The text can be selected and copied (Ctrl + C), as error reports invite.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    returnToOpenerOnClose(&box, parent);
    // The action that asks goes on after the answer: a save's checks after
    // its question are still shown as the save's.
    const server_call::UserAsked asked;
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

QString toolkitFilter(const QString &filter)
{
    const int bar = filter.indexOf('|');
    return bar < 0 ? filter : filter.left(bar);
}

namespace {

// "NAME (*.ext)|*.ext" → "ext"; empty when the filter names no one extension.
QString filterSuffix(const QString &filter)
{
    const int bar = filter.indexOf('|');
    const QString pattern = bar < 0 ? QString() : filter.mid(bar + 1).trimmed();
    return pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : QString();
}

} // namespace

QString NativeFileDialogService::saveFile(QWidget *parent, const QString &title, const QString &filter)
{
    QFileDialog dialog(parent, title, fileDialogFolder(m_settings), toolkitFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension is saved with the filter's one.
    dialog.setDefaultSuffix(filterSuffix(filter));
    const server_call::UserAsked asked;
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString chosen = dialog.selectedFiles().value(0);
    rememberFileDialogFolder(m_settings, chosen);
    return chosen;
}

QString NativeFileDialogService::openFile(QWidget *parent, const QString &title, const QString &filter)
{
    const server_call::UserAsked asked;
    const QString chosen =
        QFileDialog::getOpenFileName(parent, title, fileDialogFolder(m_settings), toolkitFilter(filter));
    rememberFileDialogFolder(m_settings, chosen);
    return chosen;
}
