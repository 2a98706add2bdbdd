#include "app/encrypt_text.h"
#include "app/ansi_codepage.h"

QString Encrypt_Text(const QString &text, const QString &key)
{
    // Character by character, so that the key keeps its length (toUpper() on a
    // whole string turns 'ß' into "SS").
    QString upper = key;
    for (QChar &ch : upper)
        ch = ch.toUpper();
    if (upper.isEmpty())
        return text;

    const qsizetype keyLength = upper.size();
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 1; i <= text.size(); ++i) {
        // Key position (i mod length) + 1, counted from 1: a longer key starts
        // at its second character. Stored values were written that way.
        const int c = ansiByte(text.at(i - 1));
        const int k = ansiByte(upper.at(i % keyLength));
        result.append(ansiChar(static_cast<unsigned char>((c + k) % 256)));
    }
    return result;
}
