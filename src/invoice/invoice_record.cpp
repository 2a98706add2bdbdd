/*
 * Checks, saves and reads back one invoice with its lines. The record carries its figures as the
 * texts of the form; they become Money and ledger rows on the way in, and texts again on the way
 * out. A save hands the ledger the finished rows with one step that holds the booking and may
 * change those rows, and for a tax invoice another that tests the booking's limit once the number
 * is known. Invoice_Save does not call Invoice_Check, so its caller has to run that check first.
 */
#include "invoice/invoice_record.h"
#include "app/listing_query.h"
#include "app/money.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "invoice/invoice_booking.h"
#include <QSqlQuery>
#include <algorithm>
#include <tuple>

namespace {

// A figure as stored: its exact decimal text; a text that is no number is
// refused by the caller before anything is written.
std::optional<Money> money(const QString &text) { return Money::fromText(text.trimmed()); }

// The fields count only while the error is empty: a refusal part of the way through leaves those
// already converted in the list.
struct Figures {
    FieldValues fields;
    QString error;
};

// The header's figures, each from the text the form shows.
Figures headerFigures(const InvoiceRecord &r)
{
    // Each column stands beside the text it is filled from, and the column's name also appears in
    // the refusal. TAX_AMT is not listed because the record has no text for it; it is summed
    // below.
    const QList<QPair<const char *, QString>> shown = {
        {"TOTAL_AMOUNT", r.total}, {"DISC_AMT", r.discount},   {"TAXIBLE_AMT", r.taxable},
        {"CGST_PER", r.cgstPercent}, {"CGST_AMT", r.cgst},     {"SGST_PER", r.sgstPercent},
        {"SGST_AMT", r.sgst},        {"IGST_PER", r.igstPercent}, {"IGST_AMT", r.igst},
        {"GRAND_TOTAL", r.grand},    {"ADV_AMOUNT", r.advance}, {"BALANCE_AMT", r.balance}};
    Figures out;
    for (const auto &[column, text] : shown) {
        const std::optional<Money> value = money(text);
        // The text must be a number and must also fit what can be stored. The first figure that
        // fails ends the work.
        if (!value || !value->isStorable()) {
            out.error = QString("THE FIGURE %1 OF %2 IS NO AMOUNT ....").arg(text.trimmed(), column);
            return out;
        }
        out.fields.append({column, value->toValue()});
    }
    // The loop has already accepted these three texts, so each holds a value here. CGST 90.00,
    // SGST 90.00 and IGST 0.00 give a TAX_AMT of 180.00.
    const std::optional<Money> tax = money(r.cgst).value().plus(*money(r.sgst));
    const std::optional<Money> allTax = tax ? tax->plus(*money(r.igst)) : std::nullopt;
    if (!allTax) {
        out.error = "THE TAX AMOUNTS ARE TOO LARGE ....";
        return out;
    }
    out.fields.append({"TAX_AMT", allTax->toValue()});
    return out;
}

// Blank text becomes a database null instead of an empty string.
QVariant nullableText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

ledger::Row headerRow(const InvoiceRecord &r, const InvoiceCodes &codes, const FieldValues &figures)
{
    ledger::Row row{codes.header, {}};
    // The party code is the one the form showed; the save may still replace it with the booking's
    // own. A booking date that is not valid is stored as null.
    row.fields = {{"DOC_DATE", dialect::toStored(r.date)},
                  {"GST_INVNO", r.gstInvoiceNo.trimmed()},
                  {"IN_DOCCODE", QString(invoice_db::kBookingCode)},
                  {"IN_DOCNO", r.booking},
                  {"IN_DOCDATE", r.bookingDate.isValid() ? QVariant(dialect::toStored(r.bookingDate)) : QVariant()},
                  {"PARTY_CODE", r.partyCode},
                  {"LEAD_NO", r.leadNo},
                  {"QUOTATION_NO", r.quotationNo},
                  {"SAC_CODE", r.sacCode.trimmed()},
                  {"BOOKED_BY", r.bookedBy.trimmed()},
                  {"AMT_INWORDS", r.words.trimmed()},
                  {"GST_DESC", r.gstDescription.trimmed()}};
    // A proforma's row leaves these two columns out altogether, so a name typed there is not
    // stored.
    if (r.kind == InvoiceKind::Tax) {
        row.fields.append({"PARTY_ALIASNAME", r.aliasName.trimmed()});
        row.fields.append({"GST_FOR", nullableText(r.gstFor)});
    }
    row.fields += figures;
    return row;
}

// Adds one row for each line behind the header already in the list. A bad line stops it with the
// earlier lines still added, so after a failure the caller must drop the whole document.
Outcome lineRows(const InvoiceRecord &r, const InvoiceCodes &codes, QList<ledger::Row> &rows)
{
    for (const InvoiceLine &line : r.lines) {
        const std::optional<Money> rate = money(line.rate);
        const std::optional<Money> amount = money(line.amount);
        // INV_QTY is a whole-number column, so a quantity such as 2.5 refuses the line instead of
        // being rounded.
        const std::optional<qint64> quantity = wholeNumber(line.quantity.trimmed());
        if (!rate || !amount || !quantity || !rate->isStorable() || !amount->isStorable())
            return Outcome::failed(QString("LINE %1 HOLDS A RATE, QUANTITY OR AMOUNT THAT IS NO NUMBER ....")
                                       .arg(line.serial));
        // The date, party, lead and quotation are repeated from the header on each line, so a
        // change of party has to reach these rows too.
        rows.append({codes.lines,
                     {{"DOC_DATE", dialect::toStored(r.date)},
                      {"PARTY_CODE", r.partyCode},
                      {"LEAD_NO", r.leadNo},
                      {"QUOTATION_NO", r.quotationNo},
                      {"INV_DETSLNO", line.serial},
                      {"DOC_DESC", line.description.trimmed()},
                      {"INV_RATE", rate->toValue()},
                      {"INV_QTY", *quantity},
                      {"INV_AMT", amount->toValue()}}});
    }
    return Outcome::done();
}

struct BillToParty {
    qint64 code = 0;
    QString name;
};

// Holds the booking row for the rest of the transaction (a second
// workstation saving an invoice of the same booking, or moving the booking
// to another party, waits here until this save commits) and answers its
// bill-to party while the booking is still approved.
Outcome holdBooking(QSqlDatabase db, qint64 booking, BillToParty &party)
{
    sql::Query q(db);
    // Some databases take the words that lock a row after the table's name and others at the end
    // of the statement, hence both a hint and a suffix. The lock lasts only as long as the
    // transaction, so this must run inside the save's own.
    const Outcome held = q.run("SELECT PARTY_CODE FROM M_TBL_TRANSACTION" + dialect::holdRowsHint(db) +
                                   " WHERE DOC_CODE = ? AND DOC_NO = ? AND DOC_STATUS = ?" + dialect::holdRowsSuffix(db),
                               {QString(invoice_db::kBookingCode), booking, QString("APPRV")});
    if (!held)
        return held;
    // An empty answer may be a failed fetch, which is reported as such. Otherwise the booking does
    // not exist or is no longer approved.
    if (!q.next()) {
        if (const Outcome ended = q.end(); !ended)
            return ended;
        return Outcome::failed("PLEASE ENTER CORRECT CBPT NO ....");
    }
    party.code = q.value(0).toLongLong();
    const ReadResult<QString> name = readPartyName(db, party.code);
    if (name.isFailed())
        return name.outcome();
    // A party without a name record does not stop the save; only its name stays empty in the
    // messages.
    party.name = name.isFound() ? name.value() : QString();
    return Outcome::done();
}

QString partyChangedText(qint64 booking, const BillToParty &party)
{
    return QString("THE BILL TO PARTY OF CBPT NO %1 WAS CHANGED ON ANOTHER WORKSTATION TO %2 - %3")
        .arg(booking)
        .arg(party.code)
        .arg(party.name);
}

// Tests the grand total against the booking's figures as they stand inside the save, since the
// limit shown on the form may be out of date. The booking is already held by then, so a second
// invoice saved for it elsewhere has to wait for this result.
Outcome checkLimitAgain(QSqlDatabase db, const InvoiceRecord &r, qint64 number)
{
    const ReadResult<BookingInvoiceFigures> figures = Invoice_BookingFigures(db, r.booking, number);
    if (figures.isFailed())
        return figures.outcome();
    const Money balance = figures->balance();
    // A grand total equal to the balance passes: with 5000.00 left, 5000.00 is accepted and
    // 5000.01 refused.
    if (money(r.grand).value_or(Money()) > balance)
        return Outcome::failed(invoiceLimitText(balance.amountText()));
    return Outcome::done();
}

QString text(const QSqlRecord &row, const char *column) { return row.value(column).toString().trimmed(); }

// A stored value that is no figure is shown as its own text, so it stays visible to the user.
QString figureText(const QSqlRecord &row, const char *column)
{
    const std::optional<Money> value = Money::fromValue(row.value(column));
    return value ? value->amountText() : text(row, column);
}

QString stampInvoiceRecord(const QSqlRecord &row, const char *by, const char *on)
{
    return text(row, by) + " - " + DateText::workstation().dateTime(row.value(on));
}

InvoiceLine lineFrom(const QSqlRecord &row)
{
    // The values follow the order in which InvoiceLine declares its fields. Rate, quantity and
    // amount are all texts, so the compiler would not notice two of them changing places.
    return {row.value("INV_DETSLNO").toLongLong(), text(row, "DOC_DESC"), figureText(row, "INV_RATE"),
            text(row, "INV_QTY"), figureText(row, "INV_AMT")};
}

// Fills everything but the lines, which Invoice_Read adds afterwards. The number is the one asked
// for and is not read from the row.
StoredInvoice headerFrom(const QSqlRecord &row, InvoiceKind kind, qint64 number)
{
    StoredInvoice stored;
    InvoiceRecord &r = stored.record;
    r.kind = kind;
    r.number = number;
    r.date = dialect::dateFrom(row.value("DOC_DATE"));
    r.gstInvoiceNo = text(row, "GST_INVNO");
    r.booking = row.value("IN_DOCNO").toLongLong();
    r.bookingDate = dialect::dateFrom(row.value("IN_DOCDATE"));
    r.partyCode = row.value("PARTY_CODE").toLongLong();
    // Read for both kinds; a proforma stores neither this nor GST_FOR, so both come back empty for
    // it.
    r.aliasName = text(row, "PARTY_ALIASNAME");
    // A null lead or quotation number comes back as 0.
    r.leadNo = row.value("LEAD_NO").toLongLong();
    r.quotationNo = row.value("QUOTATION_NO").toLongLong();
    r.sacCode = text(row, "SAC_CODE");
    r.bookedBy = text(row, "BOOKED_BY");
    r.gstFor = text(row, "GST_FOR");
    r.gstDescription = text(row, "GST_DESC");
    r.total = figureText(row, "TOTAL_AMOUNT");
    r.discount = figureText(row, "DISC_AMT");
    r.taxable = figureText(row, "TAXIBLE_AMT");
    r.cgstPercent = figureText(row, "CGST_PER");
    r.cgst = figureText(row, "CGST_AMT");
    r.sgstPercent = figureText(row, "SGST_PER");
    r.sgst = figureText(row, "SGST_AMT");
    r.igstPercent = figureText(row, "IGST_PER");
    r.igst = figureText(row, "IGST_AMT");
    r.grand = figureText(row, "GRAND_TOTAL");
    r.advance = figureText(row, "ADV_AMOUNT");
    r.balance = figureText(row, "BALANCE_AMT");
    r.words = text(row, "AMT_INWORDS");
    stored.status = text(row, "DOC_STATUS");
    stored.createdByOn = stampInvoiceRecord(row, "CREATED_BY", "CREATED_ON");
    stored.cancelledByOn = stampInvoiceRecord(row, "CNCL_BY", "CNCL_ON");
    return stored;
}

} // namespace

