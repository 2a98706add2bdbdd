/*
 * Fills a schema's tables with predictable rows and reads them back as text that can be compared
 * as a whole. Each value depends only on its row and column, so every run stores the same data.
 * The reading gives each kind of column one spelling, so another variant type from the driver does
 * not look like a changed row.
 */
#include "table_snapshot.h"
#include "db/sql.h"
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Row and position keep whole numbers apart: row 1, position 3 gives 100 * 2 + 3 = 203.
QVariant valueFor(const Column &column, int row, int position)
{
    switch (column.kind) {
    case ColumnKind::Serial: return {};
    case ColumnKind::Integer:
    case ColumnKind::BigInt: return 100 * (row + 1) + position;
    case ColumnKind::Real: return 1.5 + row;
    case ColumnKind::Amount: return 12345.67 + row;
    case ColumnKind::Date: return QString("2024-02-29 00:00:00");
    case ColumnKind::DateTime: return QString("2024-02-29 13:45:5%1").arg(row);
    case ColumnKind::Text: {
        // The row number stands near the front, so a cut to two characters still tells R0 from R1.
        const QString text = QString("R%1 %2 café\tline\r\nend  ").arg(row).arg(column.name);
        return column.size > 0 ? text.left(column.size) : text;
    }
    }
    return {};
}

// Text is quoted and the null mark is not, so a null cannot be mistaken for a text that spells the
// same.
QString normalised(const Column &column, const QVariant &value)
{
    if (value.isNull())
        return "<null>";
    switch (column.kind) {
    case ColumnKind::Real:
    case ColumnKind::Amount: return QString::number(value.toDouble(), 'f', 4);
    case ColumnKind::Serial:
    case ColumnKind::Integer:
    case ColumnKind::BigInt: return QString::number(value.toLongLong());
    default: return "'" + value.toString() + "'";
    }
}

} // namespace

void fillEveryTable(QSqlDatabase db, const Schema &schema)
{
    for (const TableDef &table : schema.tables()) {
        for (int row = 0; row < 2; ++row) {
            QStringList names, marks;
            QVariantList values;
            for (int i = 0; i < table.columns.size(); ++i) {
                if (table.columns[i].kind == ColumnKind::Serial)
                    continue;
                names << table.columns[i].name;
                marks << "?";
                values << valueFor(table.columns[i], row, i);
            }
            const Outcome added = sql::run(db, "INSERT INTO " + table.name + " (" + names.join(", ") + ") VALUES (" +
                                                   marks.join(", ") + ")",
                                           values);
            // ASSERT_TRUE returns from this function only; the calling test runs on unless it
            // checks for a fatal failure.
            ASSERT_TRUE(added.ok) << table.name.toStdString() << ": " << added.error.toStdString();
        }
    }
}

QStringList snapshotEveryTable(QSqlDatabase db, const Schema &schema)
{
    QStringList rows;
    for (const TableDef &table : schema.tables()) {
        QStringList names;
        for (const Column &column : table.columns)
            names << column.name;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // Naming the columns in declared order keeps value(i) matched to columns[i], whatever
        // their order in the database.
        const Outcome read = sql::run(query, "SELECT " + names.join(", ") + " FROM " + table.name);
        EXPECT_TRUE(read.ok) << table.name.toStdString() << ": " << read.error.toStdString();
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < table.columns.size(); ++i)
                cells << normalised(table.columns[i], query.value(i));
            rows << table.name + ": " + cells.join(" | ");
        }
    }
    // The reads have no ORDER BY, so the order in which rows arrive means nothing.
    rows.sort();
    return rows;
}
