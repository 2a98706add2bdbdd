/*
 * Fills a benchmark database with invented travel-office documents, the same for a given size on
 * each making. LedgerData turns a row count into whole days, then either upgrades a kept store or
 * makes a new one: schema, master tables, ledger, statistics and last the mark that it is
 * complete. DayWriter writes the ledger day by day, drawing its values from one seeded sequence
 * and its numbers from one counter per code, so the order of its calls is part of the data. A
 * second, separate store holds a single month with thousands of parties.
 */
#include "ledger_data.h"
#include "fixed_sequence.h"
#include "vanteo/registry_schema.h"
#include "db/dialect.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "db/kept_totals.h"
#include "db/transaction.h"
#include "app/money.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QVariantList>
#include <cstdlib>
#include <iostream>
#include <map>

namespace {

// Bumped whenever the generated data changes, so that older data is not used.
constexpr int kDataVersion = 2;

// These counts bound both the master rows that addMasters inserts and the codes that DayWriter
// draws, so a change here moves both together. They are not all counted alike: kBanks,
// kConsultants and the rest count added rows, while kPayModes includes the schema's own mode, so
// only modes 2 to 4 are added.
constexpr int kBanks = 8;        // 2 .. 9; 0 and 1 are the schema's own
constexpr int kPayModes = 4;     // 1 is the schema's own
constexpr int kConsultants = 10; // 0 is the schema's own "not assigned"
constexpr int kRoomTypes = 4;
constexpr int kMealPlans = 4;
constexpr int kVehicleBrands = 5;
constexpr int kAccountHeads = 4;

// The order here is the order of LedgerRow's values and of the insert in addLedger. LedgerRow
// finds a column by its name, so a column added here stays NULL in rows that do not set it.
const QStringList kColumns = {
    "DOC_CODE",     "DOC_NO",        "DOC_SLNO",      "DOC_DATE",     "DOC_DESC",     "PARTY_CODE",
    "IN_DOCCODE",   "IN_DOCNO",      "DB_AMT",        "CR_AMT",       "GRAND_TOTAL",  "DOC_STATUS",
    "START_DT",     "END_DT",        "TO_BANKID",     "BANK_ID",      "PAY_MODEID",   "INSTR_NO",
    "INSTR_DATE",   "REMARKS",       "TO_ACC",        "CONSLT_OPS",   "CBPTSTATUS_CODE", "GST_INVNO",
    "TOTAL_AMOUNT", "TAXIBLE_AMT",   "CGST_AMT",      "SGST_AMT",     "TAX_AMT",      "HOTEL_NAME",
    "HOTEL_PLACE",  "ROOMTYPE_CODE", "MEALPLAN_CODE", "NOOF_ROOM",    "ROOM_RATE",    "DAYS_ROOM",
    "VEH_BRANDID",  "VEH_NOS",       "VEH_RATE",      "BILL_NO",      "OTHRCHRG_QTY", "OTHRCHRG_RATE",
    "LEAD_NO",      "QUOTATION_NO",  "FILENO",        "TOURIST_NAME", "CREATED_BY",   "CREATED_ON",
    "CNCL_BY",      "CNCL_ON"};

// DayWriter::quote fills these by position, without names, so its two value lists must change
// together with this one.
const QStringList kQuotationColumns = {"DOC_CODE",       "DOC_NO",        "DOC_DATE",    "LEAD_NO",
                                       "ITINERARY_NO",   "CBPT_NO",       "JOURNEY_STRTDT", "JOURNEY_ENDDT",
                                       "NOOF_ADULT",     "NOOF_CHILDREN", "ACC_CODE",    "ACCOUNT_DESC",
                                       "TOUR_DATE",      "CONS_TOURDT",   "TOTAL_AMOUNT", "DOC_STATUS"};
// Itineraries 1 to 50 are made in addMasters, and each quotation header draws one of them.
constexpr int kItineraries = 50;

const QStringList kPlaces = {"MUNNAR", "ALLEPPEY", "THEKKADY", "KOVALAM", "OOTY", "COORG", "GOA", "SHIMLA"};

// The codes that carry an account head (TO_ACC), and their heads.
const QStringList kCodesWithHeads = {"APCM01", "FRDM01", "ANCP03", "BDAP01", "BCAP01"};


// An amount counted in paise as the program binds one: its exact decimal text.
QVariant rupees(qint64 paise) { return LedgerData::amountValue(paise); }

// One ledger row: every column blank until set.
class LedgerRow {
public:
    // Starts with a null value for each column, then sets those that every document shares. Both
    // amounts start at 0 rather than NULL, so a row that sets only one side still has a number on
    // the other.
    LedgerRow(const QString &code, qint64 number, const QDate &day) : m_values(kColumns.size())
    {
        set("DOC_CODE", code).set("DOC_NO", number).set("DOC_SLNO", 0).set("DOC_DATE", dialect::toStored(day));
        set("DOC_DESC", code + " DOCUMENT").set("DB_AMT", 0).set("CR_AMT", 0);
    }
    LedgerRow &set(const QString &column, const QVariant &value)
    {
        // The name-to-position table is built once, on the first call, and shared by all rows, so
        // that the many set calls need not search the list of names.
        static const QHash<QString, int> places = [] {
            QHash<QString, int> at;
            for (int i = 0; i < kColumns.size(); ++i)
                at.insert(kColumns.at(i), i);
            return at;
        }();
        // A name outside kColumns would get position 0 from value(), which is DOC_CODE's place, so
        // a debug build stops here instead.
        Q_ASSERT(places.contains(column));
        m_values[places.value(column)] = value;
        return *this;
    }
    const QVariantList &values() const { return m_values; }

private:
    QVariantList m_values;
};

// Writes the documents of each day, oldest first, numbering each code from 1.
class DayWriter {
public:
    DayWriter(BatchInsert &rows, BatchInsert &quotations) : m_rows(rows), m_quotations(quotations) {}

