/*
 * Builds a cancellation form from the traits of its kind, shows the document whose number is
 * typed, and cancels it after a check and a question. Enter in the number box reads the document,
 * and showRead empties the form before filling it, so m_shown and the labels change together. The
 * button works on m_shown, though kinds with rereadAtButton first refresh it from the number box.
 * The lists m_fields and m_besides follow the positions of m_traits.fields, so the builders must
 * fill them before Load_Init or show runs. After a cancellation the document is read again, so the
 * form ends on the stored state.
 */
#include "postings/cancellations/frm_CancelDocument.h"
#include "app/busy_cursor.h"
#include "app/check_refusal.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/off_button.h"
#include "app/recalled_record.h"
#include "app/why_off.h"
#include "db/ledger.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts one blank before a value for display. An empty value becomes a single blank, so code that
// tests such a label for text has to trim it first, as documentShown does.
QString shown(const QString &value) { return " " + value; }

} // namespace

frm_CancelDocument::frm_CancelDocument(AppContext &context, CancelKind kind, QWidget *parent)
    : QWidget(parent), m_context(context), m_kind(kind), m_traits(cancelTraits(kind))
{
    setObjectName(m_traits.formName);
    setWindowTitle(m_traits.caption);
    // Has to come before the connects and Load_Init, which use the widgets made here.
    buildFields();
    installEscCloses(this);
    connect(m_number, &QLineEdit::returnPressed, this, &frm_CancelDocument::Show_Record);
    connect(m_cancel, &QPushButton::clicked, this, &frm_CancelDocument::CNCL_Record);
    // textEdited comes only from the user's typing, not from setText, so filling the box from a
    // document does not undo the mark that showReason sets.
    connect(m_reason, &QLineEdit::textEdited, this, [this] { m_reasonFromDocument = false; });
    adjustSize();
    if (parent)
        Centre_Form(this, parent->window());
    Load_Init();
    m_number->setFocus();
}

void frm_CancelDocument::buildFields()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    int row = 0;
    // Captures row by reference, so the builders it is handed to carry on the same row count and
    // the button lands below whatever they added.
    const auto addRow = [&](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
    };
    m_docCode = Posting_MakeLabel(frame, "lbl_DocCode");
    m_number = Posting_MakeBox(frame, "txt_DocNO", 18);
    installKeyFilter(m_number, KeyFilterKind::DigitsMinus);
    // Made here but placed by one of the builders, because the row of the reason depends on the
    // kind.
    m_reason = Posting_MakeBox(frame, m_traits.reasonName, m_traits.reasonLength);
    if (m_traits.reasonUpperCase)
        installKeyFilter(m_reason, KeyFilterKind::UpperCase);
    addRow("DOCUMENT CODE", m_docCode);
    addRow(m_traits.numberCaption, m_number);
    if (m_traits.listed)
        buildListedFields(frame, addRow);
    else
        buildOwnFields(frame, addRow);
    m_cancel = new QPushButton(m_traits.buttonText, frame);
    m_cancel->setObjectName("Cmd_CNCL");
    grid->addWidget(m_cancel, row++, 1);
    frame->setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    // Tab goes from number to reason to button, whichever row the reason sits on.
    setTabOrder(m_number, m_reason);
    setTabOrder(m_reason, m_cancel);
}

// Adds one entry to m_fields and one to m_besides for each trait field, so that index i means the
// same field in all three lists and in the values read.
void frm_CancelDocument::buildListedFields(QWidget *frame, const AddRow &addRow)
{
    bool reasonPlaced = false;
    for (const CancelField &field : m_traits.fields) {
        if (field.format == CancelFormat::Reason) {
            addRow(field.caption, m_reason);
            reasonPlaced = true;
            // The null entries hold the place of the reason. With the reason second of three
            // fields, m_fields is label, null, label, and the third value still reaches the third
            // label.
            m_fields << nullptr;
            m_besides << nullptr;
            continue;
        }
        QLabel *label = Posting_MakeLabel(frame, field.name);
        label->setWordWrap(true);
        m_fields << label;
        QLabel *beside = field.besideName.isEmpty() ? nullptr : Posting_MakeLabel(frame, field.besideName);
        m_besides << beside;
        if (!beside) {
            addRow(field.caption, label);
            continue;
        }
        // The two labels share one grid cell; the field's own label takes the spare width.
        auto *both = new QWidget(frame);
        auto *line = new QHBoxLayout(both);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(label, 1);
        line->addWidget(beside);
        addRow(field.caption, both);
    }
    // Traits that do not list the reason would leave the box without a row, so it then goes last.
    if (!reasonPlaced)
        addRow(Cancel_ReasonCaption(m_kind), m_reason);
}

