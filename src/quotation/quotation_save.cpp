#include "quotation/quotation_save.h"
#include "db/query.h"
#include "db/field_limits.h"
#include "leads/lead_columns.h"
#include "quotation/quotation_columns.h"
#include "app/amount_words.h"
#include "app/money.h"
#include "app/number_text.h"
#include "db/counters.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "quotation/itinerary_copy.h"
#include "quotation/quotation_pricing.h"
#include "quotation/quotation_schema.h"
#include <QLocale>

namespace {

constexpr int kDescriptionLength = 2000;

// The header's texts turned into the values the columns take. A text that is
// no number, or a figure beyond what the amount columns hold, stops the save
// with a message naming the field, before any write.
struct Figures {
    qint64 leadNo = 0;
    qint64 itineraryNo = 0;
    qint64 adults = 0;
    qint64 children = 0;
    Money total;
    Money commPer;
    Money commAmountShown;  // as typed: the booking takes it so
    Money commAmount;       // two decimals: the header takes it so
    Money total2;
    Money taxable;
    qint64 taxCode = 0;
    Money taxPer;
    Money taxAmount;
    Money grandTotal;
};

class Reader {
public:
    QString error;

    qint64 whole(const QString &text, const char *what)
    {
        const QString t = text.trimmed();
        if (t.isEmpty())
            return 0;
        if (const auto n = wholeNumber(t))
            return *n;
        fail(QString("%1 \"%2\" IS NOT A NUMBER ....").arg(what, t));
        return 0;
    }
    Money amount(const QString &text, const char *what)
    {
        const MoneyParse parsed = Money::parse(text);
        switch (parsed.error) {
        case MoneyError::None: return *parsed.value;
        case MoneyError::Blank: break;
        case MoneyError::NotANumber: fail(QString("%1 \"%2\" IS NOT A NUMBER ....").arg(what, text.trimmed())); break;
        case MoneyError::TooLarge: fail(Money::tooLargeMessage(what)); break;
        }
        return Money();
    }
    // Stored "in two decimals": rounded for display, half away from zero.
    Money twoDecimals(const QString &text, const char *what)
    {
        return amount(text, what).amount();
    }

private:
    void fail(const QString &message)
    {
        if (error.isEmpty())
            error = message;
    }
};

Outcome figuresOf(const QuotationHeader &h, Figures &f)
{
    Reader r;
    f.leadNo = r.whole(h.leadNo, "LEAD NO");
    f.itineraryNo = r.whole(h.itineraryNo, "ITINERARY NO");
    f.adults = r.whole(h.adults, "NO OF ADULTS");
    f.children = r.whole(h.children, "NO OF CHILDREN");
    f.total = r.amount(h.totalAmount, "TOTAL AMOUNT");
    f.commPer = r.amount(h.commPer, "COMMISSION %");
    f.commAmountShown = r.amount(h.commAmount, "COMMISSION AMOUNT");
    f.commAmount = r.twoDecimals(h.commAmount, "COMMISSION AMOUNT");
    f.total2 = r.twoDecimals(h.totalAmount2, "TOTAL AMOUNT -2");
    f.taxable = r.twoDecimals(h.taxableAmount, "TAXABLE AMOUNT");
    f.taxCode = r.whole(h.taxCode, "TAX CODE");
    f.taxPer = r.amount(h.taxPer, "TAX %");
    f.taxAmount = r.amount(h.taxAmount, "TAX AMOUNT");
    f.grandTotal = r.amount(h.grandTotal, "GRAND TOTAL");
    return r.error.isEmpty() ? Outcome::done() : Outcome::failed(r.error);
}

QString headerCode(const QuotationHeader &h)
{
    const QString code = h.docCode.trimmed();
    return code.isEmpty() ? QString(quotation_db::kHeaderCode) : code;
}

// Adds the header row. Its line columns, which only tell one row of the
// quotation from another, are stored empty rather than NULL, so that the
// table's unique key refuses a second header under one number.
Outcome addHeader(QSqlDatabase db, const QString &code, qint64 docNo, const QString &user, const QString &now)
{
    return sql::run(db,
                    "INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, CREATED_BY, "
                    "CREATED_ON, LCK_QUOT, CBPT_NO) VALUES (?, ?, 0, '', '', ?, ?, 'N', 0)",
                    {code, docNo, user, now});
}

// A new quotation adds its header; a numbered one finds it by code and number
// (adding it when missing). Then the header is rewritten.
Outcome writeHeader(QSqlDatabase db, const QuotationHeader &h, const Figures &f, bool isNew, const QString &user,
                    const QString &now)
{
    const QString code = headerCode(h);
    if (isNew) {
        if (const Outcome added = addHeader(db, code, h.docNo, user, now); !added)
            return added;
    } else {
        Outcome found;
        const QVariant rowId = sql::scalar(db, "SELECT ROW_ID FROM M_TBL_QUOTATION WHERE DOC_CODE = ? AND DOC_NO = ?",
                                           {code, h.docNo}, &found);
        if (!found)
            return found;
        if (!rowId.isValid())
            if (const Outcome added = addHeader(db, code, h.docNo, user, now); !added)
                return added;
    }
    return sql::run(db,
                    "UPDATE M_TBL_QUOTATION SET IN_DOCCODE = ?, DOC_DATE = ?, LEAD_NO = ?, ITINERARY_NO = ?, "
                    "BOOKED_BY = ?, TOURIST_NAME = ?, TOURIST_MOBNO = ?, TOURIST_EMAIL = ?, NOOF_ADULT = ?, "
                    "NOOF_CHILDREN = ?, JOURNEY_STRTDT = ?, JOURNEY_ENDDT = ?, CHILDREN_AGES = ?, TOTAL_AMOUNT = ?, "
                    "MARKUP_ON = ?, COMM_PER = ?, COMM_AMOUNT = ?, TOTAL_AMOUNT2 = ?, TAXIBLE_AMT = ?, TAX_CODE = ?, "
                    "TAX_PER = ?, TAX_AMOUNT = ?, GRAND_TOTAL = ?, DOC_STATUS = ?, UPDATE_BY = ?, UPDATE_ON = ? "
                    "WHERE DOC_CODE = ? AND DOC_NO = ?",
                    {quotation_db::kLeadCode, dialect::storedOrNull(h.docDate), f.leadNo, f.itineraryNo, h.bookedBy.trimmed(),
                     h.touristName.trimmed(), h.touristMobNo.trimmed(), h.touristEmail.trimmed(), f.adults,
                     f.children, dialect::storedOrNull(h.journeyStart), dialect::storedOrNull(h.journeyEnd), h.childrenAges.trimmed(),
                     f.total.toValue(), h.markupOn.trimmed(), f.commPer.toValue(), f.commAmount.toValue(),
                     f.total2.toValue(), f.taxable.toValue(), f.taxCode, f.taxPer.toValue(), f.taxAmount.toValue(),
                     f.grandTotal.toValue(), quotation_db::kSavedStatus, user, now, code, h.docNo});
}

bool lockedFlag(const QVariant &value)
{
    return value.toString().trimmed().compare("Y", Qt::CaseInsensitive) == 0;
}

// The first approved booking of this lead and quotation, which takes the
// quotation's figures unless its lock flags froze it (booking locked, or its
// quotation locked by the booking's status).
struct PricedBooking {
    qint64 rowId = 0;  // 0: none to re-price
    qint64 number = 0;
    QDateTime date;
};

// Read and held before the quotation's header is written: the booking's own
// writes (its save, refresh and status) hold the booking before the header,
// so two saves that meet here queue rather than each wait for the other.
ReadResult<PricedBooking> holdPricedBooking(QSqlDatabase db, const QuotationSaveInput &in, const Figures &f)
{
    sql::Query query(db);
    const Outcome read = query.run(QString("SELECT ROW_ID, DOC_NO, DOC_DATE, LCK_CBPT, LCK_QUOT FROM M_TBL_TRANSACTION%1 "
                                           "WHERE DOC_CODE = ? AND LEAD_NO = ? AND QUOTATION_NO = ? AND DOC_STATUS = ? "
                                           "ORDER BY ROW_ID%2")
                                       .arg(dialect::holdRowsHint(db), dialect::holdRowsSuffix(db)),
                                   {quotation_db::kBookingCode, f.leadNo, in.header.docNo, ledger::kApproved});
    if (!read)
        return ReadResult<PricedBooking>::failed(read);
    PricedBooking booking;
    // No booking means nothing to re-price; a fetch that failed is no "no booking".
    if (query.next() && !lockedFlag(query.value("LCK_CBPT")) && !lockedFlag(query.value("LCK_QUOT"))) {
        booking.rowId = query.value("ROW_ID").toLongLong();
        booking.number = query.value("DOC_NO").toLongLong();
        booking.date = dialect::dateTimeFrom(query.value("DOC_DATE"));
    }
    // Stepped to the end: a driver that fetches lazily holds the rows only once read.
    while (query.next()) {
    }
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<PricedBooking>::failed(ended);
    return ReadResult<PricedBooking>::found(booking);
}

Outcome repriceBooking(QSqlDatabase db, const QuotationSaveInput &in, const Figures &f, const PricedBooking &booking,
                       const QString &user, const QString &now)
{
    if (booking.rowId == 0)
        return Outcome::done();
    bool fits = false;
    const QString words = AmountWords_Stored(f.grandTotal, &fits);
    if (!fits)
        return Outcome::failed("Overflow");
    const QString description =
        Quotation_BookingDescription(in.header.grandTotal, booking.number, booking.date).left(kDescriptionLength);
    const QuotationHeader &h = in.header;
    return sql::run(db,
                    "UPDATE M_TBL_TRANSACTION SET DOC_DESC = ?, START_DT = ?, END_DT = ?, BOOKED_BY = ?, "
                    "TOURIST_NAME = ?, TOURIST_MOBNO = ?, TOURIST_EMAIL = ?, TOUR_DAYS = ?, NOOF_PAX = ?, "
                    "NOOF_CHILD = ?, TOTAL_AMOUNT = ?, MARKUP_ON = ?, COMM_PER = ?, COMM_AMOUNT = ?, TAX_PER = ?, "
                    "TAX_AMT = ?, GRAND_TOTAL = ?, DB_AMT = ?, CR_AMT = 0, AMT_INWORDS = ?, UPDATE_BY = ?, "
                    "UPDATE_ON = ? WHERE ROW_ID = ?",
                    {description, dialect::storedOrNull(h.journeyStart), dialect::storedOrNull(h.journeyEnd), h.bookedBy.trimmed(),
                     h.touristName.trimmed(), h.touristMobNo.trimmed(), h.touristEmail.trimmed(),
                     in.itineraryDuration.trimmed(), f.adults, f.children, f.total.toValue(), h.markupOn.trimmed(),
                     f.commPer.toValue(), f.commAmountShown.toValue(), f.taxPer.toValue(), f.taxAmount.toValue(),
                     f.grandTotal.toValue(), f.grandTotal.toValue(), words, user, now, booking.rowId});
}

// The lead takes the traveller data and the journey; its own stamps stay.
Outcome writeBackLead(QSqlDatabase db, const QuotationHeader &h, const Figures &f)
{
    return sql::run(db,
                    "UPDATE M_TBL_TRANSACTION SET BOOKED_BY = ?, TOURIST_NAME = ?, TOURIST_MOBNO = ?, "
                    "TOURIST_EMAIL = ?, NOOF_PAX = ?, NOOF_CHILD = ?, CHILD_AGES = ?, START_DT = ?, END_DT = ?, "
                    "TOUR_DAYS = ? WHERE DOC_CODE = ? AND DOC_NO = ?",
                    {h.bookedBy.trimmed(), h.touristName.trimmed(), h.touristMobNo.trimmed(),
                     h.touristEmail.trimmed(), f.adults, f.children, h.childrenAges.trimmed(),
                     dialect::storedOrNull(h.journeyStart), dialect::storedOrNull(h.journeyEnd),
                     QString::number(Quotation_TourDays(h.journeyStart, h.journeyEnd)), quotation_db::kLeadCode, f.leadNo});
}

// The lead forms' role rule holds on the write-back as well: a lead that
// exists is rewritten only for a user who may work on it. A failed read refuses.
Outcome checkLeadRight(QSqlDatabase db, const LeadAccess &access, qint64 leadNo)
{
    Outcome read;
    const QVariant owner = sql::scalar(db, "SELECT CONSULTANT_CODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?",
                                       {QString(quotation_db::kLeadCode), leadNo}, &read);
    if (!read)
        return read;
    if (!owner.isValid() || access.mayWorkOn(owner.toLongLong()))
        return Outcome::done();
    return Outcome::failed(access.maySave() ? "YOU CAN UPDATE YOUR OWN BUSINESS LEADS ONLY ...."
                                            : "YOU ARE NOT ALLOWED TO SAVE BUSINESS LEADS ....");
}

// A value the quotation stores in one column and writes back into another of
// the lead (or its booking): it must fit both.
FieldCheck fitsBoth(const QString &text, const Column &own, const Column &lead, const QString &caption,
                    const QString &field)
{
    const FieldCheck check = checkText(text, own, caption, field);
    return check.ok() ? checkText(text, lead, caption, field) : check;
}

FieldCheck countFitsBoth(const QString &text, const Column &own, const Column &lead, const QString &caption,
                         const QString &field)
{
    const std::optional<qint64> count = wholeNumber(text.trimmed());
    if (!count)
        return {};  // the travellers' check refuses what is no number
    const FieldCheck check = checkCount(*count, own, caption, field);
    return check.ok() ? checkCount(*count, lead, caption, field) : check;
}

// What both saves refuse before they write: numbers that are no numbers,
// traveller figures the lead would refuse, a lead the user may not touch.
Outcome checkBeforeWriting(QSqlDatabase db, const QuotationSaveInput &in, Figures &figures)
{
    if (const Outcome read = figuresOf(in.header, figures); !read)
        return read;
    if (const QuotationCheck travellers = Quotation_CheckTravellers(in.header); !travellers.ok())
        return Outcome::failed(travellers.message);
    if (const QuotationCheck columns = Quotation_CheckColumns(in.header); !columns.ok())
        return Outcome::failed(columns.message);
    return checkLeadRight(db, in.access, figures.leadNo);
}

bool sameNumber(const QString &typed, const QString &shown)
{
    const std::optional<qint64> number = wholeNumber(typed.trimmed());
    return number && number == wholeNumber(shown.trimmed());
}

Outcome writeAll(QSqlDatabase db, const QuotationSaveInput &in, const Figures &f, bool isNew, const QString &user,
                 const QString &now)
{
    const ReadResult<PricedBooking> booking = holdPricedBooking(db, in, f);
    if (booking.isFailed())
        return booking.outcome();
    Outcome step = writeHeader(db, in.header, f, isNew, user, now);
    if (step)
        step = repriceBooking(db, in, f, booking.value(), user, now);
    if (step)
        step = writeBackLead(db, in.header, f);
    return step;
}

} // namespace

