#include "postings/misc_advice/misc_advice_form_parts.h"
#include "app/key_filters.h"
#include "postings/misc_advice/amount_box.h"
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class EnterAction : public QObject {
public:
    EnterAction(QObject *box, std::function<void()> action) : QObject(box), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_action();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

class AmountOnLeave : public QObject {
public:
    explicit AmountOnLeave(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && !m_box->isReadOnly())
            if (const std::optional<QString> text = amountOnLeave(m_box->text()))
                if (*text != m_box->text())
                    m_box->setText(*text);
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_box;
};

} // namespace

QLineEdit *makeEntryBox(QWidget *parent, const QString &name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    installSelectAllOnFocus(box);
    return box;
}

QPushButton *makeSearchButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(":::", parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void showValue(QLabel *label, const QString &value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        label->clear();
    else
        label->setText(" " + trimmed);
}

void chooseByText(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(combo->findText(text.trimmed()));
}

void onEnter(QWidget *box, std::function<void()> action)
{
    box->installEventFilter(new EnterAction(box, std::move(action)));
}

void watchAmountBox(QLineEdit *box, QLabel *words, const QString &suffix)
{
    QObject::connect(box, &QLineEdit::textChanged, words, [words, suffix](const QString &text) {
        if (const std::optional<QString> label = amountWordsLabel(text, suffix))
            words->setText(*label);
    });
    box->installEventFilter(new AmountOnLeave(box));
}
