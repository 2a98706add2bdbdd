#pragma once
#include "db/read_result.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The quotation header (QGBL01 row of M_TBL_QUOTATION) as the form holds it.
// Figures are kept as the texts the form shows; the save turns them into
// numbers (blank counts as 0) and refuses a text that is not a number.
struct QuotationHeader {
    QString docCode = "QGBL01";  // lbl_DocCode
    qint64 docNo = 0;            // lbl_DocNO; 0 until the first save
    QDate docDate;               // txt_DocDate
    QString leadNo;              // txt_LeadCode
    QString itineraryNo;         // txt_ItineraryNO
    QString bookedBy;            // txt_BookBy
    QString touristName;         // txt_TouristName
    QString touristMobNo;        // txt_TouristMobNO
    QString touristEmail;        // txt_TouristEmail
    QString adults;              // txt_Adult
    QString children;            // txt_Children
    QString childrenAges;        // txt_Ages
    QDate journeyStart;          // txt_JStartDt
    QDate journeyEnd;            // txt_JEndDt
    QString totalAmount;         // lbl_TotlAmount
    QString markupOn;            // Cmb_MrkOn: "%" or "A"
    QString commPer;             // txt_CommPer
    QString commAmount;          // txt_CommAmt (stored in two decimals)
    QString totalAmount2;        // lbl_TotlAmount2 (stored in two decimals)
    QString taxableAmount;       // txt_TaxibleAmt (stored in two decimals)
    QString taxCode;             // lbl_TaxCode
    QString taxPer;              // txt_TaxPercent
    QString taxAmount;           // lbl_TaxAmount
    QString grandTotal;          // lbl_GrandTotal

    // Read back only; never written by the quotation saves.
    QString taxName;             // TAX_NAME of M_TBL_TAX, empty when the tax has no row
    QString docStatus;           // "QOFE" once saved
    QString createdBy;
    QDateTime createdOn;
    QString updateBy;
    QDateTime updateOn;
    QString lockQuot;            // LCK_QUOT, "N" unless the booking status locked it
    QString lockUpdateBy;
    QDateTime lockUpdateOn;
    qint64 bookingNo = 0;        // CBPT_NO
};

// Reads the header of `docNo` under `docCode` (blanks trimmed). A header whose
// tax code has no tax row is still read, with an empty tax name. Figures come
// back as a saved quotation shows them: COMM_AMOUNT, TOTAL_AMOUNT2 and
// TAXIBLE_AMT in two decimals, every other number in its plain text (1500,
// 12.5).
ReadResult<QuotationHeader> Quotation_Read(QSqlDatabase db, const QString &docCode, qint64 docNo);

// The names of the taxes in name order, trimmed; the code of the tax named
// exactly `name`.
ReadResult<QStringList> Quotation_TaxNames(QSqlDatabase db);
ReadResult<qint64> Quotation_TaxCode(QSqlDatabase db, const QString &name);

// The state the form opens a quotation in, from its lock and status labels
// (both compared trimmed): lock "N" with no status is new, lock "N" with
// "QOFE" is saved, lock "Y" is locked; anything else leaves the form as it is.
enum class QuotationState { New, Saved, Locked, Unchanged };
QuotationState Quotation_State(const QString &lockText, const QString &statusText);

// "BY - date time" as the stamp labels and the day grid show it; a missing
// stamp gives "BY - " (the date part empty).
QString Quotation_StampText(const QString &by, const QDateTime &on);
