#include "postings/booking_documents/doc_form_parts.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QLineEdit>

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
    const bool open = status.isEmpty();
    if (!open && !lockedStatuses.contains(status))
        return std::nullopt;
    for (QWidget *field : fields)
        Posting_SetOpen(field, open);
    Posting_KeepKeys(form);
    return open;
}
