/*
 * Makes a ledger of a given size, one row in five a lead, and keeps it in a database file or
 * PostgreSQL schema that later runs open again. ofSize() builds the object, whose constructor
 * opens the store and generates the data when the marker table is missing or does not match. The
 * random draws come from sequences with fixed seeds, so the same size gives the same kind of
 * ledger again. The marker is written after everything else, so a run that stopped halfway is
 * thrown away by the next one.
 */
#include "lead_bench_data.h"
#include "bench_store.h"
#include "fixed_sequence.h"
#include "raw_engine.h"
#include "vanteo/registry_schema.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "db/sql.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>

namespace {

constexpr int kLeadsPerMonth = 1000;
constexpr int kConsultants = 40;
constexpr int kLeadTypes = 8;
constexpr int kRequestTypes = 6;
constexpr int kStatuses = 8;

const QStringList kPlaces = {"KERALA", "GOA", "MUNNAR", "ALLEPPEY", "THEKKADY", "KOVALAM", "OOTY", "COORG",
                             "MYSORE", "HAMPI", "KASHMIR", "SHIMLA", "MANALI", "DARJEELING", "ANDAMAN"};
const QStringList kWords = {"PACKAGE", "HONEYMOON", "FAMILY", "GROUP", "HOUSEBOAT", "HILL STATION", "BEACH",
                            "WILDLIFE", "PILGRIMAGE", "WITH", "AND", "STAY", "NIGHTS", "DELUXE", "BUDGET",
                            "AIRPORT PICKUP", "SIGHTSEEING", "AYURVEDA", "TREK", "CRUISE"};

// Most descriptions fit on a line of the list; one in three wraps over
// several, one in ten is blank.
QString description(FixedSequence &random)
{
    // Of the 30 shapes, 0 to 2 give a blank, 3 to 19 a place and 2 to 5 words, and 20 to 29 a
    // place and 10 to 23 words.
    const int shape = random.next(30);
    if (shape < 3)
        return {};
    const int words = shape < 20 ? 2 + random.next(4) : 10 + random.next(14);
    QString text = kPlaces[random.next(int(kPlaces.size()))];
    for (int w = 0; w < words; ++w)
        text += ' ' + kWords[random.next(int(kWords.size()))];
    return text;
}

// A moment in working hours of the given day, from 08:00:00 to 18:59:59.
QString stamp(const QDate &day, FixedSequence &random)
{
    return dialect::toStored(QDateTime(day, QTime(8 + random.next(11), random.next(60), random.next(60))));
}

QDate leadDay(int lead, int leads)
{
    // Lead 0 is the oldest; the newest falls on the last day.
    const qint64 daysBack = qint64(leads - 1 - lead) * 30 / kLeadsPerMonth;
    // Leads are spread evenly at 1000 to 30 days. With 20,000 leads, lead 0 lies 19,999 * 30 /
    // 1000 = 599 days back and lead 19,999 on the last day itself; the division rounds down, so 33
    // or 34 neighbours share a day.
    return LeadBenchData::lastDay().addDays(-daysBack);
}

// Both kinds of row in addLedger() list their 27 values in exactly this order; a column added here
// needs a value at the same place in each.
const QStringList kColumns = {"DOC_CODE",      "DOC_NO",       "DOC_DATE",      "DOC_DESC",      "PARTY_CODE",
                              "CONSULTANT_CODE", "LEADTYPE_CODE", "LEADREQ_CODE", "LEADSTATUS_CODE", "NOOF_PAX",
                              "NOOF_CHILD",    "CHILD_AGES",   "START_DT",      "TOUR_DAYS",     "END_DT",
                              "TOURIST_NAME",  "TOURIST_MOBNO", "TOURIST_EMAIL", "FILENO",
                              "CONSUTLTANT_RESPONSETXT", "DB_AMT", "CR_AMT", "DOC_STATUS", "CREATED_BY",
                              "CREATED_ON",    "UPDATE_BY",    "UPDATE_ON"};

// Bumped whenever the generated data changes, so that older files are not used.
constexpr int kDataVersion = 1;

// Whether the engine already holds an index on the ledger whose columns begin so.
bool hasIndexOn(const QSqlDatabase &db, bool postgres, const QString &columns)
{
    QSqlQuery query(db);
    // SQLite keeps no SQL text for the indexes it makes itself for keys, so those are left out.
    query.exec(postgres ? "SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema() AND "
                          "lower(tablename) = 'm_tbl_transaction'"
                        : "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'M_TBL_TRANSACTION' "
                          "AND sql IS NOT NULL");
    while (query.next()) {
        // Case, quotes and spaces are taken away so that both engines' definitions compare alike.
        // The opening bracket ties the match to the first column, and no closing one is asked for:
        // an index on PARTY_CODE and more serves for PARTY_CODE, one with it in second place does
        // not.
        const QString definition = query.value(0).toString().toUpper().remove('"').remove(' ');
        if (definition.contains("(" + QString(columns).remove(' ')))
            return true;
    }
    return false;
}

} // namespace

