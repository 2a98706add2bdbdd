#pragma once
#include "db/read_result.h"
#include "postings/voucher_parts/posting_masters.h"
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QWidget;
struct AppContext;

// The look-ups behind the lists of the posting forms. Each resets its label,
// reads with the busy pointer, shows what it found behind a blank and returns
// it; a read that fails is shown with the database's text and leaves the label
// reset.

// BANK_ID of the bank chosen in `list` (0 when none is found or none chosen:
// nothing is read then).
qint64 Posting_ShowBankId(AppContext &context, QWidget *form, const QComboBox *list, QLabel *label);
// MODE_ID of the payment mode chosen in `list` (0 when none is found or none chosen).
qint64 Posting_ShowModeId(AppContext &context, QWidget *form, const QComboBox *list, QLabel *label);
// The description of the head chosen in `list` for the document code (empty when none).
QString Posting_ShowAccountDesc(AppContext &context, QWidget *form, const QString &docCode, const QComboBox *list,
                                QLabel *label);

// The entries of a list to fill; empty, with the failure shown, when the read failed.
QStringList Posting_ListEntries(AppContext &context, QWidget *form, const ReadResult<QStringList> &read);
// Every bank; none, with the failure shown, when the read failed.
std::optional<QList<PostingBank>> Posting_ListBanks(AppContext &context, QWidget *form);
