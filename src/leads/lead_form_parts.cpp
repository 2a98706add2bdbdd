#include "leads/lead_form_parts.h"
#include "app/modal_dialog.h"
#include "app/key_filters.h"
#include "app/vb_colour.h"
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

void setLockedLook(QWidget *field, bool locked)
{
    if (!field)
        return;
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, locked ? vbColour(kApprovedColour) : QPalette().color(QPalette::Base));
    field->setPalette(palette);
    if (auto *box = qobject_cast<QLineEdit *>(field))
        box->setReadOnly(locked);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(field))
        text->setReadOnly(locked);
    else if (auto *rich = qobject_cast<QTextEdit *>(field))
        rich->setReadOnly(locked);
    else if (auto *combo = qobject_cast<QComboBox *>(field))
        combo->setEnabled(!locked);
}

void showLeadDialog(QDialog *form, QWidget *asker)
{
    form->adjustSize();
    Centre_Form(form, asker ? asker->window() : nullptr);
    showModalDialog(form);
}

QString labelValue(const QWidget *label)
{
    const auto *l = qobject_cast<const QLabel *>(label);
    return l ? l->text().trimmed() : QString();
}
