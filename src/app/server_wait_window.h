#pragma once

// While the window's thread waits on the database server (db/server_call.h)
// the windows keep painting, and what the user does waits with them: the
// keys and clicks given to the windows, and a form asked to close, act once
// the action is over, never under the form's running code. A wait
// that lasts half a second shows a small window over the others: what is
// read or saved, the seconds gone, the rows read so far where the reader
// counts them, and a Cancel, which asks the server to stop the statement.
// The window is modal: no other action is taken until the wait is over.
void installServerWaitWindow();

// The name of the wait's window and of its Cancel, for the tests that press it.
inline constexpr const char *kServerWaitWindowName = "ServerWaitWindow";
inline constexpr const char *kServerWaitCancelName = "ServerWaitCancel";