// Lays out the kinds with fixed labels around their trait fields. It puts no null entries in
// m_fields, which lets show index that list without a test, and leaves m_besides empty.
void frm_CancelDocument::buildOwnFields(QWidget *frame, const AddRow &addRow)
{
    m_docDate = Posting_MakeLabel(frame, "lbl_DocDate");
    m_partyName = Posting_MakeLabel(frame, "lbl_PartyName");
    m_partyCode = Posting_MakeLabel(frame, "lbl_PartyCode");
    addRow("DOCUMENT DATE", m_docDate);
    if (m_traits.partyCodeOwnLine) {
        addRow("PARTY CODE", m_partyCode);
        addRow("PARTY NAME", m_partyName);
    } else {
        auto *both = new QWidget(frame);
        auto *line = new QHBoxLayout(both);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(m_partyName, 1);
        line->addWidget(m_partyCode);
        addRow("PARTY NAME-CODE", both);
    }
    for (const CancelField &field : m_traits.fields) {
        QLabel *label = Posting_MakeLabel(frame, field.name);
        label->setWordWrap(true);
        m_fields << label;
        addRow(field.caption, label);
    }
    // The money documents (receipt, payment, refund) end with the reason.
    const bool moneyLayout =
        m_kind == CancelKind::MoneyReceipt || m_kind == CancelKind::Payment || m_kind == CancelKind::Refund;
    m_status = Posting_MakeLabel(frame, "lbl_Status");
    addRow(moneyLayout ? "DOC STATUS" : "STATUS", m_status);
    m_created = Posting_MakeLabel(frame, "lbl_CreatedByOn");
    m_cancelled = Posting_MakeLabel(frame, "lbl_CNCLByOn");
    const QString reasonCaption = Cancel_ReasonCaption(m_kind);
    if (!moneyLayout)
        addRow(reasonCaption, m_reason);
    addRow("CREATED BY - ON", m_created);
    addRow("CNCL BY - ON", m_cancelled);
    if (moneyLayout)
        addRow(reasonCaption, m_reason);
}

void frm_CancelDocument::Load_Init()
{
    // Dropping the document with its display keeps the button from acting on something no longer
    // shown. The number box is left alone, as a read clears the form after taking the number from
    // it.
    m_shown.reset();
    m_docCode->setText(shown(m_traits.code));
    // For the listed kinds these labels were never made and are still null.
    for (QLabel *label : {m_docDate, m_partyName, m_partyCode, m_status, m_created, m_cancelled})
        if (label)
            label->clear();
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i])
            m_fields[i]->setText(m_traits.fields[i].empty);
    for (QLabel *beside : std::as_const(m_besides))
        if (beside)
            beside->clear();
    // Where a typed reason is to be kept, showReason decides later whether the text goes.
    if (!m_traits.keepTypedReason)
        m_reason->clear();
}

// Only the cancelled status turns the button off and locks the reason; with any other status both
// are open.
void frm_CancelDocument::showStatus(const QString &status)
{
    const bool cancelled = status == ledger::kCancelled;
    setButtonEnabled(m_cancel, !cancelled, why_off::kCancelled);
    Posting_SetReadOnly(m_reason, cancelled);
}

