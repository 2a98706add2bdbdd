/*
 * Runs whole bulk mailings against a test mail server and compares what the server received with
 * what the run reported. Each test stores contacts, calls runAll with the inputs and then looks at
 * the refusal, the progress lines, the result of each contact and the closing text. A refusal
 * means that the run never began; a failure during the run is instead recorded against the contact
 * where it happened. The server keeps its messages from run to run within a test, so later checks
 * skip or count the earlier ones.
 */
#include "bulk_mail_fixture.h"
#include <QCryptographicHash>
#include <functional>

namespace {

// Gives the hash as lower-case hex text, the form in which the server reports each part, so a
// picture can be compared byte for byte without sending its bytes back.
QString digest(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

class BulkMailRunTest : public BulkMailFixture {
protected:
    // The server must be listening before a test body runs. A test that needs other server options
    // calls startServer again with them.
    void SetUp() override { startServer(); }

    BulkMailInputs text(const QString &subject = "Season offer", const QString &body = "Dear guest")
    {
        return {subject, BulkMailBody::Text, {}, body};
    }

    // The space after the last escape matters: without it the b of banner would be read as another
    // hex digit. The three pictures hold different bytes, so their digests tell them apart.
    const QByteArray banner = QByteArray("\xFF\xD8\xFF\xE0 banner", 11);
    const QByteArray logo = QByteArray("\x89PNG\r\n\x1a\n logo", 13);
    const QByteArray photo = QByteArray("\xFF\xD8\xFF\xE0 photo", 10);
};

} // namespace

// Each body mode to three contacts, read back from the server: every message
// its own recipient, the subject and sender, and the body with its pictures.
TEST_F(BulkMailRunTest, EachBodyModeReachesEveryContactWithItsPictures)
{
    addNumberedContacts(3);
    // The page names the banner twice and uses both kinds of quotes. Its picture paths are
    // relative to the folder of the page, not to the working directory.
    writeFile("mail/page.html", "<html><body><img src='pics/banner.jpg'><p>Monsoon offer</p>"
                                "<img src=\"logo.png\"><img src='pics/banner.jpg'></body></html>");
    writeFile("mail/pics/banner.jpg", banner);
    writeFile("mail/logo.png", logo);
    writeFile("photo.jpg", photo);
    const QStringList expectedTo = {"c1@guests.in", "c2@guests.in", "c3@guests.in"};

    // The page: its two distinct pictures travel inside, named by Content-ID.
    Ran ran = runAll({" Monsoon ", BulkMailBody::HtmlPage, {}, {}}, {"%", "%", "%", "%"},
                     " " + folder.filePath("mail/page.html") + " ");
    ASSERT_FALSE(ran.refusal.refused()) << ran.refusal.message.toStdString();
    EXPECT_EQ(ran.closing, "Email Successfully Sent ....");
    QList<QJsonObject> mails = received();
    ASSERT_EQ(mails.size(), 3);
    EXPECT_EQ(recipients(mails), expectedTo);
    for (const QJsonObject &mail : mails) {
        EXPECT_EQ(mail["subject"].toString(), "Monsoon");
        EXPECT_EQ(mail["from"].toString(), "Quorvelin Tours <tours@quorvelin.in>");
        EXPECT_EQ(mail["reply_to"].toString(), "Quorvelin Tours <tours@quorvelin.in>");
        // One envelope recipient for each message keeps the contacts from seeing each other's
        // addresses.
        EXPECT_EQ(mail["rcpt_tos"].toArray().size(), 1);
        const QJsonArray parts = mail["parts"].toArray();
        // One HTML part and two pictures: the second use of the banner shares the part of the
        // first instead of adding a fourth.
        ASSERT_EQ(parts.size(), 3);
        const QString html = parts[0].toObject()["text"].toString();
        EXPECT_TRUE(html.contains("Monsoon offer"));
        EXPECT_EQ(parts[1].toObject()["sha256"].toString(), digest(banner));
        EXPECT_EQ(parts[2].toObject()["sha256"].toString(), digest(logo));
        for (int i = 1; i <= 2; ++i) {
            // The header carries the id in angle brackets while the page refers to it without
            // them, so the first and last characters are cut: <myimage.jpg> has 13 characters, and
            // mid(1, 11) leaves myimage.jpg.
            const QString id = parts[i].toObject()["content_id"].toString();
            EXPECT_TRUE(html.contains("cid:" + id.mid(1, id.size() - 2))) << id.toStdString();
        }
    }

    // One inline picture, once in every message.
    ran = runAll({"Photo", BulkMailBody::Picture, " " + folder.filePath("photo.jpg") + " ", {}});
    EXPECT_EQ(ran.closing, "Email Successfully Sent ....");
    // The three messages of the page run are still in the server's list and are passed over.
    mails = received().mid(3);
    ASSERT_EQ(mails.size(), 3);
    EXPECT_EQ(recipients(mails), expectedTo);
    for (const QJsonObject &mail : mails) {
        EXPECT_EQ(mail["subject"].toString(), "Photo");
        const QJsonArray parts = mail["parts"].toArray();
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[0].toObject()["text"].toString(), "<html><img width=\"100%\" src=\"cid:myimage.jpg\"></html>");
        EXPECT_EQ(parts[1].toObject()["content_id"].toString(), "<myimage.jpg>");
        EXPECT_EQ(parts[1].toObject()["content_type"].toString(), "image/jpeg");
        EXPECT_EQ(parts[1].toObject()["sha256"].toString(), digest(photo));
    }

