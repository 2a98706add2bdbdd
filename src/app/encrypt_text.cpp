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

QString passwordRefusal(const QString &password, const QString &key)
{
    for (QChar ch : password) {
        if (!inAnsiCodePage(ch))
            return "The password may hold only letters, digits and signs of the Western European "
                   "(Windows-1252) code page. Please type another password.";
    }
    // Which of the ten letters becomes NUL depends on the key, which is not told.
    if (Encrypt_Text(password, key).contains(QChar(u'\0')))
        return QString::fromUtf16(u"The password holds a character that cannot be stored once scrambled (one of the "
                                  u"accented capitals \u00C7 to \u00D0). Please type another password.");
    return {};
}

QString scrambledNulRefusal()
{
    return QString::fromUtf16(u"PASSWORD HOLDS A CHARACTER THAT CANNOT BE STORED ONCE SCRAMBLED (ONE OF THE ACCENTED "
                              u"CAPITALS \u00C7 TO \u00D0) ....");
}
