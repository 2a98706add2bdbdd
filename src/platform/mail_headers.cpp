#include "platform/mail_headers.h"
#include <QByteArray>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace mail_headers {

namespace {

bool isAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7e)
            return false;
    return true;
}

// A header line should hold at most 78 characters (RFC 5322).
constexpr qsizetype kLineLength = 78;

bool isBlank(QChar c)
{
    return c == ' ' || c == '\t';
}

// A word that would not fit a folded line of its own (after its leading blank).
bool hasOverlongWord(const QString &text)
{
    qsizetype word = 0;
    for (QChar c : text) {
        word = isBlank(c) ? 0 : word + 1;
        if (word > kLineLength - 1)
            return true;
    }
    return false;
}

// The text cut before each run of blanks that follows a word: every piece but
// the first starts with its blanks, where a fold may go in.
QStringList blankLedPieces(const QString &text)
{
    QStringList pieces;
    QString piece;
    for (QChar c : text) {
        if (isBlank(c) && !piece.isEmpty() && !isBlank(piece.back())) {
            pieces << piece;
            piece.clear();
        }
        piece += c;
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// One encoded word holds at most 75 characters, so the text is cut into
// runs of whole characters of at most 42 bytes each (68 characters encoded,
// which fit the first line of a header after its name).
QStringList encodedWords(const QString &text)
{
    QStringList words;
    QByteArray run;
    auto flush = [&] {
        if (!run.isEmpty())
            words << "=?UTF-8?B?" + QString::fromLatin1(run.toBase64()) + "?=";
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        const QByteArray bytes = character.toUtf8();
        if (run.size() + bytes.size() > 42)
            flush();
        run += bytes;
    }
    flush();
    return words;
}

QString encodedPiece(const QString &piece)
{
    const qsizetype open = piece.lastIndexOf('<');
    if (open <= 0 || isAscii(piece))
        return piece;
    QString name = piece.left(open).trimmed();
    if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
        name = name.mid(1, name.size() - 2);
    return encodedText(name) + " " + piece.mid(open);
}

} // namespace

bool hasLineBreak(const QString &value)
{
    return value.contains('\r') || value.contains('\n');
}

bool hasNul(const QString &value)
{
    return value.contains(QChar(0));
}

QStringList listPieces(const QString &list)
{
    QStringList pieces;
    QString current;
    bool quoted = false;
    bool angled = false;
    for (QChar c : list) {
        if (c == '"' && !angled)
            quoted = !quoted;
        else if (c == '<' && !quoted)
            angled = true;
        else if (c == '>' && !quoted)
            angled = false;
        if ((c == ',' || c == ';') && !quoted && !angled) {
            pieces << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    pieces << current.trimmed();
    pieces.removeAll(QString());
    return pieces;
}

QString mailbox(const QString &piece)
{
    const qsizetype open = piece.lastIndexOf('<');
    const qsizetype close = piece.lastIndexOf('>');
    if (open >= 0 && close > open)
        return piece.mid(open + 1, close - open - 1).trimmed();
    return piece.trimmed();
}

bool isMailbox(const QString &address)
{
    static const QRegularExpression mailboxPattern(
        R"(^[\p{L}\p{N}!#$%&'*+/=?^_`{|}~.-]+@[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)+$)");
    return mailboxPattern.match(address).hasMatch();
}

QString mailboxHeader(const QString &name, const QString &address)
{
    const QString phrase = name.simplified();
    if (phrase.isEmpty())
        return address;
    if (!isAscii(phrase))
        return encodedText(phrase) + " <" + address + ">";
    // Words of the characters a bare phrase may hold (RFC 5322 atext).
    static const QRegularExpression plainWords(R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~ -]+$)");
    if (plainWords.match(phrase).hasMatch())
        return phrase + " <" + address + ">";
    QString quoted = phrase;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "\"" + quoted + "\" <" + address + ">";
}

QString addressHeader(const QString &list)
{
    QStringList pieces = listPieces(list);
    for (QString &piece : pieces)
        piece = encodedPiece(piece);
    return pieces.join(", ");
}

QString encodedText(const QString &text)
{
    return isAscii(text) && !hasOverlongWord(text) ? text : encodedWords(text).join(' ');
}

QString foldedHeader(const QString &name, const QString &value)
{
    QString folded = name + ":";
    qsizetype lineLength = folded.size();
    // The blank after the colon leads the first piece, so no fold comes before it.
    const QStringList pieces = blankLedPieces(" " + value);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool blanksOnly = std::all_of(pieces[i].cbegin(), pieces[i].cend(), isBlank);
        if (i > 0 && !blanksOnly && lineLength + pieces[i].size() > kLineLength) {
            folded += "\r\n";
            lineLength = 0;
        }
        folded += pieces[i];
        lineLength += pieces[i].size();
    }
    return folded;
}

QString dateHeader(const QDateTime &when)
{
    const int offset = when.offsetFromUtc() / 60;
    const QChar sign = offset < 0 ? '-' : '+';
    const int minutes = qAbs(offset);
    return QLocale::c().toString(when, "ddd, dd MMM yyyy hh:mm:ss ") + sign +
           QString("%1%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

} // namespace mail_headers
