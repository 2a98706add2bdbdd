/*
 * Holds the parts that a quotation's line dialogs have in common: labels, figure boxes, list, and
 * the course of a save and a delete. The make functions create the widgets the others use, so they
 * must run before wireFigures, startLine, a save or a delete. The shown line number ties the steps
 * together: a pick from the list or a save sets it, startLine puts it to 0 for a new line, and
 * deleting goes by it. After a stored change the list is reloaded and the quotation is told.
 */
#include "quotation/lines/quotation_line_dialog.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "quotation/lines/line_itinerary_grid.h"
#include <QLabel>
#include <QLineEdit>

using namespace quotation_lines;

QuotationLineDialog::QuotationLineDialog(AppContext &context, QuotationHost &host, LineKind kind,
                                         const QString &name, const QString &title, QWidget *parent)
    : QDialog(parent), m_context(context), m_host(host), m_kind(kind)
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// The tool bar goes first, while the dialog's child widgets still exist; QDialog's destructor
// removes those afterwards.
QuotationLineDialog::~QuotationLineDialog() { delete m_toolbar; }

void QuotationLineDialog::makeQuotationLabels(QWidget *frame, const QString &lineNoName)
{
    m_quotation.docCode = makeValueLabel(frame, "lbl_DocCode");
    m_quotation.docDate = makeValueLabel(frame, "lbl_DocDate");
    m_quotation.docNo = makeValueLabel(frame, "lbl_DocNO");
    m_quotation.leadNo = makeValueLabel(frame, "lbl_LeadNO");
    m_quotation.itineraryNo = makeValueLabel(frame, "lbl_ItineraryNO");
    m_lineNo = makeValueLabel(frame, lineNoName);
}

void QuotationLineDialog::makeFigureFields(QWidget *frame, const QString &countName, const QString &rateName,
                                           int remarksLength)
{
    m_count = new QLineEdit(frame);
    m_count->setObjectName(countName);
    m_rate = new QLineEdit(frame);
    m_rate->setObjectName(rateName);
    m_total = makeValueLabel(frame, "lbl_TotlAmount");
    m_remarks = new QLineEdit(frame);
    m_remarks->setObjectName("txt_Remarks");
    m_remarks->setMaxLength(remarksLength);
}

void QuotationLineDialog::makeLineList(QWidget *frame, const QString &name)
{
    m_list = new VbGrid(frame);
    m_list->setObjectName(name);
    applyLineGridLook(*m_list);
    connect(m_list, &VbGrid::rowPicked, this, [this](int row) {
        // The number is already in m_lineNo when showPickedLine runs. A pick on the empty last row
        // changes nothing.
        if (takePickedLine(*m_list, row, m_lineNo))
            showPickedLine();
    });
}

void QuotationLineDialog::wireFigures(const std::function<void()> &recalculate)
{
    for (QLineEdit *box : {m_count, m_rate}) {
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
        connect(box, &QLineEdit::textChanged, this, recalculate);
    }
    for (QLineEdit *box : {m_count, m_rate, m_remarks})
        installSelectAllOnFocus(box);
    fillFiguresOnLeave(m_count, m_rate);
}

void QuotationLineDialog::placeOverQuotation()
{
    // The size must be settled before centring, which depends on it.
    adjustSize();
    if (QWidget *over = m_host.hostWidget())
        Centre_Form(this, over->window());
}

void QuotationLineDialog::startLine(bool isNew)
{
    if (isNew)
        m_lineNo->setText(" 0");
    // Read afresh each time, because the quotation's number is "0" until its first save.
    m_identity = m_host.identity();
    showQuotation(m_quotation, m_identity);
}

void QuotationLineDialog::clearFigures()
{
    // The total is not set here; where these texts differ from the old ones, textChanged runs the
    // recalculation given to wireFigures.
    m_count->setText("0");
    m_rate->setText("0.00");
    m_remarks->clear();
}

void QuotationLineDialog::showCountTimesRate()
{
    // While a box holds no number, the last total stays on show.
    if (const auto total = countTimesRate(m_count->text(), m_rate->text()))
        m_total->setText(" " + total->amountText());
}

void QuotationLineDialog::saveLine(const QuotationLine &line, const QString &question,
                                   const QList<QDate> &perDayDates, const QString &savedText)
{
    // Checked before the question, so the user is not asked to confirm a line that is then
    // refused.
    if (const auto refusal = checkLineColumns(line)) {
        refuseSave(m_context, this, *refusal);
        return;
    }
    if (!m_context.messages->confirm(this, question))
        return;
    // storeLine has already told the reason for a failure; the list and the quotation are left as
    // they are.
    if (!storeLine(m_context, this, m_lineNo, line, perDayDates))
        return;
    // Show what was stored: the amount follows the count and rate saved.
    m_total->setText(" " + line.totalAmount.amountText());
    m_context.messages->info(this, savedText);
    afterChange();
}

void QuotationLineDialog::deleteShownLine(const QString &noneSelected, DeleteQuestion question, const QDate &date,
                                          const QString &name, const DeleteTexts &texts)
{
    if (lineNo() == 0) {
        m_context.messages->info(this, noneSelected);
        return;
    }
    // These figures serve the question alone; the delete goes by document and line number, so an
    // unreadable box does not stop it.
    const Money rate = Money::fromText(m_rate->text()).value_or(Money());
    const Money total = Money::fromText(m_total->text()).value_or(Money());
    if (!m_context.messages->confirm(this, question(date, name, m_count->text(), rate, total)))
        return;
    switch (removeLine(m_context, this, m_kind, docNo(), lineNo(), texts)) {
    case LineRemoval::Failed: break;
    // This delete removed nothing, so the list is brought up to date but the quotation is not
    // asked to reload and save.
    case LineRemoval::AlreadyGone: reloadLines(); break;
    case LineRemoval::Deleted: afterChange(); break;
    }
}

void QuotationLineDialog::tellReadFailure(const QString &error) { m_context.messages->info(this, error); }

void QuotationLineDialog::afterChange()
{
    reloadLines();
    tellQuotation(m_host, m_kind);
}

qint64 QuotationLineDialog::docNo() const { return labelNumber(m_quotation.docNo); }
qint64 QuotationLineDialog::lineNo() const { return labelNumber(m_lineNo); }
