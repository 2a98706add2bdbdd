#pragma once
#include "app/app_context.h"
#include "quotation/lines/line_entry.h"
#include "quotation/lines/quotation_host.h"
#include "quotation/lines/quotation_line_rows.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class FormToolbar;
class QDialog;
class QLabel;
class QLineEdit;
class QWidget;
class VbGrid;

// The steps the hotel, vehicle and other-charge dialogs take alike: showing
// the quotation they work on, leaving the figure boxes, saving and deleting a
// line with their messages, telling the quotation form, and their lists.
namespace quotation_lines {

// The tool bar of the vehicle and other-charge dialogs: "Close { ESC }",
// "New Record { F2 }", "Save Record { F3 }", "Delete Record { F4 }", each key
// pressing its button; Close closes the dialog.
FormToolbar *makeLineToolbar(QDialog *dialog, const std::function<void()> &newRecord,
                             const std::function<void()> &saveRecord, const std::function<void()> &deleteRecord);

// The value labels that show the open quotation.
struct QuotationLabels {
    QLabel *docCode = nullptr;      // lbl_DocCode
    QLabel *docDate = nullptr;      // lbl_DocDate
    QLabel *docNo = nullptr;        // lbl_DocNO
    QLabel *leadNo = nullptr;       // lbl_LeadNO
    QLabel *itineraryNo = nullptr;  // lbl_ItineraryNO
};

// Each label as " " + its trimmed value, the date in the workstation's short form.
void showQuotation(const QuotationLabels &labels, const QuotationIdentity &identity);

// A line of `kind` with the quotation's keys taken from the labels (0 where a
// label holds no number), the line number from `lineNo` and the given date.
QuotationLine quotationLine(LineKind kind, const QuotationLabels &labels, const QLabel *lineNo,
                            const QDate &docDate);

// The number a value label shows; 0 when it holds none.
qint64 labelNumber(const QLabel *label);

// Leaving a count box puts "0" into a blank one, leaving a rate box "0.00"
// into a blank one and two decimals into a number (countOnLeave, rateOnLeave).
void fillFiguresOnLeave(QLineEdit *count, QLineEdit *rate);

// Tells why a save is refused and puts the focus on the control named.
void refuseSave(AppContext &context, QWidget *dialog, const LineRefusal &refusal);

// Writes the line (per-day rows from `perDayDates`) under the hourglass,
// shows the number it has afterwards in `lineNo` (even when the write failed)
// and tells why a write failed. True when the line was saved.
bool storeLine(AppContext &context, QWidget *dialog, QLabel *lineNo, const QuotationLine &line,
               const QList<QDate> &perDayDates);

// The dialog's own texts for how a delete ended.
struct DeleteTexts {
    QString alreadyGone;  // the line was no longer stored
    QString deleted;
};
enum class LineRemoval { Failed, AlreadyGone, Deleted };

// Deletes the line under the hourglass and tells how it ended (the error, or
// the dialog's text). The caller then reloads its list, or everything.
LineRemoval removeLine(AppContext &context, QWidget *dialog, LineKind kind, qint64 docNo, qint64 lineNo,
                       const DeleteTexts &texts);

// After a line of `kind` changed: the quotation form reloads that kind's grid
// and its summary, then saves itself.
void tellQuotation(QuotationHost &host, LineKind kind);

// Lays the list out with the captions and widths and one data row holding
// `emptyRow` (columns 1.. onwards), aligned as the line lists are.
void layOutLineList(VbGrid &grid, const QStringList &captions, const QList<int> &widths,
                    const QStringList &emptyRow);

// Writes the rows (columns 1.. onwards) from row 1, one empty row left at the
// end. An empty cell of the first row keeps what the empty layout showed.
void fillLineList(VbGrid &grid, const QList<QStringList> &rows);

// A picked list row's line number (column 2) put into `lineNo` as " " + the
// number. False, and nothing changed, for a row without one.
bool takePickedLine(const VbGrid &grid, int row, QLabel *lineNo);

} // namespace quotation_lines
