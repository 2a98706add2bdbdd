#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "booking/booking_host.h"
#include "postings/hotel_advice/quotation_hotel_lines.h"
#include <QDialog>

class HotelNoteFields;

// ADVICE NOTE CREDIT POSTING - HOTEL ( ANCP01 ): a new hotel advice note for
// the booking open beneath it, filled by hand or from one of the quotation's
// hotel lines. After a save it shows the stored note, locked, until New.
class frm_CBPT01_ANCP01 : public QDialog {
    Q_OBJECT
public:
    frm_CBPT01_ANCP01(AppContext &context, BookingHost &booking, QWidget *parent = nullptr);
    ~frm_CBPT01_ANCP01() override;

    bool Load_Init(bool newNote);  // false when a read failed (and was told)
    void Chk_DocStatus();
    void Load_HotelGrid();
    // Fills a new note from the quotation line of the hotel and check-in shown;
    // `lineNo` names the very line (a double click), else the lowest of them.
    void Show_QGBL02(std::optional<qint64> lineNo = std::nullopt);
    void Save_Record();
    void Show_Record();
    HotelNoteFields *fields() const { return m_fields; }

private:
    void buildControls();
    void pickGridRow(int row);

    AppContext &m_context;
    BookingHost &m_booking;
    BookingIdentity m_identity;  // read at every Load_Init
    qint64 m_number = 0;         // the note's number; 0 until its first save draws one
    QList<QuotationHotelLine> m_lines;  // the grid's rows 1 on
    FormToolbar *m_toolbar = nullptr;
    HotelNoteFields *m_fields = nullptr;
    QLabel *m_docCode = nullptr;
    QLabel *m_docNo = nullptr;
    QLabel *m_inDocCode = nullptr;
    QLabel *m_inDocNo = nullptr;
    QLabel *m_quotNo = nullptr;
    QDateEdit *m_docDate = nullptr;
    VbGrid *m_grid = nullptr;
};