    // The bookings come first because otherChargeNote and refund pick one of the day's bookings by
    // counting back from the newest number. The calls add up to LedgerData::kRowsPerDay: 8
    // bookings of 10 ledger rows are 80, two notes 2, the refund 2, two vouchers 4, two single
    // notes 2, two postings 2 and the transfer 2, in all 94. A document added or dropped here must
    // change that constant, since the number of days and rows() are reckoned from it.
    void write(const QDate &day)
    {
        m_day = day;
        for (int b = 0; b < LedgerData::kBookingsPerDay; ++b)
            booking();
        for (int n = 0; n < 2; ++n)
            otherChargeNote();
        refund();
        voucher("APCM01", "APCM02");
        voucher("FRDM01", "FRDM02");
        single("ANCP08", customer());
        single("ANDP08", customer());
        bankPosting("BDAP01");
        bankPosting("BCAP01");
        bankTransfer();
    }

private:
    qint64 customer() { return 1 + m_random.next(LedgerData::kCustomers); }
    qint64 hotel() { return LedgerData::kHotelBase + 1 + m_random.next(LedgerData::kHotels); }
    qint64 vehicleOperator() { return LedgerData::kVehicleBase + 1 + m_random.next(LedgerData::kVehicleOperators); }
    qint64 otherSupplier() { return LedgerData::kOtherSupplierBase + 1 + m_random.next(LedgerData::kOtherSuppliers); }
    // An amount of `from` up to `from + span` rupees, with paise, counted in paise.
    qint64 amount(int from, int span) { return qint64(from + m_random.next(span)) * 100 + m_random.next(100); }
    // A code not seen before starts from the hash's default 0, so its first number is 1. The
    // second row of a pair reuses the first one's number and does not come here.
    qint64 numberOf(const QString &code) { return ++m_numbers[code]; }

    // A document's first row: its status, its stamps, and its party.
    LedgerRow row(const QString &code, qint64 number, const QVariant &party)
    {
        LedgerRow row(code, number, m_day);
        // One chance in twenty, drawn for each document by itself, so a cancelled booking can have
        // an approved receipt or invoice. Rows copied from this one share its status and stamps.
        const bool cancelled = m_random.next(20) == 0;
        // Hours run from 9 to 17, so the cancellation an hour later still falls on the same day,
        // at 18:59 at the latest.
        const QDateTime stamp(m_day, QTime(9 + m_random.next(9), m_random.next(60)));
        row.set("PARTY_CODE", party).set("DOC_STATUS", cancelled ? "CNCL" : "APPRV");
        row.set("CREATED_BY", "ANITA").set("CREATED_ON", dialect::toStored(stamp));
        if (cancelled)
            row.set("CNCL_BY", "RAVI").set("CNCL_ON", dialect::toStored(stamp.addSecs(3600)));
        return row;
    }

    // The bank, mode and instrument of money that moves.
    void paidThrough(LedgerRow &row, qint64 money)
    {
        // TO_BANKID falls on the added banks 2 to 9, while BANK_ID can also be 1, which the schema
        // brings itself. No draw gives bank 0.
        row.set("TO_BANKID", 2 + m_random.next(kBanks)).set("BANK_ID", 1 + m_random.next(kBanks + 1));
        row.set("PAY_MODEID", 1 + m_random.next(kPayModes)).set("INSTR_NO", QString::number(100000 + m_random.next(900000)));
        row.set("INSTR_DATE", dialect::toStored(m_day)).set("REMARKS", "PAID AGAINST BILL");
        row.set("GRAND_TOTAL", rupees(money));
    }