// The check on the form and the one inside the save both use this text, so the user reads the same
// refusal from either.
QString invoiceLimitText(const QString &balance)
{
    return "SORRY CANNOT PROCEED WITH INVOICE GENERATION ..... \r\n INVOICE CAN BE GENERATED UPTO : " + balance;
}

Outcome Invoice_Save(QSqlDatabase db, InvoiceRecord &record, const QString &user, QString *partyNote)
{
    const InvoiceCodes codes = invoiceCodes(record.kind);
    // The figures and lines are converted before the ledger is called, so a bad text is refused
    // without opening a transaction.
    const Figures figures = headerFigures(record);
    if (!figures.error.isEmpty())
        return Outcome::failed(figures.error);
    ledger::Document doc;
    doc.number = record.number;
    doc.rows.append(headerRow(record, codes, figures.fields));
    if (Outcome lines = lineRows(record, codes, doc.rows); !lines)
        return lines;
    const bool isTax = record.kind == InvoiceKind::Tax;
    // Starts as the party the form showed, so the record keeps its party if the save fails before
    // the booking is read.
    BillToParty party{record.partyCode, {}};
    // The save's steps on the database layer's thread read copies of the
    // caller's record, never the record itself (db/transaction.h).
    const qint64 booking = record.booking;
    const qint64 partyShown = record.partyCode;
    // Runs inside the save, before the rows are written, and may change them. It fills `party`
    // through a reference, which holds because ledger::save() returns before that local goes out
    // of scope.
    doc.readInside = [db, booking, partyShown, isTax, &party](QList<ledger::Row> &rows) {
        const Outcome held = holdBooking(db, booking, party);
        // Either the booking could not be held, or its party is still the one shown and the rows
        // can stay as they are.
        if (!held || party.code == partyShown)
            return held;
        // A tax invoice prints the name typed for the party and charges the
        // GST of the party's state, both worked out on the form for the party
        // it showed: the user sees the booking's party and saves again.
        if (isTax)
            return Outcome::failed(partyChangedText(booking, party) +
                                   ": NOTHING WAS SAVED. THE BOOKING'S PARTY IS SHOWN NOW, WITH ITS NAME AND GST: "
                                   "CHECK THE INVOICE AND SAVE AGAIN ....");
        // Only a proforma gets this far. If the form showed party 12 and the booking now has 15,
        // the header and each line are changed to 15, so they cannot disagree.
        for (ledger::Row &row : rows)
            for (auto &field : row.fields)
                if (field.first == QLatin1String("PARTY_CODE"))
                    field.second = party.code;
        return held;
    };
    // The limit is checked for tax invoices alone. The step is handed the number because a new
    // invoice has none until the ledger gives it one.
    if (isTax)
        doc.alsoWrite = [db, shown = record](qint64 number) { return checkLimitAgain(db, shown, number); };
    const Outcome saved = ledger::save(db, doc, user);
    record.number = doc.number;
    // Set after a failed save as well: when a tax invoice is refused for a changed party, the
    // record comes back with the booking's party for the form to show.
    record.partyCode = party.code;
    // Only a proforma can be saved with a changed party, so the note needs no test of the kind. A
    // caller that passes no pointer is not told.
    if (saved && partyNote && party.code != partyShown)
        *partyNote = partyChangedText(record.booking, party) + ": THE PROFORMA INVOICE IS SAVED FOR THAT PARTY ....";
    return saved;
}