QuotationCheck Quotation_Check(const QuotationSaveInput &input)
{
    const QuotationHeader &h = input.header;
    // The save acts on the lead and itinerary shown: a box typed over since
    // counts as no choice.
    if (input.partyCode.trimmed().isEmpty() || !sameNumber(input.typedLeadNo, h.leadNo))
        return {"CANNOT PROCEED, PLEASE ENTER CORRECT LEAD NO ...", "txt_LeadCode"};
    if (input.itineraryName.trimmed().isEmpty() || !sameNumber(input.typedItineraryNo, h.itineraryNo))
        return {"CANNOT PROCEED, PLEASE ENTER CORRECT ITINERARY NO ...", "txt_ItineraryNO"};
    const struct {
        const QString &value;
        const char *message;
        const char *focus;
    } checks[] = {
        {h.bookedBy, "PLEASE MENTION BOOKED BY, ITS COMPULSORY ......", "txt_BookBy"},
        {h.touristName, "PLEASE MENTION TOURIST NAME, ITS COMPULSORY ......", "txt_TouristName"},
        {h.touristMobNo, "PLEASE MENTION TOURIST MOBILE NO, ITS COMPULSORY ......", "txt_TouristMobNO"},
        {h.touristEmail, "PLEASE MENTION TOURIST E-MAIL ADDRESS, ITS COMPULSORY ......", "txt_TouristEmail"},
    };
    for (const auto &check : checks)
        if (check.value.trimmed().isEmpty())
            return {check.message, check.focus};
    if (const QuotationCheck travellers = Quotation_CheckTravellers(h); !travellers.ok())
        return travellers;
    return Quotation_CheckColumns(h);
}