    void forBooking(LedgerRow &row, qint64 booking) { row.set("IN_DOCCODE", "CBPT01").set("IN_DOCNO", booking); }

    // Two rows under one number, the first debited and the second credited.
    void pair(LedgerRow first, const QString &secondCode, qint64 money)
    {
        // The copy is taken before either amount is set, so each row carries the money on one side
        // only and the two balance. Everything else, such as status, bank and instrument, is the
        // same in both.
        LedgerRow second = first;
        first.set("DB_AMT", rupees(money));
        second.set("DOC_CODE", secondCode).set("CR_AMT", rupees(money));
        m_rows.add(first.values());
        m_rows.add(second.values());
    }

    // The booking, the lead it came from and its quotation (a header and a
    // hotel and a vehicle line), and its documents.
    void booking()
    {
        // These three counters are raised only here and once each, so a booking, its lead and its
        // quotation always have the same number.
        const qint64 number = numberOf("CBPT01");
        const qint64 lead = numberOf("BLFC01");
        const qint64 quotation = numberOf("QGBL01");
        const qint64 party = customer();
        // The other amounts follow from this price. For 100,000 rupees the receipt is 50,000, the
        // invoice adds 5,000 tax, the hotel note is 60,000 with 30,000 of it paid, and the vehicle
        // note is 20,000.
        const qint64 price = amount(20000, 180000);
        const QDate start = m_day.addDays(10 + m_random.next(80));
        // The stay is 2 to 9 nights, so the end is always after the start, and hotelNote can
        // divide by the nights.
        const QDate end = start.addDays(2 + m_random.next(8));
        LedgerRow enquiry = row("BLFC01", lead, party);
        enquiry.set("FILENO", QString("F%1").arg(lead)).set("TOURIST_NAME", QString("TOURIST %1").arg(lead));
        enquiry.set("START_DT", dialect::toStored(start)).set("END_DT", dialect::toStored(end));
        m_rows.add(enquiry.values());
        quote(quotation, lead, number, start, end, price);
        LedgerRow booking = row("CBPT01", number, party);
        booking.set("DB_AMT", rupees(price)).set("GRAND_TOTAL", rupees(price)).set("START_DT", dialect::toStored(start));
        // The draw runs from 0 to 10, where 0 stands for no consultant assigned.
        booking.set("END_DT", dialect::toStored(end)).set("CONSLT_OPS", m_random.next(kConsultants + 1));
        booking.set("CBPTSTATUS_CODE", 0).set("LEAD_NO", lead).set("QUOTATION_NO", quotation);
        m_rows.add(booking.values());

        const qint64 advance = price / 2;
        LedgerRow receipt = row("FRDB01", numberOf("FRDB01"), party);
        paidThrough(receipt, advance);
        forBooking(receipt, number);
        pair(receipt, "FRCR01", advance);

        invoice(number, party, price);
        hotelNote(number, start, end, price * 6 / 10);
        vehicleNote(number, start, end, price / 5);
    }

    void quote(qint64 quotation, qint64 lead, qint64 booking, const QDate &start, const QDate &end, qint64 price)
    {
        // As the program stores them: the columns of the table's unique key
        // that a row has no use for are empty, never NULL.
        const QVariant none;
        const QString day = dialect::toStored(m_day), from = dialect::toStored(start);
        // Values go by position in kQuotationColumns. The header carries the itinerary, the
        // booking number, 2 to 4 adults and up to 2 children, which its lines leave NULL. It is
        // always approved, even when the booking itself is drawn as cancelled.
        m_quotations.add({"QGBL01", quotation, day, lead, 1 + m_random.next(kItineraries), booking, from,
                          dialect::toStored(end), 2 + m_random.next(3), m_random.next(3), 0, "", none, "", rupees(price),
                          "APPRV"});
        // The line number goes into ACC_CODE, 1 for the hotel and 2 for the vehicle, where the
        // header has 0. This tells apart the rows that share a quotation number.
        int line = 0;
        for (const char *kind : {"HOTEL", "VEHICLE"})
            m_quotations.add({"QGBL02", quotation, day, lead, none, none, none, none, none, none, ++line,
                              QString(kind), from, "", rupees(price / 2), "APPRV"});
    }

