#include "postings/voucher_parts/posting_form_parts.h"
#include "app/date_picker.h"
#include "app/key_filters.h"
#include "app/vb_colour.h"
#include "masters/master_form_parts.h"
#include "postings/voucher_parts/posting_amount.h"
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

void setBackground(QWidget *field, bool locked)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, locked ? vbColour(kApprovedColour) : QPalette().color(QPalette::Base));
    field->setPalette(palette);
}

// Rewrites the amount when the focus moves to another field of the form.
class LeaveAmount : public QObject {
public:
    explicit LeaveAmount(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                const QString left = Posting_LeftText(m_box->text());
                if (left != m_box->text())
                    m_box->setText(left);
            }
        }
        return false;
    }

private:
    QLineEdit *m_box;
};

} // namespace

QLabel *Posting_MakeLabel(QWidget *parent, const QString &name)
{
    return makeValueLabel(parent, name);
}

QComboBox *Posting_MakeList(QWidget *parent, const QString &name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setMinimumContentsLength(16);
    return list;
}

QDateEdit *Posting_MakeDatePicker(QWidget *parent, const QString &name)
{
    return makeDatePicker(parent, name);
}

QLineEdit *Posting_MakeBox(QWidget *parent, const QString &name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    installSelectAllOnFocus(box);
    return box;
}

void Posting_SetOpen(QWidget *field, bool open)
{
    if (!field)
        return;
    field->setEnabled(open);
    setBackground(field, !open);
}

void Posting_SetReadOnly(QLineEdit *box, bool readOnly)
{
    if (!box)
        return;
    box->setReadOnly(readOnly);
    setBackground(box, readOnly);
}

void Posting_KeepKeys(QWidget *form)
{
    const QWidget *focus = form->focusWidget();
    if (!focus || !focus->isEnabled() || !focus->isVisible())
        form->setFocus();
}

void Posting_FillList(QComboBox *list, const QStringList &entries)
{
    {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(entries);
        list->setCurrentIndex(-1);
    }
    if (!entries.isEmpty())
        list->setCurrentIndex(0);
}

bool Posting_Choose(QComboBox *list, const QString &text)
{
    const int index = list->findText(text.trimmed());
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

void Posting_WatchAmount(QLineEdit *box, QLabel *words)
{
    QPointer<QLabel> wordsLabel(words);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, wordsLabel](const QString &text) {
        if (text.trimmed().isEmpty()) {
            // The change that follows writes the words of 0.
            box->setText(QStringLiteral("0.00"));
            box->selectAll();
            return;
        }
        if (const std::optional<QString> caption = Posting_WordsCaption(text); caption && wordsLabel)
            wordsLabel->setText(*caption);
    });
    box->installEventFilter(new LeaveAmount(box));
}
