#pragma once

// While the window's thread waits on the database server (db/server_call.h)
// the windows keep painting, and what the user does waits with them
// (app/input_held_in_wait.h): it acts once the action is over, in the order
// given, never under the form's running code. An action that has waited
// half a second shows a small window over the others: what is read or
// saved, the seconds gone, the rows read so far where the reader counts
// them, and a Cancel, which asks the server to stop the statement. The
// window stays over the action's further waits and between them, until the
// action is over or asks the user something. It is modal: no other action
// is taken until then.
void installServerWaitWindow();

// The name of the wait's window and of its Cancel, for the tests that press it.
inline constexpr const char *kServerWaitWindowName = "ServerWaitWindow";
inline constexpr const char *kServerWaitCancelName = "ServerWaitCancel";
