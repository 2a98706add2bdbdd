#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "postings/advice_notes/advice_note.h"
#include <QPointer>
#include <QWidget>
#include <optional>

class BookingHost;

// The vehicle advice note frm_CBPT01_ANCP02 and the other-charge advice note
// frm_CBPT01_ANCP03, opened modally from the booking form: one form, the kind
// telling them apart. A note is entered for the booking, saved as its row,
// shown again locked, and the booking form reloads its grid and outstanding.
//
// Their modifications frm_CBPT01_ANCP02_Mod and frm_CBPT01_ANCP03_Mod, from
// the menu, are the same form without a booking: a note is fetched by its
// typed number, and the note fetched (never a number typed since) is
// rewritten in place while it is still approved.
class frm_AdviceNote : public QWidget {
    Q_OBJECT
public:
    frm_AdviceNote(AppContext &context, NoteKind kind, BookingHost &host, QWidget *parent = nullptr);
    // The modification form.
    frm_AdviceNote(AppContext &context, NoteKind kind, QWidget *parent = nullptr);
    ~frm_AdviceNote() override;

    bool Load_Init(bool newNote);  // false when a read failed (and was told)
    // False when the party could not be read (the failure is told).
    bool Show_PartyName();
    void Calc_Amount();
    void Save_Record();
    bool Show_Record();
    void Chk_DocStatus();
    void Load_GridVeh();

    qint64 documentNumber() const { return m_number; }

private:
    bool isVehicle() const { return m_kind == NoteKind::Vehicle; }
    bool isModification() const { return m_host == nullptr; }
    void setUp();
    void buildFields();
    void wireEvents();
    void loadItems();
    // The code of the item chosen, looked up unless `lookUp` is false (then none).
    bool showItemCode(bool lookUp = true);  // false when the look-up failed (and was told)
    AdviceNoteEntry gather() const;
    void rewrite(const AdviceNoteEntry &entry, const CheckedNote &checked);

    AppContext &m_context;
    const NoteKind m_kind;
    QPointer<QWidget> m_hostWidget;  // gone once the booking form is closed
    BookingHost *m_host = nullptr;

    FormToolbar *m_toolbar = nullptr;
    QLabel *m_docCode = nullptr, *m_docNo = nullptr, *m_inDocCode = nullptr, *m_inDocNo = nullptr;
    QLabel *m_quotNo = nullptr, *m_qovNo = nullptr, *m_updated = nullptr;
    QLineEdit *m_docNoBox = nullptr;  // the modification's number box
    QDateEdit *m_docDate = nullptr, *m_start = nullptr, *m_end = nullptr;
    QLineEdit *m_partyCode = nullptr, *m_billNo = nullptr, *m_count = nullptr, *m_rate = nullptr,
              *m_remarks = nullptr;
    QPushButton *m_srcParty = nullptr;
    QLabel *m_partyName = nullptr, *m_partyType = nullptr, *m_itemCodeLabel = nullptr, *m_total = nullptr,
           *m_status = nullptr, *m_created = nullptr;
    QComboBox *m_item = nullptr;
    VbGrid *m_days = nullptr;

    // The record on the form.
    qint64 m_number = 0;
    QString m_bookingCode;
    qint64 m_bookingNo = 0;
    qint64 m_quotationNo = 0;
    QDate m_tourStart;
    qint64 m_partyCodeFound = 0;
    QString m_partyNameFound;
    std::optional<QString> m_itemCode;
    bool m_saving = false;
};
