#include "app/message_service.h"
#include "db/failure.h"
#include "support/scripted_messages.h"
#include <gtest/gtest.h>

namespace {

const QString kLost = QString(sql::kServerLostText) + "\r\nserver closed the connection unexpectedly";
const QString kLostAfterWords = "BOOKING NOT SHOWN :\r\n" + QString(sql::kServerLostText);

} // namespace

// Inside one action a lost server is told by its first read alone, with the
// form's own words before it or not; any other message, and every question,
// is still shown; the next action tells a lost server again.
TEST(LossToldOnce, OneActionTellsALostServerOnce)
{
    ScriptedMessages messages;
    {
        const LossToldOnce action(&messages);
        messages.info(nullptr, kLost);
        messages.info(nullptr, kLostAfterWords);
        messages.critical(nullptr, kLost);
        messages.info(nullptr, sql::kBusyText);
        messages.answers = {MsgAnswer::Yes};
        EXPECT_TRUE(messages.confirm(nullptr, "SAVE AGAIN ? " + kLost));
        {
            const LossToldOnce inner(&messages);
            messages.info(nullptr, kLost);
        }
        messages.info(nullptr, kLost);
    }
    EXPECT_EQ(messages.texts(), (QStringList{kLost, sql::kBusyText, "SAVE AGAIN ? " + kLost}));

    messages.shown.clear();
    {
        const LossToldOnce next(&messages);
        messages.info(nullptr, kLost);
        messages.info(nullptr, kLost);
    }
    messages.info(nullptr, kLost);
    messages.info(nullptr, kLost);
    EXPECT_EQ(messages.texts(), (QStringList{kLost, kLost, kLost}));
}
