#pragma once
#include <QSqlDatabase>
#include <QString>

struct sqlite3;

// Makes the embedded engine fail one read part-way, as a dropped server
// connection does: once `rows` rows of a statement whose text holds `marker`
// (at least 1) have come, the engine interrupts that statement, so its next
// fetch fails. Only the first such statement is broken; the hook goes with
// the object. On other engines it does nothing (see works()).
class BrokenFetch {
public:
    BrokenFetch(const QSqlDatabase &db, const QString &marker, int rows);
    ~BrokenFetch();
    BrokenFetch(const BrokenFetch &) = delete;
    BrokenFetch &operator=(const BrokenFetch &) = delete;

    // Whether the engine lets the test break a read (the embedded one only).
    bool works() const { return m_handle != nullptr; }
    // Whether a read was broken.
    bool broke() const { return m_broke; }

private:
    static int onTrace(unsigned type, void *self, void *statement, void *);
    void seen(unsigned type, void *statement);

    sqlite3 *m_handle = nullptr;
    QByteArray m_marker;
    int m_rows = 0;
    void *m_watched = nullptr;  // the statement being counted
    int m_seen = 0;             // its rows so far
    bool m_broke = false;
};
