#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// Rebuilds the per-day rows (QGBL03) of every quotation from its hotel and
// vehicle lines (QGBL02): a hotel line gets one row per night, a vehicle line
// one row per day of use. The whole run is one transaction, so a failure
// leaves the old per-day rows as they were.

// What the progress text shows of the line being spread over days.
struct TourDayLine {
    QString docCode;
    QString docNo;
    QString accountDesc;
    QDate tourDate;
    QDate checkOutDate;  // null when the line has none
};

// The last day offset of a line's rows (its rows are offsets 0..last), or -1
// when it makes none: hotel nights from check-in to the night before
// check-out; vehicle days from the first to the last, both included (one day
// when the last is missing); a hotel line without check-out makes none.
int lastDayOffset(const TourDayLine &line);

// The eight-line progress text of a line at a day offset.
QString regenerationProgressText(int lineCount, int position, const TourDayLine &line,
                                 int dayOffset);

enum class RegenerationEnd { Done, NoLines, Failed };

struct RegenerationResult {
    RegenerationEnd end = RegenerationEnd::Done;
    QString error;     // the database's (or the line's) own description on Failed
    bool cancelled = false;  // Failed because the user cancelled the wait for the server
    int linesRead = 0;
    int rowsMade = 0;
};

// Receives each progress text; `repaint` asks the form to let the window
// repaint before the run goes on.
using RegenerationProgress = std::function<void(const QString &text, bool repaint)>;

// The run of one form: between runs it keeps only the day offset that the
// progress text of a line's first step shows.
class TourDaysRegeneration {
public:
    static const QString kClearingText;
    static const QString kFetchingText;
    static const QString kBeginText;

    // Deletes every QGBL03 row and rebuilds them, in one transaction. With no
    // hotel or vehicle line anywhere the deletion stands and NoLines returns.
    RegenerationResult run(QSqlDatabase db, const RegenerationProgress &progress = {});

private:
    int m_dayOffset = 0;
};