QuotationCheck Quotation_CheckColumns(const QuotationHeader &h)
{
    namespace own = quotation_columns;
    namespace lead = lead_columns;
    const QList<FieldCheck> checks = {
        countFitsBoth(h.adults, own::adults(), lead::pax(), "NO OF ADULTS", "txt_Adult"),
        countFitsBoth(h.children, own::children(), lead::children(), "NO OF CHILDREN", "txt_Children"),
        fitsBoth(h.childrenAges.trimmed(), own::childrenAges(), lead::childAges(), "CHILDREN AGES", "txt_Ages"),
        fitsBoth(h.bookedBy.trimmed(), own::bookedBy(), lead::bookedBy(), "BOOKED BY", "txt_BookBy"),
        fitsBoth(h.touristName.trimmed(), own::touristName(), lead::touristName(), "TOURIST NAME", "txt_TouristName"),
        fitsBoth(h.touristMobNo.trimmed(), own::touristMobNo(), lead::touristMobile(), "TOURIST MOBILE NO",
                 "txt_TouristMobNO"),
        fitsBoth(h.touristEmail.trimmed(), own::touristEmail(), lead::touristEmail(), "TOURIST E-MAIL ADDRESS",
                 "txt_TouristEmail")};
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return {check.message, check.field};
    return {};
}

