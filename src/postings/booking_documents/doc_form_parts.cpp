/*
 * Helpers that booking document forms share: one rewrites an amount when its box is left, the
 * other opens or locks a form's fields by the document's status. The second sorts the fields by
 * widget class, because some are disabled and the others made read-only.
 */
#include "postings/booking_documents/doc_form_parts.h"
#include "app/masked_date_box.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>

namespace {

// A stored document's dates and buttons are disabled; its other fields only
// locked, so that their values stay readable.
bool isDisabledWhenStored(const QWidget *field)
{
    return qobject_cast<const QAbstractSpinBox *>(field) || qobject_cast<const MaskedDateBox *>(field)
           || qobject_cast<const QAbstractButton *>(field);
}

} // namespace

void BookingDoc_WatchAmountLeave(QLineEdit *box)
{
    Posting_OnLeave(box, [box] {
        if (const std::optional<QString> left = Posting_AmountOnLeave(box->text()); left)
            box->setText(*left);
    });
}

std::optional<bool> BookingDoc_LockByStatus(QWidget *form, const QString &status, const QStringList &lockedStatuses,
                                            const QList<QWidget *> &fields)
{
    // Emptiness is settled before the list is looked at, so a new document opens its fields
    // whatever lockedStatuses holds.
    const bool open = status.isEmpty();
    if (!open && !lockedStatuses.contains(status))
        return std::nullopt;
    for (QWidget *field : fields)
        if (isDisabledWhenStored(field))
            Posting_SetOpen(field, open);
        else
            Posting_SetReadOnly(field, !open);
    Posting_KeepKeys(form);
    return open;
}
