/*
 * Dialog that enters a hotel advice note for the booking behind BookingHost and shows it again
 * once stored. Load_Init takes the booking's identity, whose quotation number selects the hotel
 * lines for the grid; a line picked there, or a hotel or check-in date entered, fills the fields
 * through Show_QGBL02. Save_Record checks, confirms and stores the note, reads it back and has the
 * booking reload. m_number ties the steps together: while it is 0 the note has no number and the
 * quotation may still fill the fields.
 */
#include "postings/hotel_advice/frm_CBPT01_ANCP01.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "app/why_off.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "postings/hotel_advice/hotel_note_fields.h"
#include "postings/hotel_advice/hotel_note_kind.h"
#include "postings/hotel_advice/quotation_hotel_grid.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_CBPT01_ANCP01::frm_CBPT01_ANCP01(AppContext &context, BookingHost &booking, QWidget *parent)
    : QDialog(parent), m_context(context), m_booking(booking)
{
    setObjectName("frm_CBPT01_ANCP01");
    setWindowTitle("ADVICE NOTE CREDIT POSTING - HOTEL ( ANCP01 )");
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    // Must come before the grid is loaded, because Load_HotelGrid selects its lines by the
    // quotation number that this call puts into m_identity.
    Load_Init(true);
    // The first read that fails is told; the reads after it would fail alike.
    if (m_fields->Load_RoomType() && m_fields->Load_MealType())
        Load_HotelGrid();
    m_fields->partyCode->setFocus();
}

// This body runs before the base class deletes the form's child widgets.
frm_CBPT01_ANCP01::~frm_CBPT01_ANCP01() { delete m_toolbar; }

void frm_CBPT01_ANCP01::buildControls()
{
    m_toolbar = Posting_NoteToolbar(this, [this] { Load_Init(true); }, [this] { Save_Record(); });
    QGroupBox *frame = Posting_NoteFrame(this);
    m_fields = new HotelNoteFields(m_context, frame, 6, 15);
    m_docCode = makeValueLabel(frame, "lbl_DocCode");
    m_docNo = makeValueLabel(frame, "lbl_DocNO");
    m_inDocCode = makeValueLabel(frame, "lbl_InDocCode");
    m_inDocNo = makeValueLabel(frame, "lbl_InDocNO");
    m_quotNo = makeValueLabel(frame, "lbl_QuotNO");
    m_docDate = makeLeadDatePicker(frame, "txt_DocDate");
    m_fields->showNoteDateIn(m_docDate);
    m_grid = new VbGrid(frame);
    m_grid->setObjectName("GridHotel");

    auto *grid = new QGridLayout;
    auto pair = [grid](int row, int column, const QString &caption, QWidget *widget) {
        Posting_AddPair(grid, row, column, caption, widget);
    };
    pair(0, 0, "DOCUMENT CODE", m_docCode);
    pair(0, 2, "IN DOCCODE", m_inDocCode);
    pair(1, 0, "DOCUMENT NO", m_docNo);
    pair(1, 2, "DOCUMENT NO", m_inDocNo);
    pair(2, 0, "DOCUMENT &DATE", m_docDate);
    pair(2, 2, "QUOTATION NO", m_quotNo);
    m_fields->layOut(grid, 3, "TYPE", "NIGHT");

    auto *columns = new QHBoxLayout(frame);
    columns->addLayout(grid);
    columns->addWidget(m_grid, 1);

    QList<QWidget *> order = m_fields->tabOrder();
    order << m_docDate << m_fields->srcParty << m_fields->srcHotel << m_grid;
    // Each call puts the second widget right after the first, so the pairs are linked from front
    // to back.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    resize(1280, 760);

    // These three signals start the same lookup without a line number, leaving the match to the
    // hotel code and check-in date in the fields. Only a double-click in the grid names a line.
    connect(m_fields, &HotelNoteFields::checkInChanged, this, [this] { Show_QGBL02(); });
    connect(m_fields, &HotelNoteFields::hotelFound, this, [this] { Show_QGBL02(); });
    connect(m_fields, &HotelNoteFields::hotelEntered, this, [this] { Show_QGBL02(); });
    connect(m_grid, &VbGrid::cellDoubleClicked, this, [this](int row, int) { pickGridRow(row); });
    installEnterMovesOn(this);
}

// Resets the form. With newNote false the number is kept, so that Show_Record can read the note
// under it afterwards. The result is that of clear(), and false tells the caller that further
// reads are not worth trying.
bool frm_CBPT01_ANCP01::Load_Init(bool newNote)
{
    if (newNote) {
        m_number = 0;
        m_docNo->setText(" 0");
    }
    showValue(m_docCode, hotel_note::kCode);
    m_identity = m_booking.identity();
    showValue(m_inDocCode, m_identity.docCode);
    showValue(m_inDocNo, QString::number(m_identity.docNo));
    showValue(m_quotNo, QString::number(m_identity.quotationNo));
    const bool read = m_fields->clear();
    m_fields->partyCode->setFocus();
    Chk_DocStatus();
    return read;
}

