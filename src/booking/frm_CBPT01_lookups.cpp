// The booking form's look-ups of the bill-to party, the lead and the quotation.
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "booking/frm_CBPT01.h"
#include <QLabel>
#include <QLineEdit>

namespace {

// Puts one blank before the text, as the form's value labels carry it: "12" becomes " 12", and an
// empty value becomes a single blank, not an empty label.
QString shown(const QString &value)
{
    return " " + value;
}

} // namespace

void frm_CBPT01::clearParty()
{
    // The record goes together with its labels, so m_party is never set while the form shows no
    // party.
    m_party.reset();
    for (QLabel *label : m_partyLabels)
        label->clear();
}

void frm_CBPT01::clearLead()
{
    m_lead.reset();
    for (QLabel *label : m_leadLabels)
        label->clear();
}

// Every figure and grid of a quotation shown before goes: a quotation that is
// refused leaves nothing of another one on the form.
void frm_CBPT01::clearQuotation()
{
    m_quotation.reset();
    // Only the labels that go blank are listed here; the money and percentage labels in the next
    // loop fall back to a zero figure instead.
    for (QLabel *label : {m_qDate, m_startDate, m_endDate, m_adults, m_children, m_itineraryName, m_duration,
                          m_markupOn})
        label->clear();
    // The blank before 0.00 matches the one shown() writes, so the figures keep their place when a
    // quotation is filled in.
    for (QLabel *label : {m_amount, m_commPer, m_commAmt, m_taxPer, m_taxAmt, m_grandTotal})
        label->setText(" 0.00");
    // These boxes can be edited, so anything typed into them is lost too when another quotation is
    // looked up.
    for (QLineEdit *field : {m_touristName, m_touristMob, m_touristEmail, m_bookBy})
        field->clear();
    resetQuotationFigures();
    LoadEmptyGridHotel();
    Load_EmptyGridVeh();
    Load_EmptyOthrCost();
    Load_EmptyGridSummary();
}

void frm_CBPT01::Show_BillPartyDetails()
{
    // Declared outside the block so that the busy cursor is gone before a message can open;
    // notFound() is only a starting value that the read replaces.
    ReadResult<BillParty> read = ReadResult<BillParty>::notFound();
    {
        BusyCursor busy;
        read = readBillParty(m_context.db, m_billParty->text());
    }
    // A read the user cancelled leaves the party shown.
    if (read.outcome().cancelled())
        return;
    // From here on the old party is gone: a failed read and an unknown code both leave the labels
    // blank, but only the failure is reported.
    clearParty();
    if (read.isFailed()) {
        showFailure(read.error());
        return;
    }
    if (!read.isFound())
        return;
    m_party = read.value();
    const BillParty &p = *m_party;
    const QStringList values = {p.name, p.address, p.email, p.mobile, p.gstin, p.stateName, p.stateGstCode};
    // The values are matched to the labels by position, so m_partyLabels must keep this order and
    // hold no more than the seven values listed.
    for (int i = 0; i < m_partyLabels.size(); ++i)
        m_partyLabels[i]->setText(shown(values[i]));
}

void frm_CBPT01::Show_LeadDetails()
{
    ReadResult<BookingLead> read = ReadResult<BookingLead>::notFound();
    {
        BusyCursor busy;
        read = readBookingLead(m_context.db, m_leadNo->text());
    }
    // A read the user cancelled leaves the lead shown.
    if (read.outcome().cancelled())
        return;
    // Cleared only after the cancel test, so a lead that is not found or fails to read leaves no
    // earlier lead behind.
    clearLead();
    if (read.isFailed()) {
        showFailure(read.error());
        return;
    }
    if (!read.isFound())
        return;
    m_lead = read.value();
    m_leadDate->setText(shown(m_lead->date));
    m_leadFileNo->setText(shown(m_lead->fileNo));
    // A file number already in the box stays.
    if (m_fileNo->text().trimmed().isEmpty() && !m_lead->fileNo.isEmpty())
        m_fileNo->setText(m_lead->fileNo);
    m_consultant->setText(shown(m_lead->consultantName));
    m_leadParty->setText(shown(m_lead->partyCode));
    m_leadPartyType->setText(shown(m_lead->partyType));
}

