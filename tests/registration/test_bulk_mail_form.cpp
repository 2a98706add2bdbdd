/*
 * Runs the bulk mail form against a mail server inside the test and checks what it sends, reports
 * and refuses. SetUp stores the SMTP account with the server's port and four contacts, and
 * openForm() shows the form ready to send. A run reads the contacts that fit the pickers, mails
 * them one by one, adds report lines and updates the progress label. Tests compare those texts
 * with the mails the server received, and one acts on the form in the middle of a run.
 */
#include "address_book_fixture.h"
#include "admin/secret_box.h"
#include "admin/smtp_settings.h"
#include "vanteo/mdi_vanteo.h"
#include "vanteo/registry_forms.h"
#include "registration/frm_SendBulkEmail.h"
#include "support/mail_test_server.h"
#include <QJsonObject>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The address book with three contacts at KOCHI, mailed in the order
// ANCHOR, BACKWATERS, CORAL, and the office's SMTP account on a test server.
class BulkMailFormTest : public AddressBookFixture {
protected:
    // The ASSERT checks need a function that returns void, so they cannot stand in a constructor.
    // If the server has not started, SetUp stops here and the test body does not run.
    void SetUp() override
    {
        ASSERT_TRUE(server.started()) << server.startError().toStdString();
        saveSettings();
        // Stored out of order, so the expected order ANCHOR, BACKWATERS, CORAL has to come from
        // the read. ANCHOR's address has blanks around it that must be trimmed, and entry 4 has no
        // address, so three contacts count and not four.
        addEntry({3, "CORAL", 1, 1, 1, 10, 100, "98470", "RAVI", "coral@guests.in"});
        addEntry({1, "ANCHOR", 1, 1, 1, 10, 100, "98470", "RAVI", " anchor@guests.in "});
        addEntry({2, "BACKWATERS", 1, 1, 1, 10, 100, "98470", "RAVI", "back@guests.in"});
        addEntry({4, "NO MAIL", 1, 1, 1, 10, 100, "98470", "RAVI", ""});
    }
    // Also called in mid-test to put back an account that was deleted. The password goes through a
    // SecretBox whose key file lies beside the settings file.
    void saveSettings()
    {
        SecretBox secrets(SecretBox::keyFileBeside(settings.path()));
        const Outcome saved = smtp_settings::save(
            t.db(), {"mailer", "Pa55-word", "127.0.0.1", server.port(), "", "tours@quorvelin.in"}, secrets);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    }
    std::unique_ptr<frm_SendBulkEmail> openForm()
    {
        auto form = std::make_unique<frm_SendBulkEmail>(context);
        // The test server's certificate is trusted as an office's own
        // authority is: named in the workstation's settings.
        settings.mailCaFile = server.caFile();
        SmtpOptions options;
        options.timeoutSeconds = 30;
        form->setMailOptions(options);
        // The form must be the active window, since the tests check the focus and send keys to its
        // fields.
        showActive(form.get());
        return form;
    }
    // The focus comes first because entering the field chooses the body text option; without a
    // chosen body the run would be refused.
    static void typeBody(QWidget *form, const QString &text)
    {
        auto *body = child<QPlainTextEdit>(form, "txt_Body");
        body->setFocus();
        QTest::keyClicks(body, text);
    }
    static QStringList reportLines(QWidget *form)
    {
        auto *list = child<QListWidget>(form, "lst_Report");
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    // Subjects in the order the server received the mails, so the list shows the number of mails
    // and their order as well.
    QStringList subjects() const
    {
        QStringList list;
        for (const QJsonObject &mail : server.received())
            list << mail["subject"].toString();
        return list;
    }

    // As a member it is built before SetUp runs, so its port is known when the account is saved.
    MailTestServer server;
};

} // namespace

