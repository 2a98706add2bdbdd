/*
 * Turns the entry chosen in a list into the code or description its label shows. The label is
 * reset before the read, so the value of the previous entry does not stay beside a new one when
 * nothing is found. The result goes both into the label and back to the caller. A failed read is
 * told on the form and then counts as nothing found, except in the bank list, which keeps the two
 * apart.
 */
#include "postings/voucher_parts/posting_lookups.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "postings/voucher_parts/posting_text.h"
#include <QComboBox>
#include <QLabel>
#include <functional>

namespace {

qint64 showCode(AppContext &context, QWidget *form, const QComboBox *list, QLabel *label,
                const std::function<ReadResult<qint64>()> &read)
{
    label->setText(Posting_Shown(0));
    if (list->currentIndex() < 0)
        return 0;
    ReadResult<qint64> found = ReadResult<qint64>::notFound();
    {
        // The block ends the busy pointer before a failure message comes up.
        BusyCursor busy;
        found = read();
    }
    if (found.isFailed())
        context.messages->info(form, found.error());
    const qint64 code = found.isFound() ? found.value() : 0;
    label->setText(Posting_Shown(code));
    return code;
}

} // namespace

qint64 Posting_ShowBankId(AppContext &context, QWidget *form, const QComboBox *list, QLabel *label)
{
    const QString name = list->currentText();
    // The name is captured by reference, which holds because showCode runs the read before it
    // returns.
    return showCode(context, form, list, label, [&] { return Posting_BankId(context.db, name); });
}

qint64 Posting_ShowModeId(AppContext &context, QWidget *form, const QComboBox *list, QLabel *label)
{
    const QString name = list->currentText();
    return showCode(context, form, list, label, [&] { return Posting_PayModeId(context.db, name); });
}

QString Posting_ShowAccountDesc(AppContext &context, QWidget *form, const QString &docCode, const QComboBox *list,
                                QLabel *label)
{
    label->clear();
    if (list->currentIndex() < 0)
        return QString();
    ReadResult<QString> found = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        found = Posting_AccountDescription(context.db, docCode, list->currentText());
    }
    if (found.isFailed())
        context.messages->info(form, found.error());
    if (!found.isFound())
        return QString();
    // The label gets the leading blank; the caller gets the description without it.
    label->setText(Posting_Shown(found.value()));
    return found.value();
}

QStringList Posting_ListEntries(AppContext &context, QWidget *form, const ReadResult<QStringList> &read)
{
    if (read.isFailed())
        context.messages->info(form, read.error());
    return read.isFound() ? read.value() : QStringList();
}

std::optional<QList<PostingBank>> Posting_ListBanks(AppContext &context, QWidget *form)
{
    ReadResult<QList<PostingBank>> banks = ReadResult<QList<PostingBank>>::notFound();
    {
        BusyCursor busy;
        banks = Posting_Banks(context.db);
    }
    if (banks.isFailed()) {
        context.messages->info(form, banks.error());
        // No value means the read failed; an empty list means it found no banks. Callers can tell
        // the two apart.
        return std::nullopt;
    }
    return banks.isFound() ? banks.value() : QList<PostingBank>();
}