ReadResult<StoredInvoice> Invoice_Read(QSqlDatabase db, InvoiceKind kind, qint64 number)
{
    const InvoiceCodes codes = invoiceCodes(kind);
    const ledger::DocumentRows rows = ledger::read(db, codes.header, number);
    if (!rows.outcome)
        return ReadResult<StoredInvoice>::failed(rows.outcome);
    // The ledger answers header and lines together, so the header is found by its code and not by
    // its place.
    const auto header = std::find_if(rows.rows.begin(), rows.rows.end(), [&](const QSqlRecord &row) {
        return text(row, "DOC_CODE") == codes.header;
    });
    // Lines that have no header count as no invoice.
    if (header == rows.rows.end())
        return ReadResult<StoredInvoice>::notFound();
    StoredInvoice stored = headerFrom(*header, kind, number);
    for (const QSqlRecord &row : rows.rows)
        if (text(row, "DOC_CODE") == codes.lines)
            stored.record.lines.append(lineFrom(row));
    // Puts the lines in the order of their serials, whatever order they were read in; lines with
    // equal serials keep the order of the read.
    std::stable_sort(stored.record.lines.begin(), stored.record.lines.end(),
                     [](const InvoiceLine &a, const InvoiceLine &b) { return a.serial < b.serial; });
    return ReadResult<StoredInvoice>::found(stored);
}