    // Plain text, trimmed as a whole; an empty subject goes as it is.
    ran = runAll(text("", "\n  Dear guest,\n  see you soon.  \n"));
    // Only the outer white space goes: the two spaces before "see you soon." stay because they
    // stand inside the text.
    EXPECT_EQ(ran.closing, "Email Successfully Sent ....");
    // Two runs of three messages came before this one.
    mails = received().mid(6);
    ASSERT_EQ(mails.size(), 3);
    EXPECT_EQ(recipients(mails), expectedTo);
    for (const QJsonObject &mail : mails) {
        EXPECT_EQ(mail["subject"].toString(), "");
        const QJsonArray parts = mail["parts"].toArray();
        ASSERT_EQ(parts.size(), 1);
        EXPECT_EQ(parts[0].toObject()["content_type"].toString(), "text/plain");
        // Text lines travel in mail with CR LF endings, so they are brought back to LF before the
        // comparison.
        EXPECT_EQ(parts[0].toObject()["text"].toString().replace("\r\n", "\n"), "Dear guest,\n  see you soon.");
    }

    // The progress lines before the first and the last contact.
    ASSERT_EQ(ran.progress.size(), 3);
    // These lines belong to the last run, the plain text one. The records left do not count the
    // current contact: 3 - 1 = 2 here, and 0 at the third.
    EXPECT_EQ(ran.progress[0], QStringList({"Sending Email To ..... ", " BUSINESS NAME : C01", " E-MAIL : c1@guests.in",
                                            " COUNTRY / STATE / PLACE : INDIA, KERALA, KOCHI", " TOTAL RECORDS : 3",
                                            " CURRENT RECORD : 1", " RECORDS LEFT : 2"}));
    // The first four lines, from the heading to the place, are passed over; just the counts are
    // compared.
    EXPECT_EQ(ran.progress[2].mid(4), QStringList({" TOTAL RECORDS : 3", " CURRENT RECORD : 3", " RECORDS LEFT : 0"}));
}

// Whatever is wrong before the first message refuses the whole run: nothing
// is sent, and the field at fault is named.
TEST_F(BulkMailRunTest, RefusedBeforeAnythingIsSent)
{
    addNumberedContacts(2);
    struct Case {
        const char *what;
        BulkMailInputs inputs;
        // Runs just before the mailing and changes the stored settings where a case needs it.
        std::function<void()> arrange;
        // The field stays empty when the fault lies in the stored settings, since no input of the
        // form can then be blamed.
        QString message, field;
    };
    const auto noChange = [] {};
    // What a case does to the settings is not undone before the next one. The subject cases
    // therefore come first, while the settings are still good, and the case that deletes the
    // settings comes last.
    const QList<Case> cases = {
        {"no body chosen", {"Offer", BulkMailBody::None, {}, {}}, noChange,
         "PLEASE CHOOSE HTML BODY, FILE URL OR BODY TEXT ....", "Option1"},
        {"subject with CR LF", text("Offer\r\nBcc: spy@else.where"), noChange,
         "THE SUBJECT MUST NOT CONTAIN A LINE BREAK ....", "txt_Subj"},
        {"subject with LF", text("Offer\nBcc: spy@else.where"), noChange,
         "THE SUBJECT MUST NOT CONTAIN A LINE BREAK ....", "txt_Subj"},
        {"subject with NUL", text(QString("Offer") + QChar(0) + "for you"), noChange,
         "THE SUBJECT MUST NOT CONTAIN A NUL CHARACTER ....", "txt_Subj"},
        {"subject with half a surrogate pair", text(QString("A") + QChar(0xD800) + "B"), noChange,
         "THE SUBJECT HOLDS A CHARACTER THAT CANNOT BE SENT ....", "txt_Subj"},
        {"subject led by a byte-order mark", text(QChar(0xFEFF) + QString("Offer")), noChange,
         "THE SUBJECT HOLDS A CHARACTER THAT CANNOT BE SENT ....", "txt_Subj"},
        {"sender without an address", text(), [this] { saveSettings("Pa55-word", ""); },
         "The SMTP details give no sender address: SENDER E-MAIL ADD is blank and the SMTP USERNAME is not an "
         "e-mail address.",
         ""},
        {"two senders", text(), [this] { saveSettings("Pa55-word", "a@quorvelin.in, b@quorvelin.in"); },
         "The SENDER E-MAIL ADD of the SMTP details is not an e-mail address: a@quorvelin.in, b@quorvelin.in", ""},
        {"a port that is no number", text(), [this] { saveSettings("Pa55-word", "tours@quorvelin.in", "smtp"); },
         "The SMTP port is not a port number: smtp", ""},
        {"no settings", text(), [this] { t.exec("DELETE FROM M_TBL_EMAIL"); },
         "SMTP DETAILS NOT FOUND ..., PLEASE ENTER SMTP SERVER DETAILS ...", ""},
    };
    for (const Case &c : cases) {
        c.arrange();
        const Ran ran = runAll(c.inputs);
        EXPECT_EQ(ran.refusal.message, c.message) << c.what;
        EXPECT_EQ(ran.refusal.field, c.field) << c.what;
    }
    // Usable settings are put back so that the empty choice of contacts is what gets refused: no
    // contact lies in NEPAL.
    saveSettings("Pa55-word");
    EXPECT_EQ(runAll(text(), {"%", "NEPAL", "%", "%"}).refusal.message, "SORRY NO RECORDS FOUND ....");
    // The server's list grows over the whole test, so this one check covers every run above.
    EXPECT_TRUE(received().isEmpty());
}