    void invoice(qint64 booking, qint64 party, qint64 price)
    {
        const qint64 number = numberOf("INV001");
        const qint64 tax = price * 5 / 100;
        LedgerRow header = row("INV001", number, party);
        forBooking(header, booking);
        header.set("GST_INVNO", QString("GST/%1").arg(number)).set("TOTAL_AMOUNT", rupees(price)).set("TAXIBLE_AMT", rupees(price));
        // The second half is taken as the remainder, so that the two always add up to the tax. A
        // price of 20,000.20 rupees is 2,000,020 paise and its tax 100,001 paise, split into
        // 50,000 and 50,001.
        header.set("CGST_AMT", rupees(tax / 2)).set("SGST_AMT", rupees(tax - tax / 2)).set("TAX_AMT", rupees(tax));
        header.set("GRAND_TOTAL", rupees(price + tax));
        // Copied once the header is complete, so the line repeats its number, party, status and
        // amounts; only the code, the line number and the description differ.
        LedgerRow line = header;
        line.set("DOC_CODE", "INV002").set("DOC_SLNO", 1).set("DOC_DESC", "TOUR PACKAGE");
        m_rows.add(header.values());
        m_rows.add(line.values());
    }

    void hotelNote(qint64 booking, const QDate &start, const QDate &end, qint64 cost)
    {
        const qint64 hotelParty = hotel();
        LedgerRow note = row("ANCP01", numberOf("ANCP01"), hotelParty);
        forBooking(note, booking);
        const int nights = int(start.daysTo(end));
        note.set("CR_AMT", rupees(cost)).set("GRAND_TOTAL", rupees(cost)).set("START_DT", dialect::toStored(start));
        note.set("END_DT", dialect::toStored(end)).set("HOTEL_NAME", QString("HOTEL %1").arg(hotelParty));
        note.set("HOTEL_PLACE", kPlaces[m_random.next(int(kPlaces.size()))]);
        note.set("ROOMTYPE_CODE", 1 + m_random.next(kRoomTypes)).set("MEALPLAN_CODE", 1 + m_random.next(kMealPlans));
        // The rate is the cost spread over the nights, in whole paise with the remainder dropped.
        // qMax keeps the divisor at 1 or more should the two dates ever be equal.
        note.set("NOOF_ROOM", 1 + m_random.next(3)).set("ROOM_RATE", rupees(cost / qMax(1, nights))).set("DAYS_ROOM", nights);
        note.set("BILL_NO", QString("H%1").arg(booking));
        m_rows.add(note.values());

        const qint64 paid = cost / 2;
        LedgerRow payment = row("FTCR01", numberOf("FTCR01"), hotelParty);
        paidThrough(payment, paid);
        forBooking(payment, booking);
        // The supplier's payment is credited first, its twin debited.
        LedgerRow twin = payment;
        // The twin above was copied before this amount was set, so it has no credit of its own.
        // pair() is not used because it writes the debited row first.
        payment.set("CR_AMT", rupees(paid));
        twin.set("DOC_CODE", "FTDB01").set("DB_AMT", rupees(paid));
        m_rows.add(payment.values());
        m_rows.add(twin.values());
    }

    void vehicleNote(qint64 booking, const QDate &start, const QDate &end, qint64 cost)
    {
        const qint64 party = vehicleOperator();
        LedgerRow note = row("ANCP02", numberOf("ANCP02"), party);
        forBooking(note, booking);
        note.set("CR_AMT", rupees(cost)).set("GRAND_TOTAL", rupees(cost)).set("START_DT", dialect::toStored(start));
        note.set("END_DT", dialect::toStored(end)).set("VEH_BRANDID", 1 + m_random.next(kVehicleBrands));
        note.set("VEH_NOS", 1).set("VEH_RATE", rupees(cost)).set("BILL_NO", QString("V%1").arg(booking));
        m_rows.add(note.values());
    }

    void otherChargeNote()
    {
        const qint64 party = otherSupplier();
        // Goes back 0 to 7 from the newest booking, which is exactly the range of the 8 bookings
        // just written for this day: after day 3 the newest is 24 and the draw gives 17 to 24.
        // qMax keeps the number at 1 or more.
        const qint64 booking = qMax<qint64>(1, m_numbers.value("CBPT01") - m_random.next(8));
        const qint64 rate = amount(500, 5000);
        LedgerRow note = row("ANCP03", numberOf("ANCP03"), party);
        forBooking(note, booking);
        note.set("CR_AMT", rupees(rate * 2)).set("GRAND_TOTAL", rupees(rate * 2)).set("START_DT", dialect::toStored(m_day));
        note.set("TO_ACC", headOf("ANCP03")).set("OTHRCHRG_QTY", 2).set("OTHRCHRG_RATE", rupees(rate));
        note.set("BILL_NO", QString("O%1").arg(booking));
        m_rows.add(note.values());
    }

