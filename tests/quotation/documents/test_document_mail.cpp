/*
 * Mails documents of quotation 17 through a local test server and compares what arrived with what
 * was stored. send() calls sendDocumentMail() with the saved SMTP settings and the run records;
 * the last test goes through sendDocumentByMail() and its input boxes instead. A document passes
 * only if its file still matches the last run for the quotation asked for, as with copying. The
 * tests that end in refusals also check that the server received nothing, so a message alone does
 * not satisfy them.
 */
#include "admin/secret_box.h"
#include "admin/smtp_settings.h"
#include "documents_fixture.h"
#include "quotation/documents/document_actions.h"
#include "quotation/documents/document_mail.h"
#include "support/mail_test_server.h"
#include <QCheckBox>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QVBoxLayout>

namespace {

// The office's SMTP account on a test server, and the three customer
// documents of quotation 17 with the company picture in their banner.
class DocumentMailTest : public DocumentsFixture {
protected:
    // This is done in SetUp() and not in a constructor because ASSERT needs a function returning
    // void. The server has to be running first, since saveSettings() stores its port.
    void SetUp() override
    {
        ASSERT_TRUE(server.started()) << server.startError().toStdString();
        saveSettings("Pa55-word");
        writeFile(docPath("pics/compname.jpg"), picture);
        // The cost sheet is left out, so a test that wanted to mail it would have to make it
        // first.
        for (QuotationDocument document : {QuotationDocument::Quotation, QuotationDocument::Confirmation,
                                           QuotationDocument::VehicleQuotation})
            makeDocument(document, 17, page(documentFileName(document)));
        options.caFile = server.caFile();
        options.timeoutSeconds = 30;
    }

    void saveSettings(const QString &password)
    {
        // send() opens its own SecretBox on the same key file, which lets it read the password
        // stored here; the two paths have to stay the same.
        SecretBox secrets(SecretBox::keyFileBeside(settings.path()));
        // The blanks around these fields must not reach the mail: the sender is expected as name
        // and address without them.
        const Outcome saved = smtp_settings::save(
            t.db(),
            {" mailer ", password, " 127.0.0.1 ", " " + server.port() + " ", " Quorvelin Tours ",
             " tours@quorvelin.in "},
            secrets);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    }
    // The picture is named by its path in the test folder, which a recipient could not open, so
    // the sender has to replace it. The title goes into the body to let a test tell which document
    // arrived.
    QByteArray page(const QString &title) const
    {
        return "<html><head><meta http-equiv='Content-Type' content='text/html; charset=utf-8'></head><body>"
               "<img border='0' src='" +
               QFile::encodeName(folder.filePath("docs/pics")) + "/compname.jpg' width='919' height='111'>" +
               title.toUtf8() + "</body></html>\r\n";
    }
    // The defaults fit the documents made in SetUp(); another quotation number leads to a refusal.
    DocumentMailResult send(QuotationDocument document, const QString &address, const QString &subject,
                            bool asReply = false, qint64 quotationNo = 17)
    {
        SecretBox secrets(SecretBox::keyFileBeside(settings.path()));
        return sendDocumentMail(t.db(), secrets, runs, {document, quotationNo, address, subject, asReply}, options);
    }

    MailTestServer server;
    SmtpOptions options;
    // The length is given explicitly: four escaped bytes and the 16 characters of " company
    // picture" make 20. A change to the text needs a new length, or bytes are cut off or read past
    // the end.
    const QByteArray picture = QByteArray("\xFF\xD8\xFF\xE0 company picture", 20);
};

} // namespace

TEST_F(DocumentMailTest, SendsThePreviewedPageWithItsPictureFromTheSettingsSender)
{
    // Address and subject are trimmed before use, and the reply mark goes in front of the trimmed
    // subject without a blank, which gives "RE:Tour offer".
    const DocumentMailResult result =
        send(QuotationDocument::Quotation, "  ravi@customer.in ", "  Tour offer  ", /*asReply*/ true);
    EXPECT_TRUE(result.sent);
    EXPECT_EQ(result.message, "Quotation Email Successfully Sent ....");

    const QList<QJsonObject> mails = server.received();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject mail = mails[0];
    EXPECT_EQ(mail["subject"].toString(), "RE:Tour offer");
    EXPECT_EQ(mail["from"].toString(), "Quorvelin Tours <tours@quorvelin.in>");
    // Replies go to the sender from the settings as well, not to an address taken from the
    // document.
    EXPECT_EQ(mail["reply_to"].toString(), "Quorvelin Tours <tours@quorvelin.in>");
    EXPECT_EQ(mail["to"].toString(), "ravi@customer.in");
    // In multipart/related the HTML comes first and the picture follows as a part of the same
    // message, which the HTML refers to by its content id.
    EXPECT_EQ(mail["content_type"].toString(), "multipart/related");
    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    const QString html = parts[0].toObject()["text"].toString();
    const QString contentId = parts[1].toObject()["content_id"].toString();
    ASSERT_TRUE(contentId.startsWith('<') && contentId.endsWith('>'));
    // The Content-ID header has angle brackets and the cid: link has none, so the first and last
    // characters are taken off before comparing.
    EXPECT_TRUE(html.contains("src=\"cid:" + contentId.mid(1, contentId.size() - 2) + "\""));
    EXPECT_TRUE(html.contains("quotation.html"));
    // Equal hashes show that the picture was sent exactly as it lies on disk.
    EXPECT_EQ(parts[1].toObject()["sha256"].toString(),
              QString::fromLatin1(QCryptographicHash::hash(picture, QCryptographicHash::Sha256).toHex()));
}

