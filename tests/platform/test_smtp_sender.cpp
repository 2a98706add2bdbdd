/*
 * Sends mails with sendMail to a MailTestServer on this machine and compares what the server
 * recorded with what was handed in. Each fixture test starts its own server, so received() begins
 * empty and its entries are matched to the letters by sending order. Tests of a refusal check the
 * error text and also that the server got no mail. The choice of URL and encryption by
 * smtpEndpoint is tested alone, without a connection.
 */
#include "platform/smtp_sender.h"
#include "support/mail_test_server.h"
#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Encodes a small image in memory, which gives the tests real PNG bytes without a picture file.
QByteArray pngPicture()
{
    QImage image(40, 12, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    // The buffer writes through this pointer, so bytes has to be declared first and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Gives the digest in lower-case hex, the form in which the server reports a part's content, so
// that binary data can be compared as text.
QString hexDigest(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A value that is missing or no array yields an empty list, so the comparison in the test fails
// instead of the conversion.
QStringList strings(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &value : array.toArray())
        list << value.toString();
    return list;
}

class SmtpSenderTest : public ::testing::Test {
protected:
    // The server member is already constructed when this runs. Without a listening server each
    // later failure would only hide the cause, so the start error is shown here.
    void SetUp() override { ASSERT_TRUE(server.started()) << server.startError().toStdString(); }

    // The default password is the one the server accepts; the login test passes another.
    SmtpAccount account(const QString &password = "Pa55-word") const
    {
        return {"127.0.0.1", server.port(), "mailer", password};
    }
    SmtpOptions options() const
    {
        SmtpOptions options;
        // Without this file the server's certificate is refused, as the test with default options
        // shows.
        options.caFile = server.caFile();
        options.timeoutSeconds = 30;
        return options;
    }
    // A plain text letter that can be sent as it stands. Tests change just the field they are
    // about, so a refusal can be traced to that field.
    static MailMessage letter()
    {
        MailMessage message;
        message.from = {"Quorvelin Tours", "tours@quorvelin.in"};
        message.to = "ravi@customer.in";
        message.subject = "Tour offer";
        message.plainText = "Dear Sir / Madam,";
        return message;
    }

    MailTestServer server;
};

} // namespace

// Follows one HTML mail through envelope, headers and body parts. The letter still carries its
// plain text, yet two parts are expected, the page and its picture: once html is set, the plain
// text does not travel as a part of its own.
TEST_F(SmtpSenderTest, HtmlPageTravelsOverStartTlsWithItsPictureAsRelatedPart)
{
    const QByteArray picture = pngPicture();
    MailMessage message = letter();
    message.subject = "RE:Tour offer \u2013 Kerala \u20b9 45000";
    message.html = QString("<html><body><img src=\"cid:banner.1@vanteo\"><p>Total \u20b9 45000</p></body></html>").toUtf8();
    // The content id is given bare, exactly as it follows "cid:" in the page. The angle brackets
    // expected in the part's header are added while sending.
    message.pictures = {{"banner.1@vanteo", "compname.jpg", "image/png", picture}};

    const Outcome sent = sendMail(account(), message, options());
    ASSERT_TRUE(sent.ok) << sent.error.toStdString();

    const QList<QJsonObject> mails = server.received();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject mail = mails.first();
    EXPECT_TRUE(mail["tls"].toBool()) << "sent only after STARTTLS";
    EXPECT_EQ(mail["subject"].toString(), QString("RE:Tour offer \u2013 Kerala \u20b9 45000"));
    EXPECT_EQ(mail["from"].toString(), "Quorvelin Tours <tours@quorvelin.in>");
    EXPECT_EQ(mail["reply_to"].toString(), "Quorvelin Tours <tours@quorvelin.in>");
    // The envelope sender is the bare address, while the From header also holds the display name.
    EXPECT_EQ(mail["mail_from"].toString(), "tours@quorvelin.in");
    EXPECT_EQ(strings(mail["rcpt_tos"]), QStringList{"ravi@customer.in"});
    EXPECT_EQ(mail["content_type"].toString(), "multipart/related");
    // A related mail names the type of its root part here, and that root is the page, not the
    // picture.
    EXPECT_EQ(mail["type_param"].toString(), "text/html");

    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    const QJsonObject page = parts[0].toObject();
    EXPECT_EQ(page["content_type"].toString(), "text/html");
    EXPECT_EQ(page["text"].toString(), QString::fromUtf8(message.html));
    const QJsonObject image = parts[1].toObject();
    EXPECT_EQ(image["content_type"].toString(), "image/png");
    EXPECT_EQ(image["content_id"].toString(), "<banner.1@vanteo>");
    // Parameters such as a file name may follow the word, so only the start is compared.
    EXPECT_TRUE(image["disposition"].toString().startsWith("inline"));
    // Equal digests show that the picture survived its transfer encoding byte for byte.
    EXPECT_EQ(image["sha256"].toString(), hexDigest(picture));
}

TEST_F(SmtpSenderTest, PlainTextToSeveralAddresses)
{
    MailMessage message = letter();
    // The semicolon separates the recipients and the comma belongs to a quoted name. Splitting at
    // commas would tear "Menon, Asha" apart, and the blanks at both ends must not become part of
    // an address.
    message.to = " ravi@customer.in; \"Menon, Asha\" <asha@customer.in> ";
    message.plainText = "Line one\nLine two";
    const Outcome sent = sendMail(account(), message, options());
    ASSERT_TRUE(sent.ok) << sent.error.toStdString();

    const QList<QJsonObject> mails = server.received();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(strings(mails[0]["rcpt_tos"]), (QStringList{"ravi@customer.in", "asha@customer.in"}));
    const QJsonArray parts = mails[0]["parts"].toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].toObject()["content_type"].toString(), "text/plain");
    // Mail lines end in CR LF on the way, so the line ends are brought back to the typed form
    // before comparing.
    EXPECT_EQ(parts[0].toObject()["text"].toString().replace("\r\n", "\n"), "Line one\nLine two");
}

