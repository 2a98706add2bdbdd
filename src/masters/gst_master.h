#pragma once
#include "db/field_limits.h"
#include "db/outcome.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The GST rates of M_TBL_GSTMAINTENANCE, one row per kind of service.
struct GstRecord {
    QString gstFor;
    QString sacCode;
    QString cgst = "0.00";
    QString sgst = "0.00";
    QString igst = "0.00";
    QVariant createdBy, createdOn, updateBy, updateOn;
};

// A rate as the form shows it: two decimals, a leading zero, no separators
// (9 → "9.00", .5 → "0.50"); an empty text counts as 0 and a text that is not a
// number stays as typed.
QString Gst_FormatRate(const QString &text);

// Every row in GST_FOR order; rates with two decimals.
QList<GstRecord> Gst_List(QSqlDatabase db, Outcome *outcome = nullptr);
std::optional<GstRecord> Gst_Read(QSqlDatabase db, const QString &gstFor);

// The check's message and the box to focus: a blank GST FOR, or a text its
// column cannot hold (too long, a control character).
FieldCheck Gst_Check(const GstRecord &record);
// Updates the row named by the GST FOR text, or adds it when there is none.
// A text its column cannot hold is refused, writing nothing.
Outcome Gst_Save(QSqlDatabase db, const GstRecord &record, const QString &userFullName);
