#include "quotation/quotation_form_fixture.h"
#include "quotation/documents/document_runs.h"
#include <QAction>
#include <QFile>
#include <QTextBrowser>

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

    // Mail and copy stay for later work; a new quotation shows no document.
    for (const char *name : {"CmdSendEmail", "Cmd_SavetoDoc", "Cmd_EmailConfirm", "Cmd_SaveVehicle", "Cmd_SavetoDoc2"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    press(form.get(), 2);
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

} // namespace
