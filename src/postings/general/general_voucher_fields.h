#pragma once
#include "app/form_widgets_fwd.h"
#include "postings/general/general_voucher_twins.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QList>

class QFrame;
class QToolBar;

// The controls of a general voucher form, named as the forms of the office
// name them, laid out top to bottom under the tool bar.
struct VoucherFields : PartyDocHead {
    QLabel *partyType = nullptr;
    QComboBox *accCode = nullptr;
    QLabel *accDesc = nullptr;
    QComboBox *ownBank = nullptr;  // Cmb_DepBank: paid from, or deposited to
    QLabel *ownBankId = nullptr;
    QComboBox *payMode = nullptr;
    QLabel *payModeId = nullptr;
    QLineEdit *instrNo = nullptr;
    MaskedDateBox *instrDate = nullptr;
    QComboBox *instrBank = nullptr;
    QLabel *instrBankId = nullptr;
    QLineEdit *amount = nullptr;
    QLabel *balance = nullptr;
    QLabel *words = nullptr;
    QLineEdit *remarks = nullptr;
    QLineEdit *collectedBy = nullptr;  // the expense voucher's only
    QLabel *createdBy = nullptr;
    QLabel *updatedBy = nullptr;
    QLabel *docStatus = nullptr;
    QFrame *notice = nullptr;          // the income voucher's please-wait notice
    QLabel *noticeText = nullptr;

    // The entry fields that the status locks with the party code left out,
    // in the order of the form.
    QList<QWidget *> lockedWithStatus() const;
};

// Builds the controls on `form` below `toolbar`, with their key filters and
// their order for Tab and Enter.
VoucherFields buildVoucherFields(QWidget *form, const VoucherTwinTraits &traits, QToolBar *toolbar);
