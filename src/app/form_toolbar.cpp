/*
 * Builds a form's tool bar from a list of button definitions and keeps each action beside its
 * caption, so that a later change of state can rebuild the tooltip from the plain caption. Keys
 * are read out of the captions and bound through bindKey. Buttons are numbered from 1 while the
 * lists count from 0; action() does the conversion and the range check for the others.
 */
#include "app/form_toolbar.h"
#include "app/form_keys.h"
#include "app/off_button.h"
#include "app/saving_action.h"
#include <QAction>
#include <QRegularExpression>
#include <QToolBar>

QKeySequence captionKey(const QString &caption)
{
    // One word of letters, digits and plus signs, with spaces allowed only around it: "{ ctrl+p }"
    // captures "ctrl+p", while "{ Page Up }" does not match and names no key.
    static const QRegularExpression braces(QStringLiteral("\\{\\s*([A-Za-z0-9+]+)\\s*\\}"));
    const QRegularExpressionMatch match = braces.match(caption);
    if (!match.hasMatch())
        return {};
    const QString name = match.captured(1).toUpper();
    return QKeySequence::fromString(name == QLatin1String("ESC") ? QStringLiteral("Esc") : name);
}

FormToolbar::FormToolbar(QWidget *form, const QList<ToolButtonDef> &buttons) : m_bar(new QToolBar(form))
{
    m_bar->setObjectName("Toolbar1");
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int i = 0; i < buttons.size(); ++i) {
        const ToolButtonDef &def = buttons[i];
        QAction *action = m_bar->addAction(def.text.isEmpty() ? def.tooltip : def.text);
        action->setObjectName(QString("Toolbar1_%1").arg(i + 1));
        action->setToolTip(def.tooltip);
        const QKeySequence key = def.key.isEmpty() ? captionKey(def.tooltip) : def.key;
        // A second shortcut on a key the form binds itself would make that key ambiguous, and Qt
        // then activates neither in the usual way.
        if (!key.isEmpty() && !def.keyByForm)
            bindKey(form, key, action);
        if (def.tooltip.startsWith(QLatin1String("Save Record")))
            markSavingOn(action);
        m_actions.append(action);
        m_captions.append(def.tooltip);
    }
}

QList<ToolButtonDef> recordButtons(int count)
{
    const QList<ToolButtonDef> all = {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                      {"New Record { F2 }", "", QKeySequence(Qt::Key_F2)},
                                      {"Save Record { F3 }", "", QKeySequence(Qt::Key_F3)},
                                      {"Delete Record { F4 }", "", QKeySequence(Qt::Key_F4)}};
    // A count above four gives all four, as mid() stops at the end of the list.
    return all.mid(0, count);
}

QAction *FormToolbar::action(int number) const
{
    return number >= 1 && number <= m_actions.size() ? m_actions[number - 1] : nullptr;
}

void FormToolbar::setEnabled(int number, bool enabled, const QString &whyOff)
{
    QAction *a = action(number);
    if (!a)
        return;
    a->setEnabled(enabled);
    // Both lists grow together in the constructor, so a number that found an action has its
    // caption too.
    const QString &caption = m_captions[number - 1];
    a->setToolTip(enabled ? caption : offTooltip(caption, whyOff));
}

void FormToolbar::hideUnused(int number)
{
    if (QAction *a = action(number)) {
        a->setEnabled(false);
        a->setVisible(false);
    }
}