// A subject of 1,200 characters reaches every contact whole: its header is
// folded instead of going out as one line that the server refuses.
TEST_F(BulkMailRunTest, ALongSubjectReachesEveryContactWhole)
{
    addNumberedContacts(2);
    // The phrase has 53 characters with its closing space; 23 times that is 1,219, cut to 1,200.
    // The cut falls after "houseboats", so trimming takes nothing away.
    const QString subject = QString("Monsoon offer on Kerala houseboats and hill stations ").repeated(23).left(1200);
    ASSERT_EQ(subject.size(), 1200);
    const Ran ran = runAll(text(subject));
    EXPECT_EQ(ran.closing, "Email Successfully Sent ....");
    const QList<QJsonObject> mails = received();
    ASSERT_EQ(mails.size(), 2);
    for (const QJsonObject &mail : mails)
        EXPECT_EQ(mail["subject"].toString(), subject.trimmed());
}

// A stored address that is no address is skipped and named in the report;
// everyone else is mailed, and the run does not claim full success.
TEST_F(BulkMailRunTest, AnAddressThatIsNoAddressIsSkippedAndReported)
{
    // The contacts are stored with good addresses first, and two of them are then spoilt directly
    // in the table.
    addNumberedContacts(4);
    t.exec("UPDATE M_TBL_ADDRESSBOOK SET EMAIL_ADDRESS = ? WHERE BUSINESS_CODE = 2",
           {"c2@guests.in\r\nBcc: spy@else.where"});
    t.exec("UPDATE M_TBL_ADDRESSBOOK SET EMAIL_ADDRESS = 'call ravi' WHERE BUSINESS_CODE = 3");

    const Ran ran = runAll(text());
    EXPECT_EQ(recipients(received()), QStringList({"c1@guests.in", "c4@guests.in"}));
    // Unlike a failed send, a skipped contact does not end the run: the fourth is still mailed
    // after two skips in a row.
    EXPECT_EQ(statuses(ran), QList<RecipientStatus>({RecipientStatus::Sent, RecipientStatus::Skipped,
                                                     RecipientStatus::Skipped, RecipientStatus::Sent}));
    EXPECT_EQ(ran.closing, "Email Sent To 2 Of 4 Contacts; The Detailed List Shows Each Contact ....");
    EXPECT_EQ(reportLine(ran.results[0]), "Sent : C01 : c1@guests.in");
    // The report turns the CR and the LF into one space each, which keeps the contact on a single
    // line of the list.
    EXPECT_EQ(reportLine(ran.results[1]), "Skipped : C02 : c2@guests.in  Bcc: spy@else.where : "
                                          "The e-mail address must not contain a line break.");
    EXPECT_EQ(reportLine(ran.results[2]), "Skipped : C03 : call ravi : Not an e-mail address: call ravi");
}

