/*
 * Makes and wires the small widgets that the advice note forms share: boxes, buttons, value labels
 * and the head with the party. Extra behaviour is attached through event filters, each a child of
 * the box it watches, so Qt deletes the two together and callers keep no pointer. The filters act
 * first and then let the event through to the box.
 */
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "app/busy_cursor.h"
#include "app/captioned_cell.h"
#include "app/date_picker.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "masters/master_form_parts.h"
#include "postings/misc_advice/amount_box.h"
#include "postings/misc_advice/sws_reads.h"
#include "postings/voucher_parts/posting_amount.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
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
            // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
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
        // A read-only box is left alone, and so is text for which no amount comes back. Text
        // already in its final form is not set again: 12.50 stays untouched, while 12.5 becomes
        // 12.50 and so fires textChanged, which refreshes the words.
        if (event->type() == QEvent::FocusOut && !m_box->isReadOnly())
            if (const std::optional<QString> text = Posting_AmountOnLeave(m_box->text()))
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
    return Posting_MakeBox(parent, name, maxLength);
}

QPushButton *makeSearchButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(":::", parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let Enter in a
    // text box click this one.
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
    // findText answers -1 when no entry matches, and index -1 clears the choice. The match is on
    // the whole text and minds upper and lower case.
    combo->setCurrentIndex(combo->findText(text.trimmed()));
}

void onEnter(QWidget *box, std::function<void()> action)
{
    // Each call adds a further filter, so a second call for the same box runs both actions.
    box->installEventFilter(new EnterAction(box, std::move(action)));
}

void watchAmountBox(QLineEdit *box, QLabel *words, const QString &suffix)
{
    // `words` is also the context of the connection, so the connection ends with the label and the
    // lambda cannot write to a deleted one.
    QObject::connect(box, &QLineEdit::textChanged, words, [words, suffix](const QString &text) {
        if (const std::optional<QString> label = amountWordsLabel(text, suffix))
            words->setText(*label);
    });
    box->installEventFilter(new AmountOnLeave(box));
}

PartyDocHead makePartyNoteHead(QGroupBox *frame, int codeLength)
{
    PartyDocHead head;
    head.docCode = makeValueLabel(frame, "lbl_DocCode");
    head.docNo = makeValueLabel(frame, "lbl_DocNO");
    head.docDate = makeDatePicker(frame, "txt_DocDate");
    head.partyCode = makeEntryBox(frame, "txt_PartyCode", codeLength);
    installKeyFilter(head.partyCode, KeyFilterKind::DigitsMinus);
    head.srcParty = makeSearchButton(frame, "Cmd_SrcParty");
    head.partyName = makeValueLabel(frame, "lbl_PartyName");
    return head;
}

int addPartyNoteHead(QGridLayout *grid, const PartyDocHead &head)
{
    addCaptionedCell(grid, 0, 0, "DOCUMENT CODE", {head.docCode});
    addCaptionedCell(grid, 1, 0, "DOCUMENT NO", {head.docNo});
    addCaptionedCell(grid, 2, 0, "DOCUMENT &DATE", {head.docDate});
    addCaptionedCell(grid, 3, 0, "PARTY &CODE", {head.partyCode, head.srcParty});
    addCaptionedCell(grid, 4, 0, "PARTY NAME", {head.partyName});
    // The head takes rows 0 to 4; this number must grow with any row added above, or the caller's
    // first row would overlap it.
    return 5;
}

void showSwsPartyName(AppContext &context, QWidget *form, const QLineEdit *code, QLabel *name)
{
    const ReadResult<QString> found = whileBusy([&] { return Sws_PartyName(context.db, code->text()); });
    // A read that failed says nothing of the party: the name shown stays.
    if (found.isFailed()) {
        context.messages->info(form, found.error());
        return;
    }
    name->clear();
    if (found.isFound())
        showValue(name, *found);
}
