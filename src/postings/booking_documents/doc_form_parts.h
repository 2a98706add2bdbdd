#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QLineEdit;
class QWidget;

// Pieces the forms of the documents posted against a booking share.

// Leaving the amount box writes the amount with two decimals (empty becomes
// 0.00); other text stays as typed.
void BookingDoc_WatchAmountLeave(QLineEdit *box);

// Chk_DocStatus of a document posted against a booking: a new document (no
// status) opens `fields`, a stored one whose status is in `lockedStatuses`
// locks them on the approved colour (its dates and buttons disabled, its
// boxes and lists read-only), and the form's keys keep working. Any
// other status leaves the fields as they stand: answers nothing then, else
// whether the fields are open.
std::optional<bool> BookingDoc_LockByStatus(QWidget *form, const QString &status, const QStringList &lockedStatuses,
                                            const QList<QWidget *> &fields);
