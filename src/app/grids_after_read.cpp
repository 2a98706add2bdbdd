/*
 * Runs a form's layout step only after a successful read, and shows the error otherwise.
 */
#include "app/grids_after_read.h"
#include "app/message_service.h"

bool gridsTakeRead(const Outcome &read, MessageService &messages, QWidget *form, const std::function<void()> &layOut)
{
    if (!read) {
        messages.info(form, read.error);
        return false;
    }
    // Calling an empty std::function would throw, so a form may pass none.
    if (layOut)
        layOut();
    return true;
}