// A line break would let the typed text add header lines (another recipient, another body).
TEST_F(SmtpSenderTest, LineBreakInAHeaderIsRefusedBeforeAnythingIsSent)
{
    struct Case {
        const char *to, *subject, *fromName, *fromAddress, *message;
    };
    // The cases run through recipient, subject, sender address and sender name. The second one has
    // just a trailing line break: it is refused, not trimmed away. A control character other than
    // a line break gets its own message, and the last two pass the line break check but fail as
    // addresses.
    for (const Case &c :
         {Case{"ravi@customer.in\r\nBcc: spy@else.where", "Tour offer", "Tours", "tours@quorvelin.in",
               "The e-mail address must not contain a line break."},
          Case{"ravi@customer.in\n", "Tour offer", "Tours", "tours@quorvelin.in",
               "The e-mail address must not contain a line break."},
          Case{"ravi@customer.in", "Tour offer\r\n\r\nother body", "Tours", "tours@quorvelin.in",
               "The subject must not contain a line break."},
          Case{"ravi@customer.in", "Tour offer", "Tours", "tours@quorvelin.in\rBcc: spy@else.where",
               "The sender of the SMTP details must not contain a line break."},
          Case{"ravi@customer.in", "Tour offer", "Tours\r\nBcc: spy@else.where", "tours@quorvelin.in",
               "The sender of the SMTP details must not contain a line break."},
          Case{"ravi@customer.in", "Tour offer", "Tours\x01", "tours@quorvelin.in",
               "The sender name of the SMTP details must not contain control characters."},
          Case{"ravi@customer.in", "Tour offer", "", "Quorvelin Tours",
               "The sender of the SMTP details is not an e-mail address: Quorvelin Tours"},
          Case{"ravi@customer.in", "Tour offer", "", "tours@quorvelin.in>, spy@else.where",
               "The sender of the SMTP details is not an e-mail address: tours@quorvelin.in>, spy@else.where"}}) {
        MailMessage message = letter();
        message.to = c.to;
        message.subject = c.subject;
        message.from = {c.fromName, c.fromAddress};
        const Outcome sent = sendMail(account(), message, options());
        EXPECT_FALSE(sent.ok) << c.to << " / " << c.subject << " / " << c.fromName;
        // The exact text shows which check refused the mail, so a case cannot pass because some
        // other field was rejected.
        EXPECT_EQ(sent.error, c.message);
    }
    // One look after the loop covers all eight cases, since they share the server.
    EXPECT_TRUE(server.received().isEmpty());
}