const LeadBenchData &LeadBenchData::ofSize(int ledgerRows)
{
    // Kept for the whole process, so the returned reference stays valid and a size is opened once.
    static std::map<int, std::unique_ptr<LeadBenchData>> made;
    auto &data = made[ledgerRows];
    if (!data)
        data.reset(new LeadBenchData(ledgerRows));
    return *data;
}

QDate LeadBenchData::firstDayFor(int leads)
{
    // The first day of a range that ends on lastDay() and holds about the newest `leads` leads.
    // For 1000 leads that is 29 days before the last, 30 days with both ends counted, which
    // matches leadDay().
    return lastDay().addDays(-(qint64(leads) * 30 / kLeadsPerMonth) + 1);
}

LeadBenchData::LeadBenchData(int ledgerRows) : m_ledgerRows(ledgerRows), m_leads(ledgerRows / 5)
{
    open();
    if (!alreadyMade())
        make();
    // Comes last: open() decides m_postgres and the schema name, and the data must stand before a
    // second connection reads it.
    if (m_postgres && qEnvironmentVariable("VANTEO_BENCH_PG_DRIVER") == "QPSQL")
        readThroughLibpq();
}

void LeadBenchData::make()
{
    // Even when nothing was made before, this gives an empty store, so no step below has to deal
    // with rows already there.
    startAfresh();
    QElapsedTimer timer;
    timer.start();
    const Outcome made = ensureSchema(db(), buildSchema());
    if (!made)
        std::cerr << "schema: " << made.error.toStdString() << "\n";
    addMasters();
    addLedger();
    addMissingIndexes();
    // The mark alreadyMade() looks for. Written any earlier, it would pass off a half-filled
    // ledger as whole.
    sql::run(db(), "CREATE TABLE BENCH_MADE (ROWS_MADE INTEGER)");
    sql::run(db(), "INSERT INTO BENCH_MADE (ROWS_MADE) VALUES (?)", {m_ledgerRows});
    std::cerr << "made " << m_ledgerRows << " ledger rows (" << m_leads << " leads) in " << timer.elapsed() / 1000.0
              << " s\n";
}

void LeadBenchData::open()
{
    // The connection, schema and file names all carry the size, and the stored ones the data
    // version too, so several sizes can be kept side by side.
    m_connection = QString("bench_leads_%1").arg(m_ledgerRows);
    m_readConnection = m_connection;
    m_postgres = !qEnvironmentVariableIsEmpty("VANTEO_TEST_PG");
    if (m_postgres) {
        m_schema = QString("bench_v%1_%2").arg(kDataVersion).arg(m_ledgerRows);
        QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", m_connection);
        db.setDatabaseName(qEnvironmentVariable("VANTEO_TEST_PG"));
        if (!db.open())
            std::cerr << "PostgreSQL: " << db.lastError().text().toStdString() << "\n";
        // After an earlier run the schema exists and this fails; the result is not looked at, and
        // the next line turns to the schema either way.
        QSqlQuery(db).exec("CREATE SCHEMA " + m_schema);
        sql::run(db, "SET search_path TO " + m_schema);
    } else {
        m_file = BenchStore::folder() + QString("/leads_v%1_%2.db").arg(kDataVersion).arg(m_ledgerRows);
        ConnectionSettings settings;
        settings.sqliteFile = m_file;
        openConnection(settings, m_connection);
    }
}

