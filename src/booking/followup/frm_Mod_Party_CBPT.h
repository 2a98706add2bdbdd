#pragma once
#include "app/app_context.h"
#include "booking/followup/party_change.h"
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class VbGrid;

// MODIFY PARTY IN CBPT: moves the booking shown, and the money received
// against it, from its bill-to party to another.
//
// The change acts on the booking shown and its party as shown, kept in a
// typed member, never on a number typed into the box since.
class frm_Mod_Party_CBPT : public QDialog {
    Q_OBJECT
public:
    explicit frm_Mod_Party_CBPT(AppContext &context, QWidget *parent = nullptr);

    // Before the form opens: every open booking form (operations and sales)
    // under `mainWindow` is closed once the user agrees, as it may show the
    // party about to change. False when the user keeps them: the form then
    // does not open.
    static bool closeBookingForms(AppContext &context, QWidget *mainWindow);

    void Load_Init();
    void Show_CBPTDetails();
    void Load_EmptyFRGrid();
    // Lists the booking's approved receipts as read.
    void Load_FRGrid(const ReadResult<GridRows> &receipts);
    // False when the party could not be read (the failure is told).
    bool Show_PartyName();
    void Save_Record();

private:
    void buildControls();

    AppContext &m_context;
    std::optional<BookingForPartyChange> m_shown;
    std::optional<qint64> m_newParty;  // the code whose name lbl_PartyName shows

    QLabel *m_docCode = nullptr, *m_docDate = nullptr, *m_leadNo = nullptr, *m_quotNo = nullptr,
           *m_oldCode = nullptr, *m_oldName = nullptr, *m_newName = nullptr;
    QLineEdit *m_number = nullptr, *m_partyCode = nullptr;
    VbGrid *m_grid = nullptr;
};

inline const QString kCloseBookingFormsText =
    " THE CBPT FORM IS OPEN: IT WILL BE CLOSED AND WHAT IS NOT SAVED THERE WILL BE LOST ....\r\n"
    " DO YOU WANT TO PROCEED (Y/N) ?";
