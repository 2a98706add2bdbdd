#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// The header lines of an outgoing message, built from what users typed and
// what the mail settings hold.
namespace mail_headers {

// A value holding a CR or LF would start a header line of its own.
bool hasLineBreak(const QString &value);

// A NUL would cut the header line short where it stands.
bool hasNul(const QString &value);

// The pieces of an address list such as `"Doe, Ann" <ann@x.in>; bo@y.in`,
// split at commas and semicolons outside quotes and angle brackets; blank
// pieces are dropped.
QStringList listPieces(const QString &list);

// The mailbox of one piece: what lies between angle brackets, else the piece.
QString mailbox(const QString &piece);

// Whether the text is one mailbox as a mail server takes it: a local part of
// the characters that need no quoting, "@", and a domain of at least two labels.
bool isMailbox(const QString &address);

// The address with its display name, as a From header gives them: a name
// outside ASCII as encoded words, an ASCII one as it stands where it is words
// of plain characters, else as a quoted string; the address alone for a
// blank name. The caller refuses line breaks first.
QString mailboxHeader(const QString &name, const QString &address);

// The list as a header value: its pieces joined by ", ", a display name
// outside ASCII as an encoded word.
QString addressHeader(const QString &list);

// Text outside ASCII, or with a word too long for one line of a header, as
// RFC 2047 encoded words; other ASCII text is left as it is.
QString encodedText(const QString &text);

// "Name: value" folded as RFC 5322 asks: a line break goes in before a blank
// wherever the line would pass 78 characters, so that unfolding gives the
// value back. A line never starts with a fold, nor holds blanks alone.
QString foldedHeader(const QString &name, const QString &value);

// The date as a Date header gives it: "Tue, 05 Mar 2024 10:15:00 +0530".
QString dateHeader(const QDateTime &when);

} // namespace mail_headers