// The lists are then read through Qt's own PostgreSQL driver, for comparison
// with ODBC; the data is made through ODBC, as the program's schema is.
void LeadBenchData::readThroughLibpq()
{
    const raw_engine::PostgresServer server = raw_engine::postgresServer();
    // A connection of its own, so that only the reads change driver while db() stays with the one
    // that made the data.
    m_readConnection = m_connection + "_libpq";
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", m_readConnection);
    db.setHostName(server.host);
    db.setPort(server.port.toInt());
    db.setDatabaseName(server.database);
    db.setUserName(server.user);
    if (!db.open())
        std::cerr << "QPSQL: " << db.lastError().text().toStdString() << "\n";
    // Not prepared: PostgreSQL prepares no SET.
    QSqlQuery(db).exec("SET search_path TO " + m_schema);
}

// What an interrupted run left goes: the data is made whole or not at all.
void LeadBenchData::startAfresh()
{
    if (m_postgres) {
        QSqlQuery(db()).exec("DROP SCHEMA " + m_schema + " CASCADE");
        sql::run(db(), "CREATE SCHEMA " + m_schema);
        // Set again, so that the tables made next go into the new schema.
        sql::run(db(), "SET search_path TO " + m_schema);
        return;
    }
    // The file is closed and the connection taken out of Qt's list before the file is deleted, and
    // open() can then add the same name again. The -wal and -shm files belong to the old database
    // and must not meet a new one.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    QFile::remove(m_file);
    QFile::remove(m_file + "-wal");
    QFile::remove(m_file + "-shm");
    open();
}

// Data left complete by an earlier run: its last step marks it.
bool LeadBenchData::alreadyMade()
{
    QSqlQuery query(db());
    // In a new or half-made store the table is missing and the query fails, which means the same
    // as no row: not made.
    if (!query.exec("SELECT ROWS_MADE FROM BENCH_MADE") || !query.next())
        return false;
    return query.value(0).toInt() == m_ledgerRows;
}

void LeadBenchData::addMasters()
{
    QSqlDatabase database = db();
    database.transaction();
    for (int t = 1; t <= 5; ++t)
        sql::run(database, "INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (?, ?)",
                 {t, QString("TYPE %1").arg(t)});
    FixedSequence random(17);
    // addLedger() works out the same number and draws party codes from 1 up to it, so the two must
    // change together; otherwise ledger rows name parties that do not exist.
    const int parties = qMax(50, m_ledgerRows / 200);
    for (int p = 1; p <= parties; ++p)
        sql::run(database,
                 "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, BUSINESS_RELTYPE, PARTYTYPE_CODE) VALUES (?, ?, ?, ?)",
                 {p, QString("%1 TRAVELS %2").arg(kPlaces[random.next(int(kPlaces.size()))]).arg(p),
                  p % 3 == 0 ? "B2C" : "B2B", 1 + p % 5});
    for (int c = 1; c <= kConsultants; ++c)
        sql::run(database, "INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, TC_ROLE) VALUES (?, ?, ?)",
                 {c, QString("CONSULTANT %1").arg(c, 2, 10, QChar('0')),
                  c == kAdminConsultant ? "ADMIN" : "OPERATOR"});
    for (int t = 1; t <= kLeadTypes; ++t)
        sql::run(database, "INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (?, ?)",
                 {t, QString("LEAD TYPE %1").arg(t)});
    for (int r = 1; r <= kRequestTypes; ++r)
        sql::run(database, "INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) VALUES (?, ?)",
                 {r, QString("REQUEST %1").arg(r)});
    // The colours stay within 0 to 255 for all eight statuses: status 8 gets red 150 + 80 = 230
    // and green 255 - 80 = 175. The last status is the locked one.
    for (int s = 1; s <= kStatuses; ++s)
        sql::run(database,
                 "INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, L_RED, L_GREEN, L_BLUE, "
                 "L_F_RED, L_F_GREEN, L_F_BLUE, LEAD_LOCK) VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?, ?)",
                 {s, QString("STATUS %1").arg(s), s, 150 + s * 10, 255 - s * 10, 200, s * 15,
                  s == kStatuses ? "Y" : "N"});
    database.commit();
}

