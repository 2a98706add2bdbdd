/*
 * Cuts a multi-line box back to its first `maxLength` characters whenever its text changes.
 */
#include "app/box_limits.h"
#include <QPlainTextEdit>
#include <QTextCursor>

void limitPlainText(QPlainTextEdit *box, int maxLength)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLength)
            return;
        // setPlainText emits textChanged again; that nested call finds the text within the limit
        // and returns.
        box->setPlainText(text.left(maxLength));
        box->moveCursor(QTextCursor::End);
    });
}
