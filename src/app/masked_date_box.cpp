#include "app/masked_date_box.h"
#include "db/dialect.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Digits 0 to 9, the slashes and the blanks the mask shows.
bool onlyDateCharacters(const QString &text)
{
    for (const QChar c : text)
        if (!(c >= u'0' && c <= u'9') && c != u'/' && c != u' ')
            return false;
    return true;
}

} // namespace

MaskedDateBox::MaskedDateBox(QWidget *parent) : QLineEdit(parent)
{
    // "0" takes a digit or leaves the place blank; the blank is the prompt.
    setInputMask("00/00/0000; ");
    clearDate();
    connect(this, &QLineEdit::textChanged, this, &MaskedDateBox::refuseForeignText);
}

// The mask lets through a NUL and digits of other scripts, which read as no
// date at all: the box goes back to what it held instead.
void MaskedDateBox::refuseForeignText()
{
    if (onlyDateCharacters(text()))
        m_held = text();
    else
        setText(m_held);
}

// A paste holding anything but a date's characters changes nothing: the mask
// would blank the places it refuses, dropping the date typed there.
void MaskedDateBox::pasteDateOnly()
{
    // Without the blanks and line end a copied cell brings along.
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    if (onlyDateCharacters(pasted))
        insert(pasted);
}

void MaskedDateBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            pasteDateOnly();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskedDateBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *pasteItem = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        pasteItem->disconnect(this);
        connect(pasteItem, &QAction::triggered, this, &MaskedDateBox::pasteDateOnly);
    }
    menu->popup(event->globalPos());
}

QString MaskedDateBox::maskText() const
{
    return displayText();
}

bool MaskedDateBox::isBlank() const
{
    return maskText() == QLatin1String(kBlankText);
}

QDate MaskedDateBox::date() const
{
    return dialect::dateFromDayMonthYear(maskText());
}

void MaskedDateBox::setDate(const QDate &date)
{
    if (!date.isValid()) {
        clearDate();
        return;
    }
    setText(date.toString("dd/MM/yyyy"));
}

void MaskedDateBox::clearDate()
{
    setText(QString());
}
