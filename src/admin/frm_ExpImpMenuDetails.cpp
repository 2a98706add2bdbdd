/*
 * Copies menu details between the database and a .dat file the user picks, in the direction given
 * by two radio buttons. Choosing a file enables Proceed; ConnectDB then checks that file, asks for
 * consent and branches to ExpData or ImpData. Both leave the transfer itself to menu_transfer,
 * lend it showMessage for its progress texts and end in Load_Init, which puts the form back to its
 * opening state. The chosen path is held in the label alone, not in a field of its own.
 */
#include "admin/frm_ExpImpMenuDetails.h"
#include "app/busy_cursor.h"
#include "admin/menu_transfer.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kFileTitle = "SELECT FILE FOR EXPORT/IMPORT";
const QString kFileFilter = "SELECT FILES (*.dat)|*.dat";
// The pixels a title bar keeps for its icon and buttons.
constexpr int kTitleBarButtons = 160;
} // namespace

frm_ExpImpMenuDetails::frm_ExpImpMenuDetails(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName("frm_ExpImpMenuDetails");
    setWindowTitle("Export - Import Menu Details");
    auto *layout = new QVBoxLayout(this);
    m_export = new QRadioButton("E&XPORT MENU", this);
    m_export->setObjectName("Option1");
    m_import = new QRadioButton("I&MPORT MENIU", this);
    m_import->setObjectName("Option2");
    m_browse = new QPushButton("&Select File", this);
    m_browse->setObjectName("Cmd_Browse");
    m_filePath = new QLabel(this);
    m_filePath->setObjectName("lbl_FilePath");
    m_filePath->setFrameShape(QFrame::Box);
    m_proceed = new QPushButton(this);
    m_proceed->setObjectName("Cmd_Proceed");
    m_msg = new QLabel(this);
    m_msg->setObjectName("lbl_Msg");
    m_msg->setMinimumHeight(110);
    m_msg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QPushButton *button : {m_browse, m_proceed})
        button->setAutoDefault(false);
    // The element type is spelled out because these pointers differ in type, so none could be
    // deduced from the list.
    for (QWidget *w : std::initializer_list<QWidget *>{m_export, m_import, m_browse, m_filePath, m_proceed, m_msg})
        layout->addWidget(w);

    // Its fields alone would make it a sliver: room for its title beside the
    // title bar's buttons, and for the path of a file in a folder of the home.
    const QFontMetrics metrics = fontMetrics();
    // The wider of two needs wins: with a title of 200 pixels and characters averaging 7, 200 +
    // 160 = 360 loses to 64 * 7 = 448.
    setMinimumWidth(qMax(metrics.horizontalAdvance(windowTitle()) + kTitleBarButtons, metrics.averageCharWidth() * 64));

    connect(m_export, &QRadioButton::clicked, this, &frm_ExpImpMenuDetails::optionChanged);
    connect(m_import, &QRadioButton::clicked, this, &frm_ExpImpMenuDetails::optionChanged);
    connect(m_browse, &QPushButton::clicked, this, &frm_ExpImpMenuDetails::Select_File);
    connect(m_proceed, &QPushButton::clicked, this, &frm_ExpImpMenuDetails::ConnectDB);
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
}

void frm_ExpImpMenuDetails::showMessage(const QString &text)
{
    m_msg->setText(text);
    // Runs the waiting events now, so that the label is repainted before the caller goes on with
    // work that holds this thread.
    QCoreApplication::processEvents();
}

void frm_ExpImpMenuDetails::optionChanged()
{
    m_proceed->setText(m_export->isChecked() ? "&Proceed Export Menu" : "&Proceed Import Menu");
}

void frm_ExpImpMenuDetails::Load_Init()
{
    m_filePath->clear();
    m_export->setChecked(true);
    // setChecked() does not emit clicked(), so the caption of Proceed has to be brought in line by
    // a direct call.
    optionChanged();
    setButtonEnabled(m_proceed, false, QStringLiteral("Select a file first"));
    m_msg->clear();
}

void frm_ExpImpMenuDetails::Select_File()
{
    const QString chosen = m_context.files->openFile(this, kFileTitle, kFileFilter).trimmed();
    // An empty answer leaves the earlier path and the state of Proceed as they were.
    if (chosen.isEmpty())
        return;
    // The leading space is for display only; ConnectDB trims it off before it uses the path.
    m_filePath->setText(" " + chosen);
    setButtonEnabled(m_proceed, true, {});
}

void frm_ExpImpMenuDetails::ConnectDB()
{
    const QString path = m_filePath->text().trimmed();
    Outcome opened;
    {
        // The inner block ends the busy cursor before a message box can open.
        BusyCursor busy;
        opened = menu_transfer::checkFile(path);
    }
    if (!opened) {
        m_context.messages->info(this, opened.error);
        return;
    }
    showMessage("Connection is established with " + QFileInfo(path).fileName());
    if (!m_context.messages->confirm(this, "Want to proceed preparing Data(Y/N)?")) {
        m_msg->clear();
        return;
    }
    if (m_export->isChecked())
        ExpData(path);
    else
        ImpData(path);
}

void frm_ExpImpMenuDetails::ExpData(const QString &path)
{
    showMessage(" Exporting of Menu Details about to begin");
    menu_transfer::Exported exported;
    {
        BusyCursor busy;
        showMessage(" PLEASE WAIT CLEARING PREVIOUS DETAILS .....");
        exported = menu_transfer::exportTo(m_context.db, path, [this](const QString &text) { showMessage(text); });
    }
    // The outcome is tested first: a row count of 0 means that there was nothing to export only if
    // the export did not fail.
    if (!exported.outcome)
        m_context.messages->info(this, "EXPDATA : " + exported.outcome.error);
    else if (exported.rows == 0)
        m_context.messages->show(this, MsgIcon::None, QString(), "NO RECORDS AVAILABLE FOR EXPORTING ....",
                                 MsgButtons::Ok);
    else
        m_context.messages->info(this, "EXPORT SUCCESSFULLY DONE...");
    Load_Init();
}

void frm_ExpImpMenuDetails::ImpData(const QString &path)
{
    showMessage(" PLEASE WAIT..., ABOUT TO IMPORT DETAILS ...");
    menu_transfer::Imported imported;
    {
        BusyCursor busy;
        imported = menu_transfer::importFrom(m_context.db, path, [this](const QString &text) { showMessage(text); });
    }
    if (!imported.outcome)
        m_context.messages->info(this, "IMPDATA : " + imported.outcome.error);
    else if (imported.rows == 0)
        m_context.messages->show(this, MsgIcon::None, QString(), "NO RECORDS AVAILABLE FOR IMPORT ....",
                                 MsgButtons::Ok);
    else
        m_context.messages->info(this, "IMPORT SUCCESSFULLY DONE...");
    // Reached after failure, an empty result and success alike. It also puts the choice back to
    // Export, so a second import needs both the option and the file chosen again.
    Load_Init();
}