// The display name arrives as typed, whatever it holds: quoted where a bare
// name may not hold its characters, encoded words outside ASCII.
TEST_F(SmtpSenderTest, SenderNameTravelsAsTheDisplayNameOfTheAddress)
{
    // The names hold in turn nothing special, a comma, quotes with parentheses, a backslash with a
    // semicolon and an address in brackets, letters outside ASCII, and nothing at all. A later
    // check relies on the fifth standing at index 4.
    const QStringList names = {"Quorvelin Tours",
                               "Quorvelin Tours, Kochi",
                               "Ravi \"RK\" Kumar (Sales)",
                               "Back\\slash; Tours <tours@else.where>",
                               QString::fromUtf16(u"S\u016Brya Holidays \u20B9 \u0D15\u0D47\u0D30\u0D33\u0D02"),
                               ""};
    for (const QString &name : names) {
        MailMessage message = letter();
        message.from = {name, "tours@quorvelin.in"};
        const Outcome sent = sendMail(account(), message, options());
        ASSERT_TRUE(sent.ok) << name.toStdString() << ": " << sent.error.toStdString();
    }
    const QList<QJsonObject> mails = server.received();
    // Must hold before the loop below, which pairs mail i with name i.
    ASSERT_EQ(mails.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QJsonObject &mail = mails[i];
        // Exactly one mailbox is expected. If the comma or the bracketed address inside a name
        // were read as syntax, the list would hold other or further entries.
        const QJsonArray expected{QJsonArray{names[i], "tours@quorvelin.in"}};
        EXPECT_EQ(mail["from_mailboxes"].toArray(), expected);
        EXPECT_EQ(mail["reply_to_mailboxes"].toArray(), expected);
        EXPECT_EQ(mail["mail_from"].toString(), "tours@quorvelin.in");
        for (const QString &line : strings(mail["from_lines"])) {
            // 78 characters is the line length RFC 5322 recommends; the hard limit is 998.
            EXPECT_LE(line.size(), 78) << line.toStdString();
            // U+FFFD is the replacement character a decoder puts in place of bytes it cannot read,
            // so finding it means raw non-ASCII bytes were in the header.
            EXPECT_FALSE(line.contains(QChar(0xFFFD))) << "a header line is ASCII: " << line.toStdString();
        }
    }
    // Index 4 is the name in other scripts, which has to travel as a Base64 encoded word.
    EXPECT_TRUE(strings(mails[4]["from_lines"]).join(' ').contains("=?UTF-8?B?"));
}

