/*
 * Gives the invoice tests a seeded database and a way to build the record a user would see just
 * before saving. The record is filled in the order its figures depend on each other: the booking,
 * the advance received, the GST split by the party's state, then the totals from the lines.
 * Nothing of the invoice is stored here, so a test can alter the record before handing it to the
 * check or the save.
 */
#pragma once
#include "invoice/invoice_booking.h"
#include "invoice/invoice_record.h"
#include "invoice/invoice_test_data.h"
#include "invoice/invoice_totals.h"
#include "support/database_fixture.h"

// The invoice masters, and an invoice made as the form makes it: the booking
// loaded, the GST kind's rates split, the totals worked out from the lines.
class InvoiceLogicFixture : public DatabaseFixture {
protected:
    InvoiceLogicFixture() { invoice_test::seed(t); }

    // An invoice of the booking with lines of these amounts (rate = amount,
    // quantity 1), every figure as the form shows it.
    InvoiceRecord shownInvoice(qint64 booking, const QStringList &amounts, InvoiceKind kind = InvoiceKind::Tax,
                               QSqlDatabase db = {})
    {
        // Without a connection from the caller the fixture's own is used.
        if (!db.isValid())
            db = t.db();
        InvoiceRecord r;
        r.kind = kind;
        r.date = QDate(2024, 2, 1);
        r.gstInvoiceNo = "GST/24/001";
        const ReadResult<InvoiceBooking> b = Invoice_ReadBooking(db, QString::number(booking));
        // EXPECT rather than ASSERT, because gtest's fatal assertions return no value and this
        // method must return a record.
        EXPECT_TRUE(b.isFound());
        if (b.isFound()) {
            r.booking = b->number;
            r.bookingDate = b->date;
            r.partyCode = b->partyCode;
            r.aliasName = b->aliasName;
            r.leadNo = b->leadNo;
            r.quotationNo = b->quotationNo;
            r.bookedBy = b->bookedBy;
        }
        const ReadResult<BookingInvoiceFigures> figures = Invoice_BookingFigures(db, booking);
        // A proforma gets zero rates, so its grand total comes from the lines alone.
        const GstRates rates = kind == InvoiceKind::Tax
                                   ? GstRates{*Money::fromText("2.5"), *Money::fromText("2.5"), *Money::fromText("5")}
                                   : GstRates{};
        const GstSplit split = Gst_Split("07", b.isFound() ? b->stateCode : QString(), rates);
        r.gstFor = kind == InvoiceKind::Tax ? "TOUR PACKAGE" : "";
        r.sacCode = "998555";
        r.gstDescription = split.description;
        InvoiceTotalsInput in;
        qint64 serial = 0;
        for (const QString &amount : amounts) {
            ++serial;
            r.lines.append({serial, QString("LINE %1").arg(serial), amount, "1", amount});
            in.rows.append({QString("LINE %1").arg(serial), amount});
        }
        in.discount = "0.00";
        in.cgstPercent = split.cgstPercent;
        in.sgstPercent = split.sgstPercent;
        in.igstPercent = split.igstPercent;
        // The advance has to be set before Calc_Total, which takes it off the grand total to get
        // the balance.
        in.advance = figures.isFound() ? figures->advance.amountText() : "0.00";
        const InvoiceFigures f = Calc_Total(in, {});
        r.total = f.total;
        r.discount = "0.00";
        r.taxable = f.taxable;
        r.cgstPercent = split.cgstPercent;
        r.cgst = f.cgst;
        r.sgstPercent = split.sgstPercent;
        r.sgst = f.sgst;
        r.igstPercent = split.igstPercent;
        r.igst = f.igst;
        r.grand = f.grand;
        r.advance = in.advance;
        r.balance = f.balance;
        // The words can start with a blank, as " Rupees Only /-" does for a zero total.
        r.words = f.words.trimmed();
        return r;
    }
};