// An empty status opens the fields and Save, APPRV locks both, and any other status leaves them as
// they are.
void frm_CBPT01_ANCP01::Chk_DocStatus()
{
    const QString status = labelValue(m_fields->status);
    if (!status.isEmpty() && status != "APPRV")
        return;
    const bool approved = status == "APPRV";
    m_fields->lock(approved);
    m_toolbar->setEnabled(3, !approved, why_off::byStatus(status));
}

void frm_CBPT01_ANCP01::Load_HotelGrid()
{
    // Declared outside the inner block so that it outlives the busy cursor, which is gone before a
    // message waits for the user.
    ReadResult<QList<QuotationHotelLine>> lines = ReadResult<QList<QuotationHotelLine>>::notFound();
    {
        BusyCursor busy;
        lines = QuotationHotel_Lines(m_context.db, QString::number(m_identity.quotationNo));
    }
    if (lines.isFailed())
        m_context.messages->info(this, lines.error());
    // Replaced even after a failed read, so that the list and the grid keep the same rows for
    // pickGridRow.
    m_lines = lines.isFound() ? *lines : QList<QuotationHotelLine>();
    quotation_hotel_grid::show(m_grid, m_lines);
}

// Fills the fields from the quotation line for the hotel and check-in date entered, narrowed to
// lineNo when one is given. It does nothing once a number is drawn, even by a save that then
// failed, so the quotation cannot overwrite such a note. When no line is found the fields stay as
// they are.
void frm_CBPT01_ANCP01::Show_QGBL02(std::optional<qint64> lineNo)
{
    if (m_number != 0)
        return;
    ReadResult<QuotationHotelLine> line = ReadResult<QuotationHotelLine>::notFound();
    {
        BusyCursor busy;
        line = QuotationHotel_Line(m_context.db, QString::number(m_identity.quotationNo), m_fields->hotelCode->text(),
                                   m_fields->checkIn->date(), lineNo);
    }
    if (line.isFailed())
        m_context.messages->info(this, line.error());
    if (line.isFound())
        m_fields->fillFrom(*line);
}

void frm_CBPT01_ANCP01::pickGridRow(int row)
{
    // The blank trailing row (or the empty layout) picks nothing but clears the codes.
    const bool aLine = row >= 1 && row <= m_lines.size();
    // Grid rows count from 1 and the list from 0: with three lines, row 3 is m_lines[2] and row 4
    // gives a default line.
    const QuotationHotelLine line = aLine ? m_lines[row - 1] : QuotationHotelLine{};
    // The hotel is also the party of the note, so one code goes into both boxes. Codes and dates
    // are set before Show_QGBL02, which reads the hotel code and check-in date back from the
    // fields.
    m_fields->partyCode->setText(line.hotelCode);
    m_fields->hotelCode->setText(line.hotelCode);
    m_fields->setStayDates(line.checkIn, line.checkOut);
    m_fields->Show_PartyName();
    if (aLine)
        Show_QGBL02(line.lineNo);
}

void frm_CBPT01_ANCP01::Save_Record()
{
    // Action 3 is the one Chk_DocStatus turns off under APPRV, so an approved note on show is not
    // saved again.
    if (!m_toolbar->action(3)->isEnabled())
        return;
    HotelNoteEntry entry = m_fields->entry();
    // The number and the booking are kept by the form, not by m_fields. The number is 0 on a first
    // save and the one already drawn when a failed save is tried again.
    entry.number = m_number;
    entry.bookingCode = m_identity.docCode;
    entry.bookingNo = m_identity.docNo;
    HotelNoteCheck check;
    if (!m_fields->checkAndConfirm(HotelNoteSave::Entry, entry, check))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = HotelNote_SaveNew(m_context.db, entry, check, m_context.login->User_FullName, m_number);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    if (!Posting_TellSaved(*m_context.messages, this, saved, "ANCP01 - HOTEL SUCCESSFULLY DONE ...."))
        return;
    showValue(m_docNo, QString::number(m_number));
    Show_Record();
    // Reached only after a successful save, and also when Show_Record could not read the note
    // back, since the booking has changed either way.
    m_booking.Load_ANCPHotel();
    m_booking.Load_Outstanding();
}

// Clears the form before it reads, so a note that cannot be read leaves no typed values looking
// like stored ones.
void frm_CBPT01_ANCP01::Show_Record()
{
    // A failed read is told once: the note's read would fail alike.
    if (!Load_Init(false))
        return;
    ReadResult<StoredHotelNote> note = ReadResult<StoredHotelNote>::notFound();
    {
        BusyCursor busy;
        note = HotelNote_Read(m_context.db, m_number, HotelNoteRead::ApprovedOnly);
    }
    if (note.isFailed())
        m_context.messages->info(this, note.error());
    if (!note.isFound())
        return;
    m_fields->showStored(*note);
    m_docDate->setDate(note->docDate);
    // Run again because the call inside Load_Init came before the stored note, and with it its
    // status, was shown.
    Chk_DocStatus();
}
