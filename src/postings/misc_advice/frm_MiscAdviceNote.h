#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "postings/misc_advice/misc_note.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include <QDialog>

// The plain credit note (frm_ANCP08) and debit note (frm_ANDP08): one form,
// two setups. It enters new notes only; after a save it shows the note it has
// just written, locked, until New.
class frm_MiscAdviceNote : public QDialog {
    Q_OBJECT
public:
    frm_MiscAdviceNote(AppContext &context, const MiscNoteSetup &setup, QWidget *parent = nullptr);
    ~frm_MiscAdviceNote() override;

    void Load_Init(bool newNote);
    void Show_PartyName();
    void Chk_DocStatus();
    void Save_Record();
    bool Show_Record();  // false when the read was cancelled: the form is left as it was

private:
    void buildControls();
    void searchParty();
    void showParty(const NoteParty &party);

    AppContext &m_context;
    const MiscNoteSetup &m_setup;
    qint64 m_number = 0;  // the number drawn by the last save, 0 for a new note
    FormToolbar *m_toolbar = nullptr;
    PartyDocHead m_head;
    QLabel *m_partyType = nullptr;
    QLineEdit *m_desc = nullptr;
    QLineEdit *m_amount = nullptr;
    QLabel *m_words = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_createdByOn = nullptr;
};
