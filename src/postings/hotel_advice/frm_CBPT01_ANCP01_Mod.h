#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include <QDialog>

class HotelNoteFields;

// MODIFY ADVICIE NOTE CREDIT POSTING  - HOTEL ( ANCP01 ): an approved hotel
// advice note fetched by its number and rewritten in place. The save acts on
// the note that was fetched, whatever number is typed in the box since.
class frm_CBPT01_ANCP01_Mod : public QDialog {
    Q_OBJECT
public:
    explicit frm_CBPT01_ANCP01_Mod(AppContext &context, QWidget *parent = nullptr);
    ~frm_CBPT01_ANCP01_Mod() override;

    bool Load_Init(bool newNote);  // false when a read failed (and was told)
    void Chk_DocStatus();
    void Show_Record();
    void Save_Record();
    HotelNoteFields *fields() const { return m_fields; }

private:
    void buildControls();
    void showNumber(qint64 number);

    AppContext &m_context;
    qint64 m_fetched = 0;          // the note shown; 0 while none is
    QString m_bookingCode;         // the fetched note's booking
    qint64 m_bookingNo = 0;
    FormToolbar *m_toolbar = nullptr;
    HotelNoteFields *m_fields = nullptr;
    QLabel *m_docCode = nullptr;
    QLineEdit *m_docNo = nullptr;
    QLabel *m_inDocCode = nullptr;
    QLabel *m_inDocNo = nullptr;
    QDateEdit *m_docDate = nullptr;
    QLabel *m_updateByOn = nullptr;
};
