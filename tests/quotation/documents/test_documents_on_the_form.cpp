#include "admin/secret_box.h"
#include "admin/smtp_settings.h"
#include "quotation/quotation_form_fixture.h"
#include "quotation/documents/document_runs.h"
#include "support/mail_test_server.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

class DocumentsOnTheFormTest : public QuotationFormFixture {
protected:
    DocumentsOnTheFormTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        t.exec("INSERT INTO MST_LOCATIONDETAILS (LOC_NAME, PHOTO_PATH) VALUES ('COCHIN', '/srv/pics')");
        t.exec("UPDATE M_TBL_CONSULTANT SET MOBILE_NO = '9847012345' WHERE CONSULTANT_CODE = 7");
    }
    ~DocumentsOnTheFormTest() override { QLocale::setDefault(QLocale::c()); }

    // A saved quotation of lead 100 on itinerary 5, open on the form, writing into the test's folder.
    qint64 openSaved()
    {
        open();
        form->setDocumentFolder(folder.path());
        chooseLeadAndItinerary();
        const qint64 number = saveNew();
        messages.shown.clear();
        return number;
    }
    QString shown(const char *browser) { return child<QTextBrowser>(form.get(), browser)->toPlainText(); }
    bool exists(const char *file) { return QFile::exists(folder.filePath(file)); }
    QVariant header(qint64 number, const char *column)
    {
        return t.scalar(QString("SELECT %1 FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?").arg(column),
                        {number});
    }
    QAction *preview() { return form->findChild<QAction *>("Toolbar1_5"); }
};

TEST_F(DocumentsOnTheFormTest, PreviewResavesTheHeaderThenWritesAndShowsTheThreeDocuments)
{
    open();
    form->setDocumentFolder(folder.path());
    EXPECT_FALSE(preview()->isEnabled());
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    messages.shown.clear();
    EXPECT_TRUE(preview()->isEnabled());

    box("txt_Adult")->setText("3");  // typed, not saved
    press(form.get(), 5);

    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(header(number, "NOOF_ADULT").toInt(), 3);
    EXPECT_TRUE(exists("quotation.html"));
    EXPECT_TRUE(exists("confirmation.html"));
    EXPECT_TRUE(exists("quotveh.html"));
    EXPECT_FALSE(exists("costsheet.html"));
    EXPECT_TRUE(shown("WebBrowser1").contains("Package Cost :"));
    EXPECT_TRUE(shown("WebBrowser1").contains("No of Adults\n 3"));
    EXPECT_TRUE(shown("WebBrowser2").contains("CONFIRMATION VOUCHER"));
    EXPECT_TRUE(shown("WebBrowser3").contains("Inclusions"));
    EXPECT_TRUE(form->documentRuns().fileFor(QuotationDocument::Confirmation, number).ok());

    // A second preview shows the new text, not the first one kept by the browser.
    box("txt_Adult")->setText("4");
    press(form.get(), 5);
    EXPECT_TRUE(shown("WebBrowser1").contains("No of Adults\n 4"));

    // Mail, copies and the voucher are open for a saved quotation. A new one
    // shows no document and switches off only the quotation tab's buttons
    // and the voucher; the others refuse while nothing was previewed.
    const QList<const char *> switched = {"CmdSendEmail", "Cmd_SavetoDoc", "Cmd_PrintHotelVoucher"};
    const QList<const char *> open = {"Cmd_EmailConfirm", "Cmd_SaveConfirm", "Cmd_EmailVehicle", "Cmd_SaveVehicle",
                                      "Cmd_SavetoDoc2"};
    for (const char *name : switched + open)
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    press(form.get(), 2);
    for (const char *name : switched)
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    for (const char *name : open)
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(shown("WebBrowser1").isEmpty());
    EXPECT_FALSE(form->documentRuns().lastRun(QuotationDocument::Quotation).has_value());
    EXPECT_FALSE(preview()->isEnabled());
}

