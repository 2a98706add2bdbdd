/*
 * Tells the user where the entries of an empty pick list are made. sayWhereFilled leaves the text
 * on the list as a dynamic property, and withWhereFilled reads it back when a save is refused, so
 * the refusing code needs only the list.
 */
#include "app/empty_list.h"
#include "app/menu_catalogue.h"
#include <QComboBox>
#include <QVariant>

namespace {

// Where a list keeps what it was told, and the tooltip it had before.
constexpr const char *kWhereProperty = "whereFilled";
constexpr const char *kOwnTooltipProperty = "whereFilledOwnTooltip";

} // namespace

void sayWhereFilled(QComboBox *list, const WhereFilled &where)
{
    if (!list)
        return;
    // The property is invalid until the first call, which saves the list's own tooltip. Later
    // calls must not save again, or the "none yet" text would be taken for it.
    QVariant own = list->property(kOwnTooltipProperty);
    if (!own.isValid()) {
        own = list->toolTip();
        list->setProperty(kOwnTooltipProperty, own);
    }
    list->setProperty(kWhereProperty, where.full);
    const bool empty = list->count() == 0 && !where.full.isEmpty();
    list->setPlaceholderText(empty ? where.brief : QString());
    list->setToolTip(empty ? where.full : own.toString());
}

QString withWhereFilled(const QString &message, const QComboBox *list)
{
    if (!list || list->count() > 0)
        return message;
    const QString where = list->property(kWhereProperty).toString();
    return where.isEmpty() ? message : message + "\n\n" + where;
}

WhereFilled masterWhere(const QString &menuEntry, const QString &entries)
{
    // Section -1 is the last step of the menu path: "A > B > C" gives "C".
    return {"None yet: see " + menuPath(menuEntry).section(" > ", -1),
            "No " + entries + " yet: an administrator adds them in " + menuPath(menuEntry) + "."};
}

WhereFilled accountHeadsWhere(const QString &docCode)
{
    return masterWhere("mnu_DocCode_Acc_Comb", "account heads of " + docCode.trimmed());
}