    void refund()
    {
        const qint64 booking = qMax<qint64>(1, m_numbers.value("CBPT01") - m_random.next(8));
        const qint64 money = amount(1000, 9000);
        LedgerRow refund = row("FTREF01", numberOf("FTREF01"), customer());
        paidThrough(refund, money);
        forBooking(refund, booking);
        pair(refund, "FTREF02", money);
    }

    void voucher(const QString &code, const QString &twin)
    {
        const qint64 money = amount(200, 20000);
        LedgerRow voucher = row(code, numberOf(code), otherSupplier());
        paidThrough(voucher, money);
        voucher.set("TO_ACC", headOf(code));
        pair(voucher, twin, money);
    }

    void single(const QString &code, qint64 party)
    {
        const qint64 money = amount(100, 5000);
        LedgerRow note = row(code, numberOf(code), party);
        // The code alone picks the side: ANCP08 is credited and ANDP08 debited.
        note.set(code.startsWith("ANCP") ? "CR_AMT" : "DB_AMT", rupees(money)).set("GRAND_TOTAL", rupees(money));
        note.set("START_DT", dialect::toStored(m_day)).set("END_DT", dialect::toStored(m_day));
        m_rows.add(note.values());
    }

    void bankPosting(const QString &code)
    {
        const qint64 money = amount(1000, 50000);
        // The null party is stored as NULL, as a posting has no counterpart among the parties.
        LedgerRow posting = row(code, numberOf(code), QVariant());
        paidThrough(posting, money);
        posting.set("TO_ACC", headOf(code)).set(code == "BDAP01" ? "DB_AMT" : "CR_AMT", rupees(money));
        m_rows.add(posting.values());
    }

    // Two rows under one number, each pointing at the other.
    void bankTransfer()
    {
        // Only BTCR01 has a counter. BTDB01 takes the same number, so each row's IN_DOCNO finds
        // the other under the code in IN_DOCCODE.
        const qint64 money = amount(10000, 90000);
        const qint64 number = numberOf("BTCR01");
        LedgerRow out = row("BTCR01", number, QVariant());
        paidThrough(out, money);
        LedgerRow in = out;
        out.set("CR_AMT", rupees(money)).set("IN_DOCCODE", "BTDB01").set("IN_DOCNO", number);
        in.set("DOC_CODE", "BTDB01").set("DB_AMT", rupees(money)).set("IN_DOCCODE", "BTCR01").set("IN_DOCNO", number);
        in.set("TO_BANKID", 2 + m_random.next(kBanks));
        m_rows.add(out.values());
        m_rows.add(in.values());
    }

    // Gives the first two letters of the code and a head from 1 to 4, such as AP3 for APCM01.
    // addMasters builds its ACC_CODE values by the same pattern, and the two must agree for a join
    // to find the head.
    QString headOf(const QString &code) { return QString("%1%2").arg(code.left(2)).arg(1 + m_random.next(kAccountHeads)); }

    BatchInsert &m_rows;
    BatchInsert &m_quotations;
    // The fixed seed makes the draws repeat from one making to the next. A draw added, removed or
    // moved shifts all that follow it, which changes the data and calls for a higher kDataVersion.
    FixedSequence m_random{29};
    QHash<QString, qint64> m_numbers;
    QDate m_day;
};

} // namespace

QVariant LedgerData::amountValue(qint64 paise)
{
    // Money counts in units of 1/kScale rupee, so kScale / 100 of them make one paisa; the scaling
    // stays in whole numbers. An amount that fromUnits does not accept becomes a default Money
    // instead of stopping the run.
    return Money::fromUnits(paise * (Money::kScale / 100)).value_or(Money()).toValue();
}

const LedgerData &LedgerData::ofSize(int ledgerRows)
{
    static std::map<int, std::unique_ptr<LedgerData>> made;
    // Keyed by the row count asked for, not by the days it comes to: 93,950 and 94,000 both give
    // 1,000 days but are two entries with two stores. The map keeps its objects until the process
    // ends, so the returned reference stays valid.
    std::unique_ptr<LedgerData> &data = made[ledgerRows];
    if (!data)
        data.reset(new LedgerData(ledgerRows));
    return *data;
}

