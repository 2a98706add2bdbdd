#pragma once
#include <functional>

// How a benchmark's step reaches the database. The program's path: begun
// from the window's event loop, as a click is, with the program's wait
// window installed, so that on a server each call that may wait is handed
// to the database layer's thread while the window turns its events (on the
// embedded database every call runs in line all the same). In line: called
// straight, every call on this thread, as a program without the waiter.
// Either way the step begins on an idle window: what the window left for
// later (the paints and timers of the step before) is done first.
enum class ReadPath { Program, InLine };

// Runs `step` along `path`; what it answers. Time the step inside `step`:
// the events the loop turns before and after it are not the step's.
int alongPath(ReadPath path, const std::function<int()> &step);
