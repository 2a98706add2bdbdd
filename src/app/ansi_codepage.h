#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

// Text as one byte a character in the Windows-1252 code page, the code page the
// stored scrambled passwords and the exported grid files were written in.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the control characters of the same number, as Windows maps them.

// The byte of one character; '?' for a character outside the code page.
unsigned char ansiByte(QChar ch);
// True when the character has a byte of its own in the code page.
bool inAnsiCodePage(QChar ch);
// The character of one byte.
QChar ansiChar(unsigned char byte);

QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);
