/*
 * Answers message boxes and file dialogs at once from values a test sets beforehand, and records
 * what was asked. Answers to questions are used up from the front, while a file answer stays until
 * the test changes it.
 */
#pragma once
#include "app/message_service.h"
#include <QList>
#include <QStringList>

// A message service that records every box and answers from a script.
struct ShownMessage {
    MsgIcon icon;
    QString title;
    QString text;
    MsgButtons buttons;
};

class ScriptedMessages : public MessageService {
public:
    MsgAnswer present(QWidget *, MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons) override
    {
        shown.append({icon, title, text, buttons});
        // An Ok box takes nothing from the script: with one Yes queued, a question after it still
        // gets Yes.
        if (buttons == MsgButtons::Ok)
            return MsgAnswer::Ok;
        return answers.isEmpty() ? MsgAnswer::No : answers.takeFirst();
    }

    QStringList texts() const
    {
        QStringList list;
        for (const ShownMessage &m : shown)
            list << m.text;
        return list;
    }
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }

    QList<MsgAnswer> answers;  // for Yes/No questions, in order; No when exhausted
    QList<ShownMessage> shown;
};

class ScriptedFiles : public FileDialogService {
public:
    QString saveFile(QWidget *, const QString &title, const QString &filter) override
    {
        titles << title;
        filters << filter;
        return saveAnswer;
    }
    QString openFile(QWidget *, const QString &title, const QString &filter) override
    {
        titles << title;
        filters << filter;
        return openAnswer;
    }
    // Left unset, these are null strings, as QFileDialog returns for a cancelled dialog.
    QString saveAnswer, openAnswer;
    QStringList titles, filters;
};