TEST_F(DocumentMailTest, SubjectAsTypedOrAsAReply)
{
    EXPECT_EQ(documentMailSubject(" Tour offer ", false), "Tour offer");
    EXPECT_EQ(documentMailSubject(" Tour offer ", true), "RE:Tour offer");
    EXPECT_TRUE(send(QuotationDocument::Confirmation, "ravi@customer.in", "Booked", false).sent);
    EXPECT_TRUE(send(QuotationDocument::VehicleQuotation, "ravi@customer.in", "Cabs", true).sent);
    // The mails are listed in the order they were sent; the file name in each body shows that each
    // went out with its own page.
    const QList<QJsonObject> mails = server.received();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0]["subject"].toString(), "Booked");
    EXPECT_TRUE(mails[0]["parts"].toArray()[0].toObject()["text"].toString().contains("confirmation.html"));
    EXPECT_EQ(mails[1]["subject"].toString(), "RE:Cabs");
    EXPECT_TRUE(mails[1]["parts"].toArray()[0].toObject()["text"].toString().contains("quotveh.html"));
}

TEST_F(DocumentMailTest, BoxesCheckedOnTheQuotationAndConfirmationTabsOnly)
{
    // `focus` names the box the form should return to; None means that the message concerns no
    // blank box.
    struct Case {
        QuotationDocument document;
        const char *address, *subject, *message;
        MailBox focus;
    };
    // The address is checked before the subject, so with both blank only the address is reported.
    // A line break in either is refused, because in a mail header it would begin a new header
    // line.
    for (const Case &c :
         {Case{QuotationDocument::Quotation, "  ", "Offer", "PLEASE ENTER VALID E-MAIL ADDRESS ", MailBox::Address},
          Case{QuotationDocument::Confirmation, "", "", "PLEASE ENTER VALID E-MAIL ADDRESS ", MailBox::Address},
          Case{QuotationDocument::Quotation, "ravi@customer.in", " ", "PLEASE ENTER SUBJECT ", MailBox::Subject},
          // The vehicle tab sends unchecked; the sender finds no address.
          Case{QuotationDocument::VehicleQuotation, " ", "", "No e-mail address to send to.", MailBox::None},
          Case{QuotationDocument::Quotation, "ravi@customer.in\r\nBcc: spy@else.where", "Offer",
               "The e-mail address must not contain a line break.", MailBox::None},
          Case{QuotationDocument::Confirmation, "ravi@customer.in", "Offer\nBcc: spy@else.where",
               "The subject must not contain a line break.", MailBox::None}}) {
        const DocumentMailResult result = send(c.document, c.address, c.subject);
        EXPECT_FALSE(result.sent) << c.message;
        EXPECT_EQ(result.focus, c.focus) << c.message;
        EXPECT_EQ(result.message, c.message);
    }
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(DocumentMailTest, RefusesAFileNotMadeByTheLastRunForThisQuotation)
{
    // SetUp() recorded this file for 17, so a request for 18 finds no run of its own.
    EXPECT_EQ(send(QuotationDocument::Quotation, "ravi@customer.in", "Offer", false, 18).message,
              DocumentRuns::notMadeMessage(QuotationDocument::Quotation));
    // The confirmation now belongs to 18, and send() asks for 17 by default.
    makeDocument(QuotationDocument::Confirmation, 18, page("confirmation of 18"));
    EXPECT_EQ(send(QuotationDocument::Confirmation, "ravi@customer.in", "Offer").message,
              DocumentRuns::notMadeMessage(QuotationDocument::Confirmation));
    // Only the content differs from the record here, so the other message is expected.
    writeFile(docPath("quotveh.html"), "changed by hand");
    EXPECT_EQ(send(QuotationDocument::VehicleQuotation, "ravi@customer.in", "Offer").message,
              DocumentRuns::changedMessage(QuotationDocument::VehicleQuotation));
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(DocumentMailTest, SettingsMissingOrRefusedAreTold)
{
    // The steps of this test build on each other: first a password the server refuses, then a
    // blank sender address, then no settings row at all.
    saveSettings("wrong-Pa55");
    const DocumentMailResult refused = send(QuotationDocument::Quotation, "ravi@customer.in", "Offer");
    EXPECT_FALSE(refused.sent);
    EXPECT_TRUE(refused.message.startsWith("The e-mail could not be sent: ")) << refused.message.toStdString();
    // The reason for the failure is passed on to the user, but the password must not be part of
    // it.
    EXPECT_FALSE(refused.message.contains("wrong-Pa55"));

    // With the sender address blank the user name could take its place, but "mailer" is not an
    // address. The refused password is still stored, so this message also shows that the sender is
    // checked before the server can turn the login down.
    t.exec("UPDATE M_TBL_EMAIL SET EMAIL_SENDERADD = ''");
    EXPECT_EQ(send(QuotationDocument::Quotation, "ravi@customer.in", "Offer").message,
              "The SMTP details give no sender address: SENDER E-MAIL ADD is blank and the SMTP USERNAME is not an "
              "e-mail address.");

    // No row at all gives a message of its own, different from a row with a blank field.
    t.exec("DELETE FROM M_TBL_EMAIL");
    EXPECT_EQ(send(QuotationDocument::Quotation, "ravi@customer.in", "Offer").message,
              "SMTP DETAILS NOT FOUND ..., PLEASE ENTER SMTP SERVER DETAILS ...");

    EXPECT_TRUE(server.received().isEmpty());
}

// A company picture that cannot be read does not stop the mail: it goes
// without the picture, and the one message of the send says so.
TEST_F(DocumentMailTest, APictureThatCannotBeReadIsLeftOutAndToldWithTheSuccess)
{
    // Only the picture goes; the page still matches its run, so the mail is not refused.
    QFile::remove(docPath("pics/compname.jpg"));
    const DocumentMailResult sent = send(QuotationDocument::Quotation, "ravi@customer.in", "Offer");
    EXPECT_TRUE(sent.sent);
    // The notice follows the success text after an empty line, in the same message, and names both
    // the path and the setting to look at.
    EXPECT_TRUE(sent.message.startsWith("Quotation Email Successfully Sent ....\n\n")) << sent.message.toStdString();
    EXPECT_TRUE(sent.message.contains("Cannot read the picture " + QFile::encodeName(folder.filePath("docs/pics")) +
                                      "/compname.jpg"))
        << sent.message.toStdString();
    EXPECT_TRUE(sent.message.contains("COMP IMG URL on COMPANY PROFILE")) << sent.message.toStdString();
    const QList<QJsonObject> mails = server.received();
    ASSERT_EQ(mails.size(), 1);
    const QJsonArray parts = mails[0]["parts"].toArray();
    // With no picture to carry there is a single HTML part instead of a multipart/related message.
    ASSERT_EQ(parts.size(), 1) << "no picture part";
    EXPECT_EQ(parts[0].toObject()["content_type"].toString(), "text/html");
    const QString html = parts[0].toObject()["text"].toString();
    EXPECT_TRUE(html.contains("quotation.html")) << html.toStdString();
    // The reference goes along with the picture; otherwise the recipient would see a broken image
    // pointing to a path on the sender's machine.
    EXPECT_FALSE(html.contains("compname.jpg"));
}

// Presses the button's function twice on real widgets: first with the subject blank, then with
// everything filled in. The widgets are children of `tab` and are deleted with it.
TEST_F(DocumentMailTest, FormButtonTellsTheOutcomeAndFocusesTheBlankBox)
{
    QWidget tab;
    auto *layout = new QVBoxLayout(&tab);
    auto *address = new QLineEdit(&tab);
    auto *subject = new QLineEdit(&tab);
    auto *reply = new QCheckBox("SEND AS REPLY MESSAGE", &tab);
    layout->addWidget(address);
    layout->addWidget(subject);
    layout->addWidget(reply);
    // hasFocus() is true only for a widget in the active window, so the tab has to be shown and
    // active before focus can be checked.
    showActive(&tab);
    const DocumentMailBoxes boxes{address, subject, reply};

    // The address is filled in and the subject is not, so the focus must land on the second box
    // and not simply on the first.
    address->setText("ravi@customer.in");
    sendDocumentByMail(context, runs, QuotationDocument::Confirmation, 17, boxes, &tab, options);
    EXPECT_EQ(messages.last(), "PLEASE ENTER SUBJECT ");
    EXPECT_EQ(messages.shown.last().title, "Korvis Datelon");
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
    EXPECT_TRUE(subject->hasFocus());

    subject->setText("Your booking");
    reply->setChecked(true);
    sendDocumentByMail(context, runs, QuotationDocument::Confirmation, 17, boxes, &tab, options);
    EXPECT_EQ(messages.last(), "Confirmation Email Successfully Sent ....");
    // One mail after two calls shows that the first call sent nothing.
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received()[0]["subject"].toString(), "RE:Your booking");
}