QuotationCheck Quotation_CheckTravellers(const QuotationHeader &h)
{
    const std::optional<qint64> adults = wholeNumber(h.adults.trimmed());
    if (!adults || *adults <= 0)
        return {"PLEASE ENTER NO OF PAX ....", "txt_Adult"};
    const std::optional<qint64> children = wholeNumber(h.children.trimmed());
    if (!children || *children < 0)
        return {"PLEASE ENTER NO OF CHILD PROPERLY ....", "txt_Children"};
    if (Quotation_TourDays(h.journeyStart, h.journeyEnd) < 1)
        return {"JOURNEY END DATE CANNOT BE BEFORE THE START DATE ....", "txt_JEndDt"};
    return {};
}

QString Quotation_ConfirmText(const QString &leadNo, const QString &itineraryNo)
{
    return QStringList{" YOU ARE ABOUT TO GENERATE QUOTATION NO ....", " LEAD NO : " + leadNo.trimmed(),
                       " ITINERARY NO : " + itineraryNo.trimmed(), " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

QString Quotation_SavedText(qint64 docNo)
{
    return "QUOTATION IS OPEN FOR ENTRY ... \r\n QUOTATION NO : " + QString::number(docNo);
}

namespace {

Outcome saveQuotationWhole(QSqlDatabase db, QuotationSaveInput &input, const QString &user, const QDateTime &now)
{
    Figures figures;
    if (const Outcome checked = checkBeforeWriting(db, input, figures); !checked)
        return checked;
    const bool isNew = input.header.docNo == 0;
    if (isNew) {
        const CounterDraw draw = Draw_Counter(db, headerCode(input.header));
        if (!draw.outcome)
            return draw.outcome;
        input.header.docNo = draw.number;
    }
    const QString stamp = dialect::toStored(now);
    return inTransaction(db, [&]() -> Outcome {
        Outcome step = writeAll(db, input, figures, isNew, user, stamp);
        if (step.duplicateKey()) {
            // The number is another quotation's: it stays whole and the form lets go of the number.
            const qint64 taken = input.header.docNo;
            if (isNew)
                input.header.docNo = 0;
            return Outcome::failed(ledger::inUseText(headerCode(input.header), taken), Outcome::Fault::DuplicateKey);
        }
        if (step)
            step = ItineraryCopy_Make(db, figures.itineraryNo, input.header.docNo, user, now);
        return step;
    });
}

} // namespace

Outcome Quotation_Save(QSqlDatabase db, QuotationSaveInput &input, const QString &user, const QDateTime &now)
{
    // The checks read before the number is drawn, the draw and the write:
    // one hand-over to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, input, [=](QuotationSaveInput &own) { return saveQuotationWhole(db, own, user, now); });
}

Outcome Quotation_SaveSilent(QSqlDatabase db, const QuotationSaveInput &typed, const QString &by,
                             const QDateTime &at)
{
    if (typed.header.docNo <= 0)
        return Outcome::done();
    // The checks read and the write: one hand-over, on copies of its own.
    const QuotationSaveInput input = typed;
    const QString user = by;
    const QDateTime now = at;
    return inOneHandOver(db, [&]() -> Outcome {
        Figures figures;
        if (const Outcome checked = checkBeforeWriting(db, input, figures); !checked)
            return checked;
        return inTransaction(db, [&]() -> Outcome {
            return writeAll(db, input, figures, false, user, dialect::toStored(now));
        });
    });
}

QString Quotation_BookingDescription(const QString &grandTotal, qint64 bookingNo, const QDateTime &bookingDate)
{
    const QString amount = Money::fromText(grandTotal).value_or(Money()).amountText();
    QString date;
    if (bookingDate.isValid())
        date = bookingDate.time() == QTime(0, 0) ? QLocale().toString(bookingDate.date(), QLocale::ShortFormat)
                                                 : QLocale().toString(bookingDate, QLocale::ShortFormat);
    return QString("RS %1 AGAINST PACKAGE VIDE CBPT NO : %2, DT%3").arg(amount).arg(bookingNo).arg(date).trimmed();
}

qint64 Quotation_TourDays(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    return start.daysTo(end) + 1;
}