TEST_F(BulkMailFormTest, OpensFromTheMenuWithEveryFilterOpenAndNoBodyChosen)
{
    login.User_LoginID = 1;
    MDI_VANTEO window(context, formTable());
    ASSERT_TRUE(window.menuItem("mnu_SendBulkEmail")->isEnabled());
    QWidget *opened = window.openEntry("mnu_SendBulkEmail");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->objectName(), "frm_SendBulkEmail");
    EXPECT_EQ(opened->windowTitle(), "SEND BULK E-MAIL");
    EXPECT_TRUE(opened->isModal());
    opened->close();
    window.close();

    auto form = openForm();
    EXPECT_EQ(entries(child<QComboBox>(form.get(), "Cmb_BusinessType")), QStringList({"%", "AGENT", "HOTEL"}));
    EXPECT_EQ(entries(child<QComboBox>(form.get(), "Cmb_Country")), QStringList({"%", "INDIA", "NEPAL"}));
    EXPECT_EQ(entries(child<QComboBox>(form.get(), "Cmb_State")), QStringList({"%"}));
    EXPECT_EQ(entries(child<QComboBox>(form.get(), "Cmb_Place")), QStringList({"%"}));
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(form.get(), "Cmb_BusinessType"));
    EXPECT_EQ(labelText(form.get(), "lbl_Msg"), "");
    for (const char *option : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(child<QRadioButton>(form.get(), option)->isChecked()) << option;

    // With no body chosen the run is refused: it sent empty messages before.
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_EQ(messages.last(), "PLEASE CHOOSE HTML BODY, FILE URL OR BODY TEXT ....");
    EXPECT_TRUE(server.received().isEmpty());

    // Entering a field or pressing its ":::" chooses its body, even when the
    // dialog is closed without a choice.
    child<QLineEdit>(form.get(), "txt_FileURL")->setFocus();
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option2")->isChecked());
    child<QPlainTextEdit>(form.get(), "txt_Body")->setFocus();
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option3")->isChecked());
    // No file has been answered yet, so this click stands for a cancelled dialog: the option
    // changes and the file label stays empty.
    child<QPushButton>(form.get(), "Cmd_SrcHTML")->click();
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option1")->isChecked());
    EXPECT_EQ(labelText(form.get(), "lbl_HTMFile"), "");
    EXPECT_EQ(files.titles.last(), "SEARCH FILE");
    EXPECT_EQ(files.filters.last(), "HTML FILE (*.html)|*.html");
    // The chosen path comes back with blanks around it and must be shown trimmed.
    files.openAnswer = " /offers/monsoon.html ";
    child<QPushButton>(form.get(), "Cmd_SrcHTML")->click();
    EXPECT_EQ(labelText(form.get(), "lbl_HTMFile"), "/offers/monsoon.html");
    files.openAnswer = " /offers/photo.jpg ";
    child<QPushButton>(form.get(), "Cmd_SrcImgFile")->click();
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option2")->isChecked());
    EXPECT_EQ(files.filters.last(), "IMAGE FILE (*.jpg)|*.jpg");
    EXPECT_EQ(child<QLineEdit>(form.get(), "txt_FileURL")->text(), "/offers/photo.jpg");
}

TEST_F(BulkMailFormTest, F2InTheBodyTextMailsEveryContactAndListsEachOne)
{
    auto form = openForm();
    typeInto(child<QLineEdit>(form.get(), "txt_Subj"), " Monsoon offer ");
    typeBody(form.get(), "Dear guest");
    // The key goes to the body field and not to the form, because a text editor with the focus
    // could keep it for itself.
    QTest::keyClick(child<QPlainTextEdit>(form.get(), "txt_Body"), Qt::Key_F2);

    EXPECT_EQ(messages.texts(), QStringList({"Email Successfully Sent ...."}));
    EXPECT_EQ(subjects(), QStringList({"Monsoon offer", "Monsoon offer", "Monsoon offer"}));
    // The label keeps the last contact's progress after the run: record 3 of 3, so 0 are left.
    EXPECT_EQ(labelText(form.get(), "lbl_Msg"),
              "Sending Email To ..... \n BUSINESS NAME : CORAL\n E-MAIL : coral@guests.in\n"
              " COUNTRY / STATE / PLACE : INDIA, KERALA, KOCHI\n TOTAL RECORDS : 3\n CURRENT RECORD : 3\n"
              " RECORDS LEFT : 0");
    EXPECT_EQ(reportLines(form.get()), QStringList({"Sent : ANCHOR : anchor@guests.in",
                                                    "Sent : BACKWATERS : back@guests.in",
                                                    "Sent : CORAL : coral@guests.in"}));
    EXPECT_TRUE(form->isVisible());
}

