// The message service's one door, and the scope in which it tells a lost
// server once: apart from the boxes, as logic code takes the service too.
#include "app/message_service.h"
#include "db/failure.h"

MsgAnswer MessageService::show(QWidget *parent, MsgIcon icon, const QString &title, const QString &text,
                               MsgButtons buttons)
{
    // The user who pressed Cancel is told nothing more of it.
    if (buttons == MsgButtons::Ok && text.contains(QLatin1String(sql::kCancelledText)))
        return MsgAnswer::Ok;
    const bool lost = buttons == MsgButtons::Ok && text.contains(QLatin1String(sql::kServerLostText));
    if (lost && m_lossScopes > 0) {
        if (m_lossTold)
            return MsgAnswer::Ok;
        m_lossTold = true;
    }
    return present(parent, icon, title, text, buttons);
}

LossToldOnce::LossToldOnce(MessageService *messages) : m_messages(messages)
{
    if (m_messages)
        ++m_messages->m_lossScopes;
}

LossToldOnce::~LossToldOnce()
{
    if (m_messages && --m_messages->m_lossScopes == 0)
        m_messages->m_lossTold = false;
}
