#pragma once
#include <QString>
#include <optional>

// A code or count typed as text: a whole number, or nothing when the text is
// empty, a lone "-" or holds anything else.
std::optional<qint64> wholeNumber(const QString &text);
