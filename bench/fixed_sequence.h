#pragma once
#include <QtGlobal>

// A fixed sequence of numbers, so that every run of a benchmark makes the
// same data.
class FixedSequence {
public:
    explicit FixedSequence(quint32 seed) : m_state(seed) {}
    // The next number from 0 up to `bound`, not included.
    int next(int bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return int((m_state >> 8) % quint32(bound));
    }

private:
    quint32 m_state;
};
