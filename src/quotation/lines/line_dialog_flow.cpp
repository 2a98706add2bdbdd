/*
 * Holds the steps that the quotation's line dialogs share, from building the toolbar to saving,
 * deleting and listing lines. The labels double as storage: showQuotation() writes the quotation's
 * numbers into them, and quotationLine() reads them back through labelNumber() to build the line
 * to save. storeLine() and removeLine() do the database work and report failures, but leave the
 * quotation form as it is. Bringing that form up to date is a separate step, tellQuotation(),
 * which the caller has to take.
 */
#include "quotation/lines/line_dialog_flow.h"
#include "app/check_refusal.h"
#include "app/busy_cursor.h"
#include "app/form_toolbar.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/vb_grid.h"
#include "quotation/lines/line_itinerary_grid.h"
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace quotation_lines {

namespace {

QString shown(const QString &value) { return " " + value.trimmed(); }

// Puts `left` into the box only when it differs, so that leaving a box that
// needs nothing leaves its text, cursor and undo untouched.
void putOnLeave(QLineEdit *box, const QString &left)
{
    if (box->text() != left)
        box->setText(left);
}

} // namespace

FormToolbar *makeLineToolbar(QDialog *dialog, const std::function<void()> &newRecord,
                             const std::function<void()> &saveRecord, const std::function<void()> &deleteRecord)
{
    auto *toolbar = new FormToolbar(dialog, recordButtons(4));
    QObject::connect(toolbar->action(1), &QAction::triggered, dialog, &QWidget::close);
    // The dialog is the context of these connections, so they end with it and no callback runs
    // afterwards. All three callbacks must be set, because calling an empty std::function throws.
    QObject::connect(toolbar->action(2), &QAction::triggered, dialog, newRecord);
    QObject::connect(toolbar->action(3), &QAction::triggered, dialog, saveRecord);
    QObject::connect(toolbar->action(4), &QAction::triggered, dialog, deleteRecord);
    return toolbar;
}

void showQuotation(const QuotationLabels &labels, const QuotationIdentity &identity)
{
    labels.docCode->setText(shown(identity.docCode));
    labels.docDate->setText(shown(shortDateText(identity.docDate)));
    labels.docNo->setText(shown(identity.docNo));
    labels.leadNo->setText(shown(identity.leadNo));
    labels.itineraryNo->setText(shown(identity.itineraryNo));
}

// Text that is not a whole number, such as a blank label, reads as 0, so a caller cannot tell a
// blank from a real 0.
qint64 labelNumber(const QLabel *label) { return wholeNumber(label->text()).value_or(0); }

// Fills in only what identifies the line; the caller adds the rest. The date is passed in because
// its label holds only a short display text.
QuotationLine quotationLine(LineKind kind, const QuotationLabels &labels, const QLabel *lineNo,
                            const QDate &docDate)
{
    QuotationLine line;
    line.kind = kind;
    line.docNo = labelNumber(labels.docNo);
    line.lineNo = labelNumber(lineNo);
    line.docDate = docDate;
    line.leadNo = labelNumber(labels.leadNo);
    line.itineraryNo = labelNumber(labels.itineraryNo);
    return line;
}

void fillFiguresOnLeave(QLineEdit *count, QLineEdit *rate)
{
    // Each box is both sender and context, so its connection cannot outlive the pointer the lambda
    // holds.
    QObject::connect(count, &QLineEdit::editingFinished, count,
                     [count] { putOnLeave(count, countOnLeave(count->text())); });
    QObject::connect(rate, &QLineEdit::editingFinished, rate, [rate] { putOnLeave(rate, rateOnLeave(rate->text())); });
}

void refuseSave(AppContext &context, QWidget *dialog, const LineRefusal &refusal)
{
    // The message comes first, so that the focus is set in the faulty box after it.
    context.messages->info(dialog, refusal.message);
    focusNamed(dialog, refusal.focus);
}

bool storeLine(AppContext &context, QWidget *dialog, QLabel *lineNo, const QuotationLine &line,
               const QList<QDate> &perDayDates)
{
    LineSave saved;
    {
        BusyCursor busy;
        saved = saveLine(context.db, line, perDayDates, context.login->User_FullName);
    }
    // Done before the outcome is examined: if a failed save returns a number, the label keeps it
    // and the next quotationLine() carries it. Without a positive number the label stays as it
    // was.
    if (saved.lineNo > 0)
        lineNo->setText(" " + QString::number(saved.lineNo));
    if (!saved.outcome) {
        context.messages->info(dialog, saved.outcome.error);
        return false;
    }
    return true;
}

LineRemoval removeLine(AppContext &context, QWidget *dialog, LineKind kind, qint64 docNo, qint64 lineNo,
                       const DeleteTexts &texts)
{
    LineDelete deleted;
    {
        BusyCursor busy;
        deleted = deleteLine(context.db, kind, docNo, lineNo);
    }
    // Failure is ruled out first, so that "already gone" is reported only for a delete that ran
    // without error and found nothing.
    if (!deleted.outcome) {
        context.messages->info(dialog, deleted.outcome.error);
        return LineRemoval::Failed;
    }
    if (deleted.nothingDeleted()) {
        context.messages->info(dialog, texts.alreadyGone);
        return LineRemoval::AlreadyGone;
    }
    context.messages->info(dialog, texts.deleted);
    return LineRemoval::Deleted;
}

void tellQuotation(QuotationHost &host, LineKind kind)
{
    // Only the grid of the changed kind is reloaded; the summary and the save of the quotation
    // follow for all kinds. Leaving out a default case lets the compiler warn when a new LineKind
    // is not handled.
    switch (kind) {
    case LineKind::Hotel: host.Load_HotelGrid(); break;
    case LineKind::Vehicle: host.Load_GridVeh(); break;
    case LineKind::OtherCharge: host.Load_GridOthrCost(); break;
    }
    host.Load_GridSummary();
    host.Save_Transaction();
}

void layOutLineList(VbGrid &grid, const QStringList &captions, const QList<int> &widths,
                    const QStringList &emptyRow)
{
    grid.setLayout(captions, widths, 1);
    for (int c = 0; c < emptyRow.size(); ++c)
        grid.setTextMatrix(1, c + 1, emptyRow[c]);
    alignLineGridCells(grid);
}

void fillLineList(VbGrid &grid, const QList<QStringList> &rows)
{
    int position = 1;
    for (const QStringList &cells : rows) {
        // An empty cell is not written in row 1, so the default that layOutLineList() put there
        // stays; in later rows blanks are written too.
        for (int c = 0; c < cells.size(); ++c)
            if (!(position == 1 && cells[c].isEmpty()))
                grid.setTextMatrix(position, c + 1, cells[c]);
        // The grid is kept one row ahead of the data, starting from the single row of the layout:
        // three lines fill rows 1 to 3 and leave row 4 spare.
        grid.addRow();
        ++position;
    }
    alignLineGridCells(grid);
}

bool takePickedLine(const VbGrid &grid, int row, QLabel *lineNo)
{
    const QString number = grid.textMatrix(row, 2).trimmed();
    // A row without a number, such as the spare last one, leaves the label alone, and false tells
    // the caller that nothing was picked.
    if (number.isEmpty())
        return false;
    lineNo->setText(" " + number);
    return true;
}

} // namespace quotation_lines
