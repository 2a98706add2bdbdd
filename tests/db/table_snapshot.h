#pragma once
#include "db/schema.h"
#include <QSqlDatabase>
#include <QStringList>

// Two rows in every table of a declaration, each column holding a value of its
// kind: text with blanks at its end, a tab, a line break and a non-ASCII
// letter (cut to the column's length), whole numbers, amounts, dates.
// Fails the test on the first row refused.
void fillEveryTable(QSqlDatabase db, const Schema &schema);

// Every row of every table of the declaration, each as one line of text,
// sorted; equal before and after a change when no row was lost or altered.
QStringList snapshotEveryTable(QSqlDatabase db, const Schema &schema);
