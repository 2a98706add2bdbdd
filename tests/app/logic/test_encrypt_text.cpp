#include "app/ansi_codepage.h"
#include "app/encrypt_text.h"
#include <gtest/gtest.h>

// Code page: the bytes that differ from Latin-1 are where mistakes hide.
TEST(EncryptAnsiCodePage, MapsBothWays)
{
    struct Case {
        char16_t unicode;
        unsigned char byte;
    };
    const Case cases[] = {
        {u'A', 0x41},   {u'\u00E9', 0xE9}, {u'\u00FF', 0xFF}, {u'\u20AC', 0x80}, {u'\u2019', 0x92},
        {u'\u0178', 0x9F}, {u'\u0081', 0x81}, {u'\u008D', 0x8D}, {u'\u008F', 0x8F}, {u'\u0090', 0x90},
        {u'\u009D', 0x9D}, {0x0000, 0x00},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.unicode));
        EXPECT_EQ(ansiByte(QChar(c.unicode)), c.byte);
        EXPECT_EQ(ansiChar(c.byte), QChar(c.unicode));
    }
}

TEST(EncryptAnsiCodePage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toAnsi(fromAnsi(all)), all);
}

TEST(EncryptAnsiCodePage, OutsideTheCodePageBecomesQuestionMark)
{
    // U+0080 is a C1 control that 1252 puts the euro sign on; U+0100 and the
    // Devanagari letter are simply not in it.
    EXPECT_EQ(toAnsi(QString::fromUtf16(u"a\u0100b\u0915\u0080")), QByteArray("a?b??"));
}

TEST(EncryptText, HandComputedVectors)
{
    struct Case {
        const char16_t *text;
        const char *key;
        const char16_t *expected;
    };
    const Case cases[] = {
        // One digit key: every code raised by the digit's code.
        {u"AB", "9", u"z{"},                         // 65+57, 66+57
        {u"abc", "1", u"\u2019\u201C\u201D"},         // 146, 147, 148 are 1252's curly quotes
        {u"\u00F0", "9", u")"},                       // (240+57) mod 256 = 41
        {u"\u00FF\u00FF", "1", u"00"},               // (255+49) mod 256 = 48
        {u"QP", "0", u"\u0081\u20AC"},               // 129 is an undefined byte, 128 the euro
        {u"\u0100", "0", u"o"},                       // outside the code page reads as '?' (63)
        // Longer key: position i takes key character (i mod len)+1, so it
        // starts from the second character.
        {u"AAA", "12", u"srs"},                       // 65+50, 65+49, 65+50
        {u"aaa", "AB", u"\u00A3\u00A2\u00A3"},        // 97+66, 97+65, 97+66
        {u"aaa", "ab", u"\u00A3\u00A2\u00A3"},        // the key is used in capitals
        {u"pw", "7", u"\u00A7\u00AE"},
        {u"pw ", "7", u"\u00A7\u00AEW"},             // a trailing blank scrambles too
        {u"", "7", u""},
        {u"secret", "", u"secret"},                   // no key: the text as it is
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " / " + c.key);
        const QString scrambled = Encrypt_Text(text, QString::fromLatin1(c.key));
        EXPECT_EQ(scrambled, QString::fromUtf16(c.expected));
        EXPECT_EQ(scrambled.size(), text.size());
    }
}

// A password the storing forms take: only characters that scramble to a byte
// of their own (or every such character would match every other), and none
// that scrambles to NUL (which cuts the stored text short on PostgreSQL).
TEST(EncryptText, PasswordsThatCannotBeStoredAreRefused)
{
    struct Case {
        const char16_t *password;
        const char *key;
        bool stored;
    };
    const Case cases[] = {
        {u"delhi", "7", true},
        {u"caf\u00E9", "7", true},
        {u"\u20ACuro \u2019s", "7", true},      // euro sign, curly quote
        {u"\u0161\u017E", "0", true},           // 1252's high bytes
        {u"\u043F\u0430\u0440\u043E\u043B\u044C", "7", false},  // Cyrillic
        {u"abc\u0100", "7", false},
        {u"pw\U0001F600", "7", false},           // an emoji
        {u"x\u00C9y", "7", false},               // 201 + 55 = 256: NUL
        {u"x\u00C9y", "8", true},
        {u"\u00C8", "8", false},                 // 200 + 56 = 256
        {u"\u00C7\u00D0", "5", true},           // 199 + 53, 208 + 53
    };
    for (const Case &c : cases) {
        const QString password = QString::fromUtf16(c.password);
        SCOPED_TRACE(password.toStdString() + " / " + c.key);
        EXPECT_EQ(passwordRefusal(password, c.key).isEmpty(), c.stored);
    }
}