// Runs up to two reads under one busy cursor, then decides in order: cancelled, check failed,
// already booked, quotation not read, shown. The form is cleared after the first of these tests,
// so each later exit leaves it empty.
void frm_CBPT01::Show_QuotationDetails()
{
    // A new booking may not take a quotation that a booking not cancelled holds.
    ReadResult<qint64> booked = ReadResult<qint64>::notFound();
    ReadResult<BookingQuotation> read = ReadResult<BookingQuotation>::notFound();
    {
        BusyCursor busy;
        // A form with a document number skips this check, since the booking found could be its
        // own; booked then keeps its starting value and the quotation is read straight away.
        if (m_docNo == 0)
            booked = readLiveBooking(m_context.db, m_quotationNo->text());
        // A check that failed, was cancelled or found a booking skips this read, and read stays
        // not found; that is why booked is tested first below.
        if (booked.isNotFound())
            read = readBookingQuotation(m_context.db, m_leadNo->text(), m_quotationNo->text());
    }
    // A read the user cancelled leaves the quotation shown.
    if (booked.outcome().cancelled() || read.outcome().cancelled())
        return;
    clearQuotation();
    if (booked.isFailed()) {
        showFailure(booked.error());
        return;
    }
    if (booked.isFound()) {
        m_context.messages->info(this, Booking_AlreadyBookedText(m_quotationNo->text(), booked.value()));
        return;
    }
    if (!read.isFound()) {
        // A failed read shows its own error, while a missing quotation gets a text naming the
        // lead, because the quotation is looked up by lead and quotation number together.
        showFailure(read.isFailed() ? read.error() : Booking_QuotationNotFoundText(m_leadNo->text()));
        m_quotationNo->setFocus();
        return;
    }
    m_quotation = read.value();
    showQuotation(*m_quotation);
    Load_HotelGrid();
    Load_GridVeh();
    Load_GridOthrCost();
    Load_GridSummary();
}

void frm_CBPT01::showQuotation(const BookingQuotation &q)
{
    m_qDate->setText(shown(q.date));
    m_startDate->setText(shown(q.startText));
    m_endDate->setText(shown(q.endText));
    m_adults->setText(shown(storedNumberText(q.adults)));
    m_children->setText(shown(storedNumberText(q.children)));
    m_itineraryName->setText(shown(q.itineraryName));
    m_duration->setText(shown(q.duration));
    // Each figure stands in two places on the form, so both labels are filled from one value and
    // cannot differ.
    const QList<std::pair<QList<QLabel *>, QString>> figures = {
        {{m_amount, m_qtTotal}, q.total.amountText()},
        {{m_markupOn, m_qtMarkup}, q.markupOn},
        {{m_commPer, m_qtCommPer}, storedNumberText(q.commPer)},
        {{m_commAmt, m_qtCommAmt}, q.commAmount.amountText()},
        {{m_taxPer, m_qtTaxPer}, storedNumberText(q.taxPer)},
        {{m_taxAmt, m_qtTaxAmt}, q.taxAmount.amountText()},
        {{m_grandTotal, m_qtGrandTotal}, q.grandTotal.amountText()}};
    for (const auto &[labels, value] : figures)
        for (QLabel *label : labels)
            label->setText(shown(value));
    // Boxes take the bare text, without the blank that shown() adds for labels, as their content
    // can be edited.
    m_touristName->setText(q.touristName);
    m_touristMob->setText(q.touristMobile);
    m_touristEmail->setText(q.touristEmail);
    m_bookBy->setText(q.bookedBy);
}
