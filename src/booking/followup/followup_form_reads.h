#pragma once
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "db/read_result.h"
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Keeps the record a form read to show. A failed read is shown to the user; it
// and "not found" answer false and leave `shown` as it was, so the form keeps
// acting only on a record it really read. `failed`, when given, tells the two
// apart: a save that looks up again stops at a failure rather than refusing a
// code the server never answered for.
template <typename Record>
bool keepShown(AppContext &context, QWidget *form, std::optional<Record> &shown, const ReadResult<Record> &result,
               bool *failed = nullptr)
{
    if (failed)
        *failed = result.isFailed();
    if (result.isFailed()) {
        context.messages->info(form, result.error());
        return false;
    }
    if (!result.isFound())
        return false;
    shown = result.value();
    return true;
}

// Reads the record a form is about to show under the hourglass, and keeps it.
template <typename Record, typename Read>
bool readShown(AppContext &context, QWidget *form, std::optional<Record> &shown, Read read, bool *failed = nullptr)
{
    return keepShown(context, form, shown, whileBusy(read), failed);
}

// As readShown, for a form that clears what it shows before it shows the
// record read: `clear` runs only once the read has answered, so that a read the
// user cancelled leaves the form as it was.
template <typename Record, typename Read>
bool readShownInPlace(AppContext &context, QWidget *form, std::optional<Record> &shown, const std::function<void()> &clear,
                      Read read)
{
    const ReadResult<Record> result = whileBusy(read);
    if (result.outcome().cancelled())
        return false;
    clear();
    return keepShown(context, form, shown, result);
}

// Refills a list box with the names read, without signalling each change, and
// selects the first. A failed read is shown and leaves the box empty. Answers
// whether the read worked; the caller then shows the chosen name's code.
bool fillNameBox(AppContext &context, QWidget *form, QComboBox *box, const ReadResult<QStringList> &names);

// Looks up the party whose code a box holds; on a find shows its name on
// `name` and answers true, and clears `name` when there is none. A failed
// read is shown (and set in `failed`, when given) and leaves `name` as it was.
bool showPartyName(AppContext &context, QWidget *form, QLineEdit *box, QLabel *name, bool *failed = nullptr);

// Shows the code of the name chosen in `box` on `label` and answers it; 0 when
// none is chosen (nothing is read then), none is found or the read failed (the
// failure is shown).
qint64 showNameCode(AppContext &context, QWidget *form, QLabel *label, const QComboBox *box,
                    const std::function<ReadResult<qint64>(const QString &name)> &read);
