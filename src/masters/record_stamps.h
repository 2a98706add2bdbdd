#pragma once
#include <QSqlQuery>

// A row's stamps, read from the four columns that start at `first` (created
// by, created on, update by, update on) into the record's fields of those names.
template <typename Record>
void readStamps(Record &record, const QSqlQuery &query, int first)
{
    record.createdBy = query.value(first);
    record.createdOn = query.value(first + 1);
    record.updateBy = query.value(first + 2);
    record.updateOn = query.value(first + 3);
}
