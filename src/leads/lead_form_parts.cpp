/*
 * Gives the lead forms their common behaviour: locked fields, modal display, status and master
 * lists, consultant lookup and filter options tied to inputs. Database reads run inside whileBusy.
 * Failures take two routes: fillLeadStatusFilter and showConsultantName return an Outcome for the
 * caller to show, while fillMasterNames, showMasterCode and the pick in searchConsultantInto show
 * the message themselves.
 */
#include "leads/lead_form_parts.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/date_picker.h"
#include "app/field_lock.h"
#include "app/modal_dialog.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "leads/lead_lookups.h"
#include "registration/frm_SearchConsultant.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Checks its option when the watched input takes the focus.
class OptionOnFocus : public QObject {
public:
    // The input is the parent, so Qt deletes this filter with it. The option may be destroyed
    // earlier, hence the QPointer.
    OptionOnFocus(QRadioButton *option, QObject *input) : QObject(input), m_option(option) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Checking from code emits no clicked signal, so this does not set off the focus move in
        // tieOptionsToInputs.
        if (event->type() == QEvent::FocusIn && m_option && m_option->isEnabled())
            m_option->setChecked(true);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QRadioButton> m_option;
};

} // namespace

void setLockedLook(QWidget *field, bool locked)
{
    if (!field)
        return;
    setLockedColour(field, locked);
    setFieldLocked(field, locked);
}

void showLeadDialog(QDialog *form, QWidget *asker)
{
    // The size has to be settled before centring, which depends on it.
    form->adjustSize();
    Centre_Form(form, asker ? asker->window() : nullptr);
    showModalDialog(form);
}

QString labelValue(const QWidget *label)
{
    // The cast gives null for a null pointer or a widget that is not a label, and the result is
    // then an empty string.
    const auto *l = qobject_cast<const QLabel *>(label);
    return l ? l->text().trimmed() : QString();
}

bool isEnterKey(QEvent *event)
{
    // The type is tested first because the cast below is valid only for key events.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QDateEdit *makeLeadDatePicker(QWidget *parent, const QString &name)
{
    return makeDatePicker(parent, name);
}

Outcome fillLeadStatusFilter(QComboBox *combo, QSqlDatabase db)
{
    combo->clear();
    const ReadResult<QStringList> names = whileBusy([&] { return Lead_MasterNames(db, LeadMaster::LeadStatus); });
    // Returning here leaves out the "%" entry too, so the combo has no current text.
    if (!names.isFound() || names.value().isEmpty())
        return names.outcome();
    combo->addItem("%");
    combo->addItems(names.value());
    combo->setCurrentIndex(0);
    return Outcome::done();
}

Outcome showConsultantName(QLabel *name, QSqlDatabase db, const QString &codeText)
{
    // Cleared before the read, so an unknown code or a failure cannot leave the previous name
    // beside the new code.
    name->clear();
    const ReadResult<QString> found = whileBusy([&] { return Lead_ConsultantName(db, codeText); });
    if (found.isFound() && !found.value().isEmpty())
        name->setText(" " + found.value());
    return found.outcome();
}

bool fillMasterNames(AppContext &context, QComboBox *list, LeadMaster master, bool withLocking)
{
    list->clear();
    const ReadResult<QStringList> names =
        whileBusy([&] { return Lead_MasterNames(context.db, master, withLocking); });
    if (names.isFailed()) {
        context.messages->info(list->window(), names.error());
        return false;
    }
    list->addItems(names.value());
    return true;
}

void showMasterCode(AppContext &context, QLabel *label, LeadMaster master, const QString &name)
{
    // An empty list names no row: nothing to read.
    if (name.trimmed().isEmpty()) {
        label->setText(" 0");
        return;
    }
    const ReadResult<qint64> code = whileBusy([&] { return Lead_MasterCode(context.db, master, name); });
    if (code.isFailed())
        context.messages->info(label->window(), code.error());
    // Runs after a failed read as well, so the label falls back to " 0" instead of keeping an old
    // code; a found code 7 reads " 7".
    label->setText(" " + QString::number(code.isFound() ? code.value() : 0));
}

void searchConsultantInto(AppContext &context, QWidget *asker, int caller, QLineEdit *code, QLabel *name)
{
    // The pick comes after this function has returned, so the callback keeps its own database
    // handle and message pointer instead of a reference to the context.
    QSqlDatabase db = context.db;
    MessageService *messages = context.messages;
    QPointer<QLineEdit> codeBox(code);
    QPointer<QLabel> nameLabel(name);
    frm_SearchConsultant::open(context, asker, caller, [db, messages, codeBox, nameLabel](const QString &picked) {
        // Either widget may have been destroyed while the search was open.
        if (!codeBox || !nameLabel)
            return;
        codeBox->setText(picked.trimmed());
        if (const Outcome shown = showConsultantName(nameLabel, db, codeBox->text()); !shown)
            messages->info(nameLabel->window(), shown.error);
    });
}

void applyRoleToConsultantFilter(const LeadAccess &access, QLineEdit *code, QPushButton *search)
{
    // With own code 12 the box reads "12", is locked and has its search turned off. A role
    // matching neither branch changes nothing.
    if (access.ownLeadsOnly()) {
        code->setText(QString::number(access.ownCode));
        setLockedLook(code, true);
        setButtonEnabled(search, false, kOwnLeadsOnly);
    } else if (access.seesAll()) {
        code->clear();
        setLockedLook(code, false);
        setButtonEnabled(search, true, {});
    }
}

void tieOptionsToInputs(std::initializer_list<std::pair<QRadioButton *, QWidget *>> pairs)
{
    for (const auto &[button, input] : pairs) {
        // Copied to plain variables because a lambda cannot capture structured bindings before
        // C++20.
        QRadioButton *option = button;
        QWidget *target = input;
        // The input is the connection's context object, so Qt drops the connection when it is
        // destroyed.
        QObject::connect(option, &QRadioButton::clicked, target, [option, target] {
            if (option->isChecked())
                target->setFocus();
        });
        target->installEventFilter(new OptionOnFocus(option, target));
    }
}
