#pragma once
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>

// The characters a one-line box refuses, as a paste from a mail, a
// spreadsheet or a web page brings them, each with the words that its
// refusal names it by.
struct UnstorableCharacter {
    const char *what;
    QString pasted;  // a text holding it
    QString named;   // how the refusal names it
};

inline QList<UnstorableCharacter> unstorableCharacters()
{
    return {{"a line break", "CHQ 99\n1", "A LINE BREAK"},
            {"a tab", "CHQ\t991", "A TAB"},
            {"a byte-order mark", QChar(0xFEFF) + QString("CHQ 991"), "AN INVISIBLE MARK (U+FEFF)"},
            {"a control character", QString("CHQ") + QChar(0x07) + "991", "A CONTROL CHARACTER (U+0007)"}};
}

// The caption the form shows for a box (the label whose buddy it is),
// without the mark of its access key; empty when no label names it.
inline QString captionOf(QWidget *box)
{
    for (const QLabel *label : box->window()->findChildren<QLabel *>())
        if (label->buddy() == box)
            return label->text().remove(QLatin1Char('&')).simplified();
    return {};
}

// Pastes the text over what the box holds, through the clipboard.
inline void pasteInto(QLineEdit *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    box->paste();
}

// The refusal of the character in the box, in the words of its caption.
inline QString refusalIn(const QString &caption, const UnstorableCharacter &c)
{
    return caption + " HOLDS " + c.named + ", WHICH CANNOT BE STORED ....";
}