TEST_F(DocumentsOnTheFormTest, ALockedQuotationIsPreviewedWithoutBeingResaved)
{
    const qint64 number = openSaved();
    const QVariant updated = header(number, "UPDATE_ON");

    // Locked after the form loaded it: the stored lock is read again.
    t.exec("UPDATE M_TBL_QUOTATION SET LCK_QUOT = 'Y' WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?", {number});
    box("txt_Adult")->setText("6");
    press(form.get(), 5);
    EXPECT_EQ(header(number, "NOOF_ADULT").toInt(), 2);
    EXPECT_EQ(header(number, "UPDATE_ON"), updated);
    EXPECT_TRUE(shown("WebBrowser1").contains("Package Cost :"));

    // Loaded as locked: the tabs are closed, the preview is not.
    form->Show_Record(number);
    EXPECT_FALSE(widget("SSTab1")->isEnabled());
    ASSERT_TRUE(preview()->isEnabled());
    box("txt_Adult")->setText("7");
    press(form.get(), 5);
    EXPECT_EQ(header(number, "NOOF_ADULT").toInt(), 2);
    EXPECT_TRUE(exists("quotveh.html"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
}

TEST_F(DocumentsOnTheFormTest, ADocumentThatFailsShowsItsReasonAndNothingElse)
{
    const qint64 number = openSaved();
    press(form.get(), 5);
    ASSERT_FALSE(shown("WebBrowser1").isEmpty());

    // The quotation's tax removed: the two documents with a package cost fail, the vehicle quotation does not.
    t.exec("DELETE FROM M_TBL_TAX WHERE TAX_CODE = 1");
    press(form.get(), 5);
    const QString reason = "TAX CODE 1 OF QUOTATION NO : " + QString::number(number) + " NOT FOUND IN THE TAX MASTER ....";
    EXPECT_EQ(messages.texts().count(reason), 2) << messages.texts().join(" | ").toStdString();
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown.last().title, "Korvis Datelon");
    EXPECT_TRUE(shown("WebBrowser1").isEmpty());
    EXPECT_TRUE(shown("WebBrowser2").isEmpty());
    EXPECT_FALSE(shown("WebBrowser3").isEmpty());
    EXPECT_FALSE(form->documentRuns().fileFor(QuotationDocument::Quotation, number).ok());
    EXPECT_TRUE(form->documentRuns().fileFor(QuotationDocument::VehicleQuotation, number).ok());
}

TEST_F(DocumentsOnTheFormTest, TheCostSheetButtonWritesAndShowsTheSheetEvenBeforeTheFirstSave)
{
    open();
    form->setDocumentFolder(folder.path());
    chooseLeadAndItinerary();
    QPushButton *generate = button("Cmd_GenCostSht");
    ASSERT_TRUE(generate->isEnabled());
    generate->click();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_TRUE(exists("costsheet.html"));
    EXPECT_TRUE(shown("WebBrowser4").contains("LEDGER"));
    EXPECT_TRUE(shown("WebBrowser4").contains("RAVI KUMAR"));

    // A sheet that cannot be made leaves the tab blank.
    t.exec("DELETE FROM MST_LOCATIONDETAILS");  // the sheet needs no picture: it still makes
    generate->click();
    EXPECT_FALSE(shown("WebBrowser4").isEmpty());
    t.exec("UPDATE M_TBL_CONSULTANT SET CONSULTANT_CODE = 70 WHERE CONSULTANT_CODE = 7");
    generate->click();
    EXPECT_EQ(messages.last(), "TOUR CONSULTANT NOT FOUND : 7 ....");
    EXPECT_TRUE(shown("WebBrowser4").isEmpty());
}

// The send button mails the document its preview made, to the address and
// subject of its tab, through the office's SMTP account.
TEST_F(DocumentsOnTheFormTest, TheSendButtonMailsThePreviewedQuotation)
{
    MailTestServer server;
    ASSERT_TRUE(server.started()) << server.startError().toStdString();
    QDir(folder.path()).mkpath("pics");
    {
        QFile picture(folder.filePath("pics/compname.jpg"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("\xFF\xD8\xFF\xE0 company picture");
    }
    t.exec("UPDATE MST_LOCATIONDETAILS SET PHOTO_PATH = ?", {folder.filePath("pics")});
    SecretBox secrets(SecretBox::keyFileBeside(settings.path()));
    ASSERT_TRUE(smtp_settings::save(t.db(),
                                    {"mailer", "Pa55-word", "127.0.0.1", server.port(), "Quorvelin Tours",
                                     "tours@quorvelin.in"},
                                    secrets)
                    .ok);
    const qint64 number = openSaved();
    // The test server's certificate is trusted as an office's own authority
    // is: named in the workstation's settings.
    settings.mailCaFile = server.caFile();
    form->mailOptions.timeoutSeconds = 30;

    // Before the preview there is nothing of this quotation to send.
    box("txt_Subject")->setText("Your tour");
    button("CmdSendEmail")->click();
    EXPECT_EQ(messages.last(), DocumentRuns::notMadeMessage(QuotationDocument::Quotation));
    EXPECT_TRUE(server.received().isEmpty());

    press(form.get(), 5);
    EXPECT_EQ(box("txt_Email")->text(), "sun@x.in") << "the lead's party address";
    child<QCheckBox>(form.get(), "Check1")->setChecked(true);
    button("CmdSendEmail")->click();
    EXPECT_EQ(messages.last(), "Quotation Email Successfully Sent ....");
    const QList<QJsonObject> mails = server.received();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0]["to"].toString(), "sun@x.in");
    EXPECT_EQ(mails[0]["subject"].toString(), "RE:Your tour");
    EXPECT_EQ(mails[0]["from"].toString(), "Quorvelin Tours <tours@quorvelin.in>");
    const QJsonArray parts = mails[0]["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].toObject()["text"].toString().contains("Package Cost :")) << "the page of quotation " << number;
    EXPECT_FALSE(parts[1].toObject()["content_id"].toString().isEmpty()) << "the picture travels inside";

    // The first quotation of the office names its number, on screen and in the mail.
    ASSERT_EQ(number, 1);
    EXPECT_TRUE(shown("WebBrowser1").contains("Quotation NO \n 1\n")) << shown("WebBrowser1").toStdString();
    QTextDocument mailed;
    mailed.setHtml(parts[0].toObject()["text"].toString());
    EXPECT_TRUE(mailed.toPlainText().contains("Quotation NO \n 1\n")) << mailed.toPlainText().toStdString();
}

TEST_F(DocumentsOnTheFormTest, ACopyBeforeAPreviewIsRefusedAndAfterItIsTheSameFile)
{
    openSaved();
    const QString target = folder.filePath("kept-quotation");
    files.saveAnswer = target;
    button("Cmd_SavetoDoc")->click();
    EXPECT_EQ(messages.last(), DocumentRuns::notMadeMessage(QuotationDocument::Quotation));
    EXPECT_EQ(files.titles.last(), "SELECT PATH TO SAVE MS WORD");
    EXPECT_FALSE(QFile::exists(target));

    press(form.get(), 5);
    button("Cmd_SavetoDoc")->click();
    EXPECT_EQ(messages.last(), "QUOTATION SUCCESSFULLY SAVE TO DOCUMENT...");
    QFile copy(target), made(folder.filePath("quotation.html"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && made.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), made.readAll());

    // The cost sheet's copy waits for its own button.
    button("Cmd_SavetoDoc2")->click();
    EXPECT_EQ(messages.last(), DocumentRuns::notMadeMessage(QuotationDocument::CostSheet));
}

TEST_F(DocumentsOnTheFormTest, TheVoucherButtonReadsTheQuotationOnTheForm)
{
    openSaved();
    button("Cmd_PrintHotelVoucher")->click();
    EXPECT_EQ(messages.last(), "NO HOTEL VOUCHER FOR THIS QUOTATION ....");
}

} // namespace