// The days are rounded up to whole ones: 100,000 rows become 1,064 days, which hold 100,016 rows.
// The store's name carries the data version and the size asked for, so a new version looks for a
// store of a new name.
LedgerData::LedgerData(int ledgerRows)
    : m_store(QString("ledger_v%1_%2").arg(kDataVersion).arg(ledgerRows)),
      m_days((ledgerRows + kRowsPerDay - 1) / kRowsPerDay)
{
    if (!m_store.alreadyMade())
        make();
    else
        keepSchemaCurrent();
}

// Data kept from a run of an older program is brought to this program's
// schema, as an office's database is on its first start.
void LedgerData::keepSchemaCurrent()
{
    const SchemaCheck schema = upgradeSchema(db(), buildSchema(), kSchemaVersion, schemaSteps());
    if (!schema.ok()) {
        std::cerr << "schema: " << schema.error.toStdString() << "\n";
        std::exit(1);
    }
    // Statistics are gathered again only after an upgrade; a store already at this version keeps
    // those from its making.
    if (schema.state == SchemaState::Upgraded)
        gatherStatistics();
}

// Not prepared: PostgreSQL prepares neither. VACUUM there also marks the
// freshly written pages as settled, as the server's own vacuum would.
void LedgerData::gatherStatistics()
{
    QSqlQuery statistics(db());
    // A failure is reported but does not end the run, as the data itself is complete without
    // statistics. On PostgreSQL, VACUUM cannot run inside a transaction, so this must come after
    // the loads have committed.
    if (!statistics.exec(onPostgres() ? "VACUUM ANALYZE" : "ANALYZE"))
        std::cerr << "statistics: " << statistics.lastError().text().toStdString() << "\n";
}

void LedgerData::make()
{
    QElapsedTimer timer;
    timer.start();
    m_store.startAfresh();
    const SchemaCheck schema = upgradeSchema(db(), buildSchema(), kSchemaVersion, schemaSteps());
    if (!schema.ok()) {
        std::cerr << "schema: " << schema.error.toStdString() << "\n";
        std::exit(1);
    }
    addMasters();
    addLedger();
    gatherStatistics();
    // Marked last: the failures that end the process in the steps above do so before this line, so
    // a half-filled store is not marked as made.
    m_store.markMade();
    std::cerr << "made a ledger of " << rows() << " rows over " << m_days << " days in " << timer.elapsed() / 1000.0
              << " s\n";
}

namespace {

// Each row must have its values in the order of `columns`. A failed insert ends the process, so
// callers have no result to check.
void insertAll(const QSqlDatabase &db, const QString &table, const QStringList &columns,
               const QList<QVariantList> &rows)
{
    BatchInsert insert(db, table, columns);
    for (const QVariantList &row : rows)
        insert.add(row);
    if (!insert.finish())
        std::exit(1);
}

// Both ends are included, and `name` needs one %1 for the number: from 2 to 4 gives three rows.
QList<QVariantList> numbered(int from, int to, const QString &name)
{
    QList<QVariantList> rows;
    for (int i = from; i <= to; ++i)
        rows.append({i, name.arg(i)});
    return rows;
}

// Codes run from base + 1 to base + count, the same range that DayWriter draws from. The relation
// follows from the type being odd or even: customers (1) and transport (3) are B2B, hotels (2) and
// other suppliers (4) B2C.
QList<QVariantList> parties(qint64 base, int count, const QString &name, int type)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({base + i, name.arg(i), type % 2 ? "B2B" : "B2C", type});
    return rows;
}

} // namespace