void LeadBenchData::addLedger()
{
    QSqlDatabase database = db();
    // A ledger of 100,000 rows holds 20,000 leads, 5,000 bookings and 75,000 other documents.
    const int bookings = m_ledgerRows / 20;
    const int others = m_ledgerRows - m_leads - bookings;
    const int parties = qMax(50, m_ledgerRows / 200);
    const QStringList otherCodes = {"FRDB01", "FRCR01", "ADHT01", "PYMT01", "RCPT01"};
    FixedSequence random(29);
    database.transaction();
    BatchInsert writer(database, "M_TBL_TRANSACTION", kColumns);
    for (int lead = 0; lead < m_leads; ++lead) {
        const QDate day = leadDay(lead, m_leads);
        // Tours start 10 to 99 days after the lead. With 4 nights the tour has 5 days and ends 4
        // days after its start.
        const QDate start = day.addDays(10 + random.next(90));
        const int nights = 1 + random.next(9);
        const bool updated = random.next(3) > 0;
        const QVariant none;
        // The values are drawn from one sequence, so a draw added or removed here changes those
        // after it, and kDataVersion must then go up.
        writer.add({"BLFC01", lead + 1, dialect::toStored(day), description(random), 1 + random.next(parties),
                    1 + random.next(kConsultants), 1 + random.next(kLeadTypes), 1 + random.next(kRequestTypes),
                    1 + random.next(kStatuses), 1 + random.next(6), random.next(3), random.next(3) ? "" : "5, 8",
                    dialect::toStored(start), QString::number(nights + 1), dialect::toStored(start.addDays(nights)),
                    QString("TOURIST %1").arg(lead + 1), QString("98%1").arg(10000000 + lead),
                    QString("tourist%1@mail.in").arg(lead + 1),
                    random.next(2) ? QString("F%1").arg(lead + 1) : QString(),
                    random.next(3) ? QString("CALLED, SENT OPTIONS %1").arg(random.next(100)) : QString(), 0, 0,
                    none, "ANITA", stamp(day, random), updated ? QVariant("RAVI") : none,
                    updated ? QVariant(stamp(day.addDays(random.next(5)), random)) : none});
    }
    // The other documents cover the same span as the leads: 20,000 leads make 20 months, so they
    // fall 0 to 599 days back. Small ledgers still get 30 days.
    const int firstMonthsBack = m_leads / kLeadsPerMonth;
    for (int row = 0; row < bookings + others; ++row) {
        const bool booking = row < bookings;
        const QDate day = LeadBenchData::lastDay().addDays(-random.next(qMax(30, firstMonthsBack * 30)));
        const int amount = 1000 + random.next(90000);
        const QString code = booking ? "CBPT01" : otherCodes[row % otherCodes.size()];
        const QVariant none;
        // The amount goes to the debit column for codes ending in DB01 and to the credit column
        // for the others, bookings among them.
        writer.add({code, row + 1, dialect::toStored(day), QString("%1 DOCUMENT").arg(code),
                    1 + random.next(parties), none, none, none, none, none, none, none, none, none, none, none,
                    none, none, none, none, code.endsWith("DB01") ? amount : 0, code.endsWith("DB01") ? 0 : amount,
                    "APPRV", "ANITA", stamp(day, random), none, none});
    }
    // finish() writes the rows still waiting, so it has to come before the commit. On failure the
    // process ends before the mark is made, and the next run starts afresh.
    if (!writer.finish() || !database.commit()) {
        std::cerr << "the generated ledger could not be stored: " << database.lastError().text().toStdString()
                  << "\n";
        std::exit(1);
    }
}

// The date range and the party need their indexes, which the schema of this
// branch does not yet make; the benchmark adds what is missing and says so.
void LeadBenchData::addMissingIndexes()
{
    const QList<std::pair<QString, QString>> wanted = {{"IX_BENCH_TRAN_DOCDATE", "DOC_CODE,DOC_DATE,DOC_NO"},
                                                       {"IX_BENCH_TRAN_PARTY", "PARTY_CODE"}};
    for (const auto &[name, columns] : wanted) {
        // An index the schema already has under another name is enough, since the columns are
        // compared and not the names.
        if (hasIndexOn(db(), m_postgres, columns))
            continue;
        sql::run(db(), "CREATE INDEX " + name + " ON M_TBL_TRANSACTION (" + columns + ")");
        std::cerr << "added the missing index " << name.toStdString() << " (" << columns.toStdString() << ")\n";
    }
    // Not prepared: PostgreSQL prepares no ANALYZE.
    if (m_postgres)
        QSqlQuery(db()).exec("ANALYZE M_TBL_TRANSACTION");
}