TEST_F(SmtpSenderTest, WrongPasswordIsReportedWithoutTheSecret)
{
    const Outcome sent = sendMail(account("not-the-password"), letter(), options());
    EXPECT_FALSE(sent.ok);
    EXPECT_TRUE(sent.error.startsWith("The e-mail could not be sent: ")) << sent.error.toStdString();
    // Something must follow the fixed prefix, or the user would learn that sending failed but not
    // why.
    EXPECT_GT(sent.error.size(), QString("The e-mail could not be sent: ").size());
    EXPECT_FALSE(sent.error.contains("not-the-password"));
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(SmtpSenderTest, MissingRecipientOrUnknownCertificateFails)
{
    MailMessage blank = letter();
    // Blanks alone count as no recipient at all.
    blank.to = "  ";
    EXPECT_EQ(sendMail(account(), blank, options()).error, "No e-mail address to send to.");

    // The test's certificate is trusted only when named: the system's store does not hold it.
    const Outcome untrusted = sendMail(account(), letter(), SmtpOptions{});
    EXPECT_FALSE(untrusted.ok);
    EXPECT_TRUE(untrusted.error.startsWith("The e-mail could not be sent: SSL certificate problem: "))
        << untrusted.error.toStdString();
    EXPECT_TRUE(server.received().isEmpty());
}

// Uses no fixture, because this server must be started with STARTTLS switched off.
TEST(SmtpSender, ServerWithoutStartTlsIsRefusedBeforeTheLogin)
{
    MailTestServer::Options plain;
    plain.offerStartTls = false;
    MailTestServer server(plain);
    ASSERT_TRUE(server.started()) << server.startError().toStdString();
    MailMessage message;
    message.from = {"", "tours@quorvelin.in"};
    message.to = "ravi@customer.in";
    message.subject = "Tour offer";
    message.plainText = "text";
    // No certificate file is passed, yet the error is about STARTTLS: the refusal comes before any
    // certificate is looked at, and the mail is not sent unencrypted instead.
    const Outcome sent = sendMail({"127.0.0.1", server.port(), "mailer", "Pa55-word"}, message);
    EXPECT_FALSE(sent.ok);
    EXPECT_EQ(sent.error.toStdString(), "The e-mail could not be sent: STARTTLS not supported.");
    EXPECT_TRUE(server.received().isEmpty());
}

// Port 465 is encrypted from the first byte, hence smtps and no STARTTLS. The other valid ports
// here, 25 and 587, begin in plain text and must be upgraded.
TEST(SmtpSender, EndpointFollowsThePort)
{
    struct Case {
        const char *server, *port, *url;
        bool startTls;
        const char *problem;
    };
    // Blanks around server and port are dropped. 70000 is numeric but above 65535, the highest
    // port. A slash or question mark in the server name would start a path or query in the URL, so
    // the name is refused. With a problem the URL stays empty.
    for (const Case &c : {Case{"smtp.example.com", "465", "smtps://smtp.example.com:465", false, ""},
                          Case{"smtp.example.com", " 587 ", "smtp://smtp.example.com:587", true, ""},
                          Case{" 127.0.0.1 ", "25", "smtp://127.0.0.1:25", true, ""},
                          Case{"smtp.example.com", "smtp", "", false, "The SMTP port is not a port number: smtp"},
                          Case{"smtp.example.com", "70000", "", false, "The SMTP port is not a port number: 70000"},
                          Case{"smtp.example.com/x?y", "25", "", false,
                               "The SMTP server name is not valid: smtp.example.com/x?y"},
                          Case{"", "25", "", false, "The SMTP server name is not valid: "}}) {
        const SmtpEndpoint endpoint = smtpEndpoint(c.server, c.port);
        EXPECT_EQ(endpoint.url, c.url) << c.server << ":" << c.port;
        EXPECT_EQ(endpoint.requireStartTls, c.startTls) << c.server << ":" << c.port;
        EXPECT_EQ(endpoint.problem, c.problem) << c.server << ":" << c.port;
    }
}

// A subject far past a header line's 998 characters travels folded (RFC 5322
// lines, RFC 2047 encoded words where a word or character needs them) and
// unfolds whole at the other end.
TEST_F(SmtpSenderTest, LongSubjectIsFoldedAndArrivesWhole)
{
    // The phrase has 47 characters, so 26 copies make 1222, cut to 1200. The double blanks where
    // copies meet must survive folding and unfolding.
    const QString words = QString("Kerala backwaters and hill stations, ten days  ").repeated(26).left(1200).trimmed();
    // Without a blank there is no place to fold, so this subject can only be split by encoding it.
    const QString oneWord = QString("x").repeated(1200);
    // Here 50 copies of 22 characters make 1100, so left() cuts nothing and trimmed() drops the
    // last blank, leaving 1099.
    const QString accented = QString("Tour \u2013 Munnar \u20b9 45000 ").repeated(50).left(1200).trimmed();
    for (const QString &subject : {words, oneWord, accented}) {
        MailMessage message = letter();
        message.subject = subject;
        const Outcome sent = sendMail(account(), message, options());
        ASSERT_TRUE(sent.ok) << sent.error.toStdString();
    }
    const QList<QJsonObject> mails = server.received();
    ASSERT_EQ(mails.size(), 3);
    EXPECT_EQ(mails[0]["subject"].toString(), words);
    EXPECT_EQ(mails[1]["subject"].toString(), oneWord);
    EXPECT_EQ(mails[2]["subject"].toString(), accented);
    for (const QJsonObject &mail : mails) {
        const QStringList lines = strings(mail["subject_lines"]);
        // Fifteen lines of 78 characters hold at most 1170, so a subject of 1200 needs at least
        // 16. The accented one is shorter, but encoding lengthens it.
        EXPECT_GT(lines.size(), 15);
        for (const QString &line : lines)
            EXPECT_LE(line.size(), 78) << line.toStdString();
    }
}

// A NUL would cut the subject where it stands; half of a surrogate pair would
// arrive as "?". Every mail's subject is refused so, whichever form sent it.
TEST_F(SmtpSenderTest, ASubjectThatCannotArriveAsTypedIsRefused)
{
    // The subjects are QStrings because a C string would end at the NUL. 0xD800 is the first half
    // of a surrogate pair without its second half. The tab shows that a control character which is
    // no line break is refused too.
    const struct {
        QString subject, message;
    } cases[] = {
        {QString("Tour offer") + QChar(0) + "Kerala", "The subject must not contain a NUL character."},
        {QString("Tour offer") + QChar(0xD800) + "Kerala", "The subject holds a character that cannot be sent."},
        {QString("Tour offer\tKerala"), "The subject holds a character that cannot be sent."},
    };
    for (const auto &c : cases) {
        MailMessage message = letter();
        message.subject = c.subject;
        const Outcome sent = sendMail(account(), message, options());
        EXPECT_FALSE(sent.ok);
        EXPECT_EQ(sent.error, c.message);
    }
    EXPECT_TRUE(server.received().isEmpty());
}
