#pragma once
#include "quotation/lines/line_entry.h"
#include "quotation/lines/quotation_line_rows.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// A quotation's other-charge lines: one charge head of the "QFOC01" heads on
// one date, priced as quantity times the charge of one unit.
namespace quotation_lines {

inline constexpr const char *kOtherChargeHeads = "QFOC01";

// The names of the "QFOC01" heads in name order, trimmed.
ReadResult<QStringList> otherChargeHeadNames(QSqlDatabase db);
// ACC_CODE of the head of that exact (trimmed) name; not found when there is none.
ReadResult<QString> otherChargeHeadCode(QSqlDatabase db, const QString &name);

// The checks of a save: a head chosen, a whole quantity and a charge that are
// numbers. On success `figures` holds what is stored.
std::optional<LineRefusal> checkOtherChargeEntry(const QString &headCode, const QString &countText,
                                                 const QString &rateText, LineFigures *figures);

QString otherChargeSaveQuestion(const QDate &date, const QString &head, const QString &count, const Money &rate,
                                const Money &total);
QString otherChargeDeleteQuestion(const QDate &date, const QString &head, const QString &count, const Money &rate,
                                  const Money &total);

// One row of the dialog's list, as its cells show it.
struct OtherChargeListRow {
    QString lineNo;
    QString tourDate;
    QString head;   // the head's name, or a note when the head is gone
    QString rate;
    QString count;
    QString total;
    QString createdByOn;
};

// The shown name of a line whose head was removed from the "QFOC01" heads.
QString missingHeadText(const QString &code);

// All the quotation's other-charge lines, a line whose head was removed
// included: it still counts in the quotation's totals, so it must stay in
// sight.
ReadResult<QList<OtherChargeListRow>> listOtherChargeLines(QSqlDatabase db, qint64 docNo);

// What a recall puts into the fields. `headName` is empty when the head is gone.
struct OtherChargeRecall {
    QDate tourDate;
    QString count;
    Money rate;
    Money total;
    QString headCode;
    QString headName;
    QString remarks;
};

// Not found when the line is gone or its stored rate or total is no amount.
ReadResult<OtherChargeRecall> recallOtherChargeLine(QSqlDatabase db, qint64 docNo, qint64 lineNo);

} // namespace quotation_lines
