/*
 * Carries the results of reads into the widgets of a form: a name list into a box, a party's name
 * or a name's code onto a label. The reads of a party and of a code run under the busy cursor,
 * while fillNameBox is given a result already read. Failures are reported through the context's
 * messages.
 */
#include "booking/followup/followup_form_reads.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/followup_reads.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

bool fillNameBox(AppContext &context, QWidget *form, QComboBox *box, const ReadResult<QStringList> &names)
{
    {
        // Lives for this block only, so the box signals again before a message is shown.
        const QSignalBlocker quiet(box);
        box->clear();
        if (!names.isFailed()) {
            box->addItems(names.value());
            box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        }
    }
    if (names.isFailed()) {
        context.messages->info(form, names.error());
        return false;
    }
    return true;
}

bool showPartyName(AppContext &context, QWidget *form, QLineEdit *box, QLabel *name, bool *failed)
{
    const QString typed = box->text();
    std::optional<QString> found;
    bool readFailed = false;
    const bool read = readShown(context, form, found, [&] { return readPartyName(context.db, typed); }, &readFailed);
    if (failed)
        *failed = readFailed;
    // A read that failed says nothing of the party: the name shown stays.
    if (readFailed)
        return false;
    name->clear();
    if (!read)
        return false;
    setValue(name, *found);
    return true;
}

qint64 showNameCode(AppContext &context, QWidget *form, QLabel *label, const QComboBox *box,
                    const std::function<ReadResult<qint64>(const QString &name)> &read)
{
    // Set before anything is read, so the early returns below leave "0" on the label, in step with
    // the 0 they answer.
    setValue(label, "0");
    if (box->currentIndex() < 0)
        return 0;
    const ReadResult<qint64> code = whileBusy([&] { return read(box->currentText()); });
    if (code.isFailed()) {
        context.messages->info(form, code.error());
        return 0;
    }
    const qint64 found = code.isFound() ? code.value() : 0;
    setValue(label, QString::number(found));
    return found;
}
