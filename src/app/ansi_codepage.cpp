/*
 * Converts text to and from single bytes through one table, which byteOf searches to encode and
 * ansiChar indexes to decode. Its entries are distinct and lie outside the ranges passed straight
 * through, so bytes survive fromAnsi followed by toAnsi unchanged.
 */
#include "app/ansi_codepage.h"

namespace {

// 0x80..0x9F are the only bytes that differ from Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character of the code page, or -1.
int byteOf(char16_t u)
{
    // The gap from 0x80 to 0x9F goes to the table: U+20AC sits at index 0 and gives 0x80, while
    // U+0080 has no entry and gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

unsigned char ansiByte(QChar ch)
{
    const int byte = byteOf(ch.unicode());
    // The -1 is caught before the cast, which would make it 255, the byte of U+00FF.
    return byte < 0 ? '?' : static_cast<unsigned char>(byte);
}

bool inAnsiCodePage(QChar ch)
{
    return byteOf(ch.unicode()) >= 0;
}

QChar ansiChar(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

QByteArray toAnsi(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text)
        bytes.append(static_cast<char>(ansiByte(ch)));
    return bytes;
}

QString fromAnsi(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text.append(ansiChar(static_cast<unsigned char>(b)));
    return text;
}