// Relies on showRead having just called Load_Init: if fewer values than fields arrive, the
// remaining labels keep their empty text.
void frm_CancelDocument::show(const CancelShown &s)
{
    m_shown = s;
    if (m_traits.listed) {
        for (int i = 0; i < m_fields.size() && i < s.values.size(); ++i) {
            if (m_fields[i])
                m_fields[i]->setText(shown(s.values[i]));
            // value(i) gives an empty string when there is no such entry, so a short besides list
            // does no harm.
            if (m_besides[i])
                m_besides[i]->setText(shown(s.besides.value(i)));
        }
        showReason(s.reason);
        showStatus(s.status);
        return;
    }
    m_docDate->setText(shown(s.docDate));
    m_partyName->setText(shown(s.partyName));
    m_partyCode->setText(shown(QString::number(s.partyCode)));
    for (int i = 0; i < m_fields.size() && i < s.values.size(); ++i)
        m_fields[i]->setText(shown(s.values[i]));
    m_status->setText(shown(s.status));
    m_created->setText(shown(s.created));
    m_cancelled->setText(shown(s.cancelled));
    // Unlike showReason, this replaces the text in the box even when the stored reason is empty.
    m_reason->setText(m_traits.reasonWithBlank ? shown(s.reason) : s.reason);
    showStatus(s.status);
}

// A reason typed by the user stays through a read; one that a cancelled
// document put there goes when a document without reason is shown.
void frm_CancelDocument::showReason(const QString &stored)
{
    if (!stored.isEmpty()) {
        m_reason->setText(m_traits.reasonWithBlank ? shown(stored) : stored);
        // Typing in the box takes this mark away again, after which the text counts as the user's
        // own.
        m_reasonFromDocument = true;
    } else if (m_reasonFromDocument) {
        m_reason->clear();
        m_reasonFromDocument = false;
    }
}

void frm_CancelDocument::Show_Record()
{
    const ReadResult<CancelShown> read = readTypedNumber();
    if (readToShow(*m_context.messages, this, read))
        showRead(read);
}

// A miss or a failure clears the display: nothing is left on it for the
// button to act on.
void frm_CancelDocument::showRead(const ReadResult<CancelShown> &read)
{
    Load_Init();
    if (read.isFound())
        show(read.value());
}

ReadResult<CancelShown> frm_CancelDocument::readTypedNumber() const
{
    const std::optional<qint64> number = wholeNumber(m_number->text().trimmed());
    // Text that is no whole number is treated like a number without a document, and the database
    // is not asked.
    if (!number)
        return ReadResult<CancelShown>::notFound();
    BusyCursor busy;
    return Cancel_Read(m_context.db, m_kind, *number);
}

// Needs both a document in m_shown and visible text in the label the traits name. A document whose
// value there is empty shows as one blank, which trims to nothing, so it counts as not shown.
bool frm_CancelDocument::documentShown() const
{
    const auto *found = findChild<QLabel *>(m_traits.foundWhen);
    return m_shown && found && !found->text().trimmed().isEmpty();
}

void frm_CancelDocument::CNCL_Record()
{
    // The document in the number box is read again, so that the checks and
    // the question see what is stored now; a failed read leaves the display
    // as it was, and allows nothing.
    if (m_traits.rereadAtButton) {
        const ReadResult<CancelShown> read = readTypedNumber();
        if (read.isFailed()) {
            m_context.messages->info(this, read.error());
            return;
        }
        showRead(read);
    }
    // documentShown goes first because it proves that m_shown holds a value. This catches a
    // document that the read above has just found cancelled.
    if (documentShown() && m_shown->status == ledger::kCancelled) {
        m_context.messages->info(this, ledger::notCancelledText(m_traits.code, m_shown->number));
        return;
    }
    const CancelCheck check = Cancel_Check(m_kind, documentShown(), m_reason->text());
    if (!check.message.isEmpty()) {
        m_context.messages->info(this, check.message);
        focusNamed(this, check.field);
        return;
    }
    // m_shown is dereferenced from here on, so Cancel_Check must return a message whenever it is
    // told that no document is shown.
    if (!m_context.messages->confirm(this, Cancel_Question(m_kind, *m_shown)))
        return;
    const qint64 number = m_shown->number;
    Outcome cancelled;
    {
        BusyCursor busy;
        cancelled = Cancel_Document(m_context.db, m_kind, number, m_reason->text(), m_context.login->User_FullName);
    }
    // On failure the document and the typed reason stay on the form, so the user can try again.
    if (!cancelled) {
        m_context.messages->info(this, cancelled.error);
        return;
    }
    m_context.messages->info(this, "CANCELLATION SUCCESSFULLY DONE ....");
    // Show_Record reads the number box, so the box must name the cancelled document first. If 118
    // was shown and 120 typed since, a kind that does not read again cancels 118 and the box goes
    // back to 118.
    m_number->setText(QString::number(number));
    Show_Record();
}
