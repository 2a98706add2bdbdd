#pragma once
#include "app/app_context.h"
#include "quotation/lines/line_dialog_flow.h"
#include "quotation/lines/quotation_host.h"
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class FormToolbar;
class QLabel;
class QLineEdit;
class VbGrid;

// What the vehicle and other-charge dialogs do alike: the quotation they work
// on, the line number, the count, rate, total and remarks of a line, the list
// of lines, and the save and delete flows with their messages. Each dialog
// keeps its own fields, columns and texts.
class QuotationLineDialog : public QDialog {
    Q_OBJECT
public:
    ~QuotationLineDialog() override;

protected:
    QuotationLineDialog(AppContext &context, QuotationHost &host, quotation_lines::LineKind kind,
                        const QString &name, const QString &title, QWidget *parent);

    // The quotation's value labels and the line number label `lineNoName`.
    void makeQuotationLabels(QWidget *frame, const QString &lineNoName);
    // The count and rate boxes, the total label and the remarks box.
    void makeFigureFields(QWidget *frame, const QString &countName, const QString &rateName, int remarksLength);
    // The list of the quotation's lines; a picked row shows its line.
    void makeLineList(QWidget *frame, const QString &name);
    // Count and rate take digits and a minus and recalculate the total as
    // they change; all three boxes select their text on focus.
    void wireFigures(const std::function<void()> &recalculate);
    // Sized to its contents and centred over the quotation form.
    void placeOverQuotation();

    // A new line shows 0 as its number; both show the open quotation.
    void startLine(bool isNew);
    // Count 0, rate 0.00, no remarks.
    void clearFigures();
    // The total as count times rate, when both are numbers.
    void showCountTimesRate();

    // Checks the line's columns, asks `question`, writes it (per-day rows
    // from `perDayDates`), shows the stored total and tells `savedText`.
    void saveLine(const quotation_lines::QuotationLine &line, const QString &question,
                  const QList<QDate> &perDayDates, const QString &savedText);

    using DeleteQuestion = QString (*)(const QDate &, const QString &, const QString &, const Money &, const Money &);
    // Refuses with `noneSelected` while no line is shown, else asks the
    // question built from the line's date, name and figures, and deletes.
    void deleteShownLine(const QString &noneSelected, DeleteQuestion question, const QDate &date,
                         const QString &name, const quotation_lines::DeleteTexts &texts);

    // Shows the lines read, numbered from 1, each as `cells` gives it, or
    // tells why they could not be read.
    template <typename Row, typename Cells>
    void showLines(const ReadResult<QList<Row>> &lines, Cells cells)
    {
        if (lines.isFailed()) {
            tellReadFailure(lines.error());
            return;
        }
        QList<QStringList> rows;
        for (const Row &line : lines.value())
            rows << QStringList{QString::number(rows.size() + 1)} + cells(line);
        quotation_lines::fillLineList(*m_list, rows);
    }

    qint64 docNo() const;
    qint64 lineNo() const;

    // The dialog's list read again, and the line picked in it shown.
    virtual void reloadLines() = 0;
    virtual void showPickedLine() = 0;

    AppContext &m_context;
    QuotationHost &m_host;
    QuotationIdentity m_identity;
    FormToolbar *m_toolbar = nullptr;
    quotation_lines::QuotationLabels m_quotation;
    QLabel *m_lineNo = nullptr;
    QLineEdit *m_count = nullptr;
    QLineEdit *m_rate = nullptr;
    QLabel *m_total = nullptr;
    QLineEdit *m_remarks = nullptr;
    VbGrid *m_list = nullptr;

private:
    void tellReadFailure(const QString &error);
    void afterChange();

    quotation_lines::LineKind m_kind;
};