void LedgerData::addMasters()
{
    QSqlDatabase database = db();
    Transaction transaction(database);
    insertAll(database, "M_TBL_PARTYTYPE", {"PARTYTYPE_CODE", "PARTY_TYPE"},
              {{1, "CUSTOMER"}, {2, "HOTEL"}, {3, "TRANSPORT"}, {4, "OTHER SUPPLIER"}});
    const QStringList partyColumns = {"PARTY_CODE", "PARTY_NAME", "BUSINESS_RELTYPE", "PARTYTYPE_CODE"};
    insertAll(database, "M_TBL_PARTY", partyColumns, parties(0, kCustomers, "CUSTOMER %1", 1));
    insertAll(database, "M_TBL_PARTY", partyColumns, parties(kHotelBase, kHotels, "HOTEL %1", 2));
    insertAll(database, "M_TBL_PARTY", partyColumns, parties(kVehicleBase, kVehicleOperators, "TRANSPORT %1", 3));
    insertAll(database, "M_TBL_PARTY", partyColumns, parties(kOtherSupplierBase, kOtherSuppliers, "SUPPLIER %1", 4));
    insertAll(database, "MST_BANK", {"BANK_ID", "BANK_NAME"}, numbered(2, 1 + kBanks, "BANK %1"));
    insertAll(database, "MST_PAYMODE", {"MODE_ID", "PAY_MODE"}, numbered(2, kPayModes, "MODE %1"));
    insertAll(database, "M_TBL_CONSULTANT_OP", {"CONSULTANT_CODE", "CONSULTANT_NAME"},
              numbered(1, kConsultants, "CONSULTANT %1"));
    insertAll(database, "M_TBL_HOTELROOMTYPE", {"ROOMTYPE_CODE", "ROOM_TYPE"}, numbered(1, kRoomTypes, "ROOM %1"));
    insertAll(database, "M_TBL_MEALPLAN", {"MEALPLAN_CODE", "MEAL_PLAN"}, numbered(1, kMealPlans, "PLAN %1"));
    insertAll(database, "MST_VEHICLEBRANDTYPE", {"VEH_BRANDID", "VEH_BRAND"},
              numbered(1, kVehicleBrands, "BRAND %1"));
    // Four heads for each of the five codes, 20 rows in all, with the codes that headOf puts into
    // TO_ACC.
    QList<QVariantList> heads;
    for (const QString &code : kCodesWithHeads)
        for (int h = 1; h <= kAccountHeads; ++h)
            heads.append({code, QString("%1%2").arg(code.left(2)).arg(h), QString("%1 HEAD %2").arg(code).arg(h)});
    insertAll(database, "M_TBL_DOCUMENTACCOUNT_COMB", {"DOC_CODE", "ACC_CODE", "ACCOUNT_DESC"}, heads);
    QList<QVariantList> itineraries;
    // Places and lengths repeat in cycles of 8 and 6: itinerary 8 is MUNNAR TOUR 8 with 4 NIGHTS.
    for (int i = 1; i <= kItineraries; ++i)
        itineraries.append({i, QString("%1 TOUR %2").arg(kPlaces[i % kPlaces.size()]).arg(i),
                            QString("%1 NIGHTS").arg(2 + i % 6)});
    insertAll(database, "M_TBL_ITINERARY_HEADER", {"ITN_DOCNO", "ITN_NAME", "ITN_DURATION"}, itineraries);
    transaction.commit();
}

void LedgerData::addLedger()
{
    QSqlDatabase database = db();
    // The kept sums are made once after the load, not row by row within it.
    if (!kept_totals::stopKeeping(database)) {
        std::cerr << "the ledger's kept sums could not be paused\n";
        std::exit(1);
    }
    Transaction transaction(database);
    BatchInsert rows(database, "M_TBL_TRANSACTION", kColumns);
    BatchInsert quotations(database, "M_TBL_QUOTATION", kQuotationColumns);
    DayWriter writer(rows, quotations);
    // Runs from the oldest day to the newest, both included, because DayWriter numbers documents
    // in the order it writes them.
    for (QDate day = firstDay(); day <= lastDay(); day = day.addDays(1))
        writer.write(day);
    // Both batches are finished before the commit, and the first failure skips the rest, so a
    // ledger with a failed batch is never committed.
    if (!rows.finish() || !quotations.finish() || !transaction.commit().ok) {
        std::cerr << "the generated ledger could not be stored\n";
        std::exit(1);
    }
    // Comes after the commit, when all the rows the sums are made from are in place.
    if (!kept_totals::startKeeping(database)) {
        std::cerr << "the ledger's kept sums could not be made\n";
        std::exit(1);
    }
}