// Answers the first refusal with its message and, where one applies, the name of the field to go
// back to; an empty answer means the invoice may be saved. It works on the record and the form's
// texts alone and does not touch the database.
InvoiceCheck Invoice_Check(const InvoiceRecord &record, qint64 loadedBooking, const QString &typedBooking,
                           const QString &limit)
{
    if (record.kind == InvoiceKind::Proforma) {
        // A proforma is judged by its balance and not by its grand total, in whole rupees; a
        // balance that is no number is refused as well.
        const std::optional<Money> balance = money(record.balance);
        if (!balance || balance->wholeRupees().isZero())
            return {"CANNOT PROCEED AS THE AMOUNT IS ZERO .....", "txt_CBPTNo"};
    }
    // A number edited after the booking was loaded is not the booking shown.
    if (loadedBooking == 0 || wholeNumber(typedBooking.trimmed()) != loadedBooking)
        return {"PLEASE ENTER CORRECT CBPT NO ....", "txt_CBPTNo"};
    if (record.gstInvoiceNo.trimmed().isEmpty())
        return {"ENTER INVOICE NO, IS COMPULSORY....", "txt_InvoiceNO"};
    // Each entry holds the text, the caption for the message and the field to return to. The alias
    // is tested for a proforma too, though it is not stored there.
    const QList<std::tuple<QString, QString, QString>> typed = {
        {record.gstInvoiceNo, "INVOICE NO", "txt_InvoiceNO"},
        {record.aliasName, "ALIAS NAME", "txt_PartyAliasName"},
        {record.sacCode, "SAC CODE", "txt_SACCode"}};
    for (const auto &[text, caption, field] : typed)
        if (const QString refused = characterRefusal(text, caption); !refused.isEmpty())
            return {refused, field};
    for (const InvoiceLine &line : record.lines)
        if (const QString refused =
                characterRefusal(line.description, QString("THE DESCRIPTION OF LINE %1").arg(line.serial));
            !refused.isEmpty())
            return {refused, {}};
    if (record.kind == InvoiceKind::Tax) {
        // An invoice without a rupee to bill would still take a number.
        const std::optional<Money> grandTotal = money(record.grand);
        if (!grandTotal || grandTotal->wholeRupees().isZero())
            return {"CANNOT PROCEED AS THE GRAND TOTAL IS ZERO .....", {}};
        // The limit is the text passed in by the caller, so this answer can be out of date; the
        // save repeats the test with the booking's current figures.
        const std::optional<Money> balance = money(limit);
        const std::optional<Money> grand = money(record.grand);
        // A total equal to the limit passes: with a limit of 11800.00, 11800.00 is accepted and
        // 11800.50 refused. A limit that is no number refuses the invoice and is shown as it was
        // passed.
        if (!balance || !grand || *balance < *grand)
            return {invoiceLimitText(balance ? balance->amountText() : limit.trimmed()), {}};
    }
    return {};
}

QString invoiceConfirmation(InvoiceKind kind, qint64 booking)
{
    const QString what = kind == InvoiceKind::Tax ? "INVOICE" : "PROFORMA INVOICE";
    return QString(" YOU ARE ABOUT TO GENERATE %1 AGAINST CBPT : %2\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?")
        .arg(what)
        .arg(booking);
}

QString invoiceSavedText(InvoiceKind kind)
{
    return kind == InvoiceKind::Tax ? "INVOICE SUCCESSFULLY GENERATED ....."
                                    : "PROFORMA INVOICE SUCCESSFULLY GENERATED .....";
}
