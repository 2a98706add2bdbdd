/*
 * Opens the money form in two ways. The receipt is a single window that is found again through a
 * shared pointer and, when the booking form stands in an MDI area, becomes a sub-window there. The
 * payment and the refund are built anew each time as modal dialogs owned by the booking form.
 */
#include "postings/receipts/booking_money_open.h"
#include "app/caption_buddies.h"
#include "app/key_filters.h"
#include "app/modal_dialog.h"
#include "app/window_fit.h"
#include "app/window_return.h"
#include "booking/booking_host.h"
#include "postings/receipts/booking_money_form.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Returned by reference so that openMoneyReceipt can store the new form in it. The QPointer turns
// null once the form is destroyed, and the next opening then builds another.
QPointer<frm_BookingMoney> &openReceipt()
{
    static QPointer<frm_BookingMoney> receipt;
    return receipt;
}

// Climbs the parents to the nearest sub-window; null means that the widget stands in none.
QMdiArea *areaOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return sub->mdiArea();
    return nullptr;
}

void bringToFront(QWidget *form)
{
    for (QWidget *w = form; w; w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w)) {
            if (QMdiArea *area = sub->mdiArea())
                area->setActiveSubWindow(sub);
            return;
        }
    form->raise();
    form->activateWindow();
}

} // namespace

QWidget *openMoneyReceipt(AppContext &context, BookingHost &host)
{
    if (frm_BookingMoney *open = openReceipt().data()) {
        open->nameHost(host);
        bringToFront(open);
        return open;
    }
    // Created without a parent: addSubWindow gives it one, and outside an area it stays a
    // top-level window.
    auto *form = new frm_BookingMoney(context, MoneyDocument::Receipt, host);
    attachCaptionBuddies(form);
    form->setAttribute(Qt::WA_DeleteOnClose);
    openReceipt() = form;
    returnToOpenerOnClose(form, host.hostWidget());
    if (QMdiArea *area = areaOf(host.hostWidget())) {
        keepToolbarsWhole(form);
        QMdiSubWindow *sub = area->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        closeWindowWithForm(sub, form);
        sub->show();
        fitChildWindow(sub);
    } else {
        form->show();
        Centre_Form(form, host.hostWidget()->window());
    }
    return form;
}

namespace {

QWidget *openModal(AppContext &context, BookingHost &host, MoneyDocument document)
{
    auto *form = new frm_BookingMoney(context, document, host, host.hostWidget());
    attachCaptionBuddies(form);
    // The dialog flag makes the form a window of its own although it has a parent.
    form->setWindowFlag(Qt::Dialog, true);
    Centre_Form(form, host.hostWidget()->window());
    showModalDialog(form);
    return form;
}

} // namespace

QWidget *openPaymentToParty(AppContext &context, BookingHost &host)
{
    return openModal(context, host, MoneyDocument::Payment);
}

QWidget *openRefundFromParty(AppContext &context, BookingHost &host)
{
    return openModal(context, host, MoneyDocument::Refund);
}