// While the messages go out the form repaints and stays usable, but Esc, F2,
// Close and the send button are refused; a changed subject applies from the
// next message on.
TEST_F(BulkMailFormTest, DuringARunTheFormNeitherClosesNorStartsASecondRun)
{
    auto form = openForm();
    typeInto(child<QLineEdit>(form.get(), "txt_Subj"), "Offer");
    typeBody(form.get(), "Dear guest");
    bool triedDuringTheRun = false;
    auto *report = child<QListWidget>(form.get(), "lst_Report");
    // The first report line is added while the run is still going, after the first mail, so this
    // handler acts from inside the run. It returns at once for later lines, or it would repeat the
    // attempts with each contact.
    QObject::connect(report->model(), &QAbstractItemModel::rowsInserted, form.get(), [&] {
        if (triedDuringTheRun)
            return;
        triedDuringTheRun = true;
        EXPECT_TRUE(form->running());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QTest::keyClick(form.get(), Qt::Key_F2);
        press(form.get(), 1);
        press(form.get(), 2);
        // close() returns false when the form refuses to close.
        EXPECT_FALSE(form->close());
        typeInto(child<QLineEdit>(form.get(), "txt_Subj"), "Changed");
    });
    press(form.get(), 2);

    EXPECT_TRUE(triedDuringTheRun);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->running());
    // The first mail had gone out before the change, and the other two take the new subject. A
    // second run would have added more mails and a second message.
    EXPECT_EQ(subjects(), QStringList({"Offer", "Changed", "Changed"}));
    EXPECT_EQ(messages.texts(), QStringList({"Email Successfully Sent ...."}));
    // Once the run is over the refusal ends, and Esc closes the form again.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// Without settings nothing is read and the last progress stays; with no
// contact the progress is emptied; after a refused send it names the contact.
TEST_F(BulkMailFormTest, TheProgressLeftByRefusedRuns)
{
    auto form = openForm();
    typeBody(form.get(), "Dear guest");
    press(form.get(), 2);
    // After a full run the label names CORAL, the last contact, which makes it easy to see whether
    // a later run has touched it.
    const QString lastProgress = labelText(form.get(), "lbl_Msg");
    ASSERT_TRUE(lastProgress.contains("CORAL"));

    t.exec("DELETE FROM M_TBL_EMAIL");
    press(form.get(), 2);
    EXPECT_EQ(messages.last(), "SMTP DETAILS NOT FOUND ..., PLEASE ENTER SMTP SERVER DETAILS ...");
    EXPECT_EQ(labelText(form.get(), "lbl_Msg"), lastProgress);

    saveSettings();
    // NEPAL has no contacts, so the account is found this time but the read gives nothing.
    pick(child<QComboBox>(form.get(), "Cmb_Country"), "NEPAL");
    press(form.get(), 2);
    EXPECT_EQ(messages.last(), "SORRY NO RECORDS FOUND ....");
    EXPECT_EQ(labelText(form.get(), "lbl_Msg"), "");

    pick(child<QComboBox>(form.get(), "Cmb_Country"), "%");
    // Chooses the picture body without naming a file, so the send itself is refused.
    child<QRadioButton>(form.get(), "Option2")->setChecked(true);
    press(form.get(), 2);
    EXPECT_TRUE(messages.last().startsWith("No picture has been chosen.\n\nEmail Sent To 0 Of 3 Contacts"))
        << messages.last().toStdString();
    // The progress stands at ANCHOR, the first contact, so the run did not move on to the others.
    EXPECT_TRUE(labelText(form.get(), "lbl_Msg").contains(" BUSINESS NAME : ANCHOR"));
    EXPECT_EQ(reportLines(form.get()).size(), 3);
    // These are the three mails of the first run; the refused runs have added none.
    EXPECT_EQ(server.received().size(), 3);
}