namespace {

constexpr int kManyPartyBanks = 8;

// The bank, mode, instrument and stamps of a receipt or a refund of the many-party month.
QVariantList moneyRow(const QString &code, qint64 number, const QDate &day, qint64 party, qint64 paise,
                      const QString &remark, FixedSequence &random)
{
    // The values returned below go by position in the column list of makeManyPartyMonth. That list
    // and this one must keep the same order and length.
    const QVariant money = LedgerData::amountValue(paise);
    const bool cancelled = random.next(20) == 0;
    const QString stored = dialect::toStored(QDateTime(day, QTime(9 + random.next(9), random.next(60))));
    // IN_DOCNO names bookings from 500001 on, which this store does not hold. The remark is cut to
    // 100 to 240 characters, and the text passed in is 265 long, so the cut always sets the
    // length.
    return {code, number, 0, dialect::toStored(day), "CBPT01", 500000 + number, party, money, 0, money,
            cancelled ? "CNCL" : "APPRV", 2 + random.next(kManyPartyBanks), 1 + random.next(kManyPartyBanks + 1),
            2 + random.next(4), QString::number(100000 + random.next(900000)), dialect::toStored(day),
            remark.left(100 + random.next(141)), "ANITA", stored, cancelled ? QVariant("RAVI") : QVariant(),
            cancelled ? QVariant(stored) : QVariant()};
}

void makeManyPartyMonth(const BenchStore &store)
{
    using namespace many_parties;
    QSqlDatabase db = store.db();
    if (!upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps()).ok())
        qFatal("the many-party month's schema could not be made");
    Transaction transaction(db);
    FixedSequence random(47);
    BatchInsert parties(db, "M_TBL_PARTY", {"PARTY_CODE", "PARTY_NAME", "CFA"});
    // The drawn number leads the name, so that sorting by name differs from sorting by code. The
    // party's own code follows it and keeps names distinct when a draw repeats.
    for (int p = 1; p <= kManyParties; ++p)
        parties.add({p, QString("CUSTOMER %1 %2 TRAVELS").arg(random.next(100000)).arg(p), "N"});
    BatchInsert banks(db, "MST_BANK", {"BANK_ID", "BANK_NAME"});
    // From 2: the first bank and mode are the cash counter's, which a new database holds.
    for (int b = 2; b <= 1 + kManyPartyBanks; ++b)
        banks.add({b, QString("BANK %1").arg(b)});
    BatchInsert modes(db, "MST_PAYMODE", {"MODE_ID", "PAY_MODE"});
    // Modes 2 to 5 are the ones moneyRow draws, so these bounds and its draw must change together.
    for (int m = 2; m <= 5; ++m)
        modes.add({m, QString("MODE %1").arg(m)});
    BatchInsert rows(db, "M_TBL_TRANSACTION",
                     {"DOC_CODE", "DOC_NO", "DOC_SLNO", "DOC_DATE", "IN_DOCCODE", "IN_DOCNO", "PARTY_CODE", "DB_AMT",
                      "CR_AMT", "GRAND_TOTAL", "DOC_STATUS", "TO_BANKID", "BANK_ID", "PAY_MODEID", "INSTR_NO",
                      "INSTR_DATE", "REMARKS", "CREATED_BY", "CREATED_ON", "CNCL_BY", "CNCL_ON"});
    const QString remark = QString("RECEIVED AGAINST THE TOUR BOOKED, BALANCE ON ARRIVAL ").repeated(5);
    // Each receipt's party a different one, spread over the master's names;
    // each refund's another, between them.
    qint64 receipt = 0, refund = 0;
    // December's 31 days with 30 receipts each give 930 receipts, and every other one brings a
    // refund, 465 in all.
    for (QDate day = LedgerData::monthFrom(); day <= LedgerData::monthTo(); day = day.addDays(1))
        for (int r = 0; r < kManyPartyReceiptsADay; ++r) {
            ++receipt;
            const qint64 paise = qint64(1000 + random.next(90000)) * 100 + random.next(100);
            // 37 has no factor in common with 5,000, so no party repeats within 5,000 receipts.
            // Receipt 1 goes to party 38 and receipt 2 to party 75.
            rows.add(moneyRow("FRDB01", receipt, day, 1 + (receipt * 37) % kManyParties, paise, remark, random));
            if (r % 2 != 0)
                continue;
            ++refund;
            // The 18 puts the refund between two receipts' parties: the one written with receipt 1
            // goes to party 56, between 38 and 75. Over the month's 930 receipts no refund's party
            // is also a receipt's. Other values of kManyParties or the daily count need this
            // checked again.
            const qint64 party = 1 + (receipt * 37 + 18) % kManyParties;
            QVariantList refunded = moneyRow("FTREF01", refund, day, party, paise / 10, remark, random);
            rows.add(refunded);
            // Position 0 is DOC_CODE, so the second row repeats the first under the other code,
            // with the same number, status and stamps.
            refunded[0] = "FTREF02";
            rows.add(refunded);
        }
    if (!parties.finish() || !banks.finish() || !modes.finish() || !rows.finish() || !transaction.commit().ok)
        qFatal("the many-party month could not be stored");
    // Run after the commit because PostgreSQL refuses VACUUM within a transaction. The result is
    // not checked, as statistics affect only how queries are planned.
    QSqlQuery(db).exec(store.onPostgres() ? "VACUUM ANALYZE" : "ANALYZE");
}

} // namespace

const BenchStore &many_parties::month()
{
    // This store has its own version in its name, apart from kDataVersion. The party count is in
    // the name too, but the receipts a day are not, so changing those or the generated values
    // calls for a new version here.
    return keptStore(QString("many_party_month_v1_%1").arg(kManyParties), makeManyPartyMonth);
}

