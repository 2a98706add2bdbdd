#pragma once
#include <QLibrary>

// Points `function` at the symbol `name` of an opened library; false when the
// library lacks it. For the system libraries the program opens on first use
// rather than at its start (a start that loads them all is slow).
template <typename Function>
bool bindFunction(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}
