#include "app/off_button.h"
#include <QAbstractButton>
#include <QVariant>

namespace {

// Where a button keeps the tooltip it had before a reason was added to it.
constexpr const char *kCaptionProperty = "offReasonCaption";

} // namespace

QString offTooltip(const QString &caption, const QString &whyOff)
{
    if (whyOff.isEmpty())
        return caption;
    if (caption.isEmpty())
        return whyOff;
    return caption + '\n' + whyOff;
}

void setButtonEnabled(QAbstractButton *button, bool enabled, const QString &whyOff)
{
    if (!button)
        return;
    QVariant kept = button->property(kCaptionProperty);
    if (!kept.isValid()) {
        kept = button->toolTip();
        button->setProperty(kCaptionProperty, kept);
    }
    button->setEnabled(enabled);
    button->setToolTip(enabled ? kept.toString() : offTooltip(kept.toString(), whyOff));
}