// A refused send ends the run there; the report names who was mailed and who
// was not, and the next run starts afresh.
TEST_F(BulkMailRunTest, ARefusedSendEndsTheRunAndTheReportNamesWhoWasMailed)
{
    MailTestServer::Options refusing;
    refusing.refuseRecipient = "c4@guests.in";
    // Takes the place of the server that SetUp started; this one turns down the fourth contact's
    // address.
    startServer(refusing);
    addNumberedContacts(10);

    const Ran ran = runAll(text());
    EXPECT_EQ(recipients(received()), QStringList({"c1@guests.in", "c2@guests.in", "c3@guests.in"}));
    QList<RecipientStatus> expected(3, RecipientStatus::Sent);
    expected << RecipientStatus::Failed;
    // 3 sent, 1 failed and 6 not reached account for all ten contacts.
    expected << QList<RecipientStatus>(6, RecipientStatus::NotReached);
    EXPECT_EQ(statuses(ran), expected);
    // The progress lines are written before the send, so the refused contact has its own and the
    // six after it have none.
    EXPECT_EQ(ran.progress.size(), 4);
    EXPECT_EQ(ran.progress.last()[1], " BUSINESS NAME : C04");
    const QString reason = ran.results[3].reason;
    EXPECT_TRUE(reason.startsWith("The e-mail could not be sent: ")) << reason.toStdString();
    // The closing text leads with the reason of the failed contact, then gives the count of those
    // who were mailed.
    EXPECT_EQ(ran.closing, reason + "\n\nEmail Sent To 3 Of 10 Contacts; The Detailed List Shows Each Contact ....");
    EXPECT_TRUE(reportLine(ran.results[3]).startsWith("Not Sent : C04 : c4@guests.in : "));
    // A contact that was never tried carries the same "Not Sent" heading as the one that failed;
    // the reason tells them apart.
    EXPECT_EQ(reportLine(ran.results[9]), "Not Sent : C10 : c10@guests.in : The run ended before this contact.");

    // The server goes on refusing this address, so the contact has to go before a run can succeed.
    t.exec("DELETE FROM M_TBL_ADDRESSBOOK WHERE BUSINESS_CODE = 4");
    EXPECT_EQ(runAll(text()).closing, "Email Successfully Sent ....");
    // Three messages from the first run and nine from the second, which mails the first three
    // contacts again.
    EXPECT_EQ(received().size(), 3 + 9);
}

// A failure that every message would meet ends the run at the first one; the
// SMTP password never appears in what is reported.
TEST_F(BulkMailRunTest, AFailureAtTheFirstMessageSendsNothing)
{
    addNumberedContacts(3);
    struct Case {
        const char *what;
        BulkMailInputs inputs;
        QString page;
        QString reasonStart;
    };
    // A password that the server does not accept makes the very first message fail.
    saveSettings("wrong-Pa55");
    const Ran refused = runAll(text());
    // Stops the test before results[0] is read from a list that may be too short.
    ASSERT_EQ(refused.results.size(), 3);
    EXPECT_TRUE(refused.results[0].reason.startsWith("The e-mail could not be sent: "))
        << refused.results[0].reason.toStdString();
    EXPECT_FALSE(refused.closing.contains("wrong-Pa55"));
    // The contacts that were not reached are searched for the password as well, not just the one
    // that failed.
    for (const RecipientResult &r : refused.results)
        EXPECT_FALSE(reportLine(r).contains("wrong-Pa55"));

    saveSettings("Pa55-word");
    // A body that cannot be built is found out while the first message is prepared, so it shows as
    // a failed contact and not as a refusal. The page is handed to runAll apart from the inputs,
    // hence the extra member.
    for (const Case &c : {Case{"no page chosen", {"Offer", BulkMailBody::HtmlPage, {}, {}}, "", "No HTML page"},
                          Case{"a page removed", {"Offer", BulkMailBody::HtmlPage, {}, {}},
                               folder.filePath("gone.html"), "Cannot read the HTML page "},
                          Case{"a missing picture", {"Offer", BulkMailBody::Picture, folder.filePath("gone.jpg"), {}},
                               "", "Cannot read the picture "}}) {
        const Ran ran = runAll(c.inputs, {"%", "%", "%", "%"}, c.page);
        ASSERT_EQ(ran.results.size(), 3) << c.what;
        EXPECT_EQ(statuses(ran), QList<RecipientStatus>({RecipientStatus::Failed, RecipientStatus::NotReached,
                                                         RecipientStatus::NotReached}))
            << c.what;
        EXPECT_TRUE(ran.results[0].reason.startsWith(c.reasonStart)) << c.what << ran.results[0].reason.toStdString();
    }
    EXPECT_TRUE(received().isEmpty());
}
