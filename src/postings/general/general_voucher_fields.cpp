/*
 * Builds the widgets of the general voucher form and lays them out as captioned rows in one frame.
 * The twin's traits decide the captions of bank and balance and whether the collected-by box and
 * the wait notice exist. The lists are created empty, and the form fills them and connects their
 * signals afterwards. The returned struct holds plain pointers to widgets owned by the form
 * through Qt's parent chain, so they are valid only as long as the form lives.
 */
#include "postings/general/general_voucher_fields.h"
#include "app/key_filters.h"
#include "app/masked_date_box.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Places the rows of captions and their fields.
class Rows {
public:
    explicit Rows(QGridLayout *grid) : m_grid(grid) {}

    // Places one row over four columns: the caption in column 0, the field in column 1, the rest
    // beside it. A lone field spans columns 1 to 3. The last widget beside a field takes what is
    // left: a single one spans columns 2 and 3 (2 - 0), the second of two gets column 3 (2 - 1). A
    // third would get a span of 0, so two is the limit.
    void add(const QString &caption, QWidget *field, const QList<QWidget *> &beside = {})
    {
        // The grid must already be set on its frame, or parentWidget() would be null and the label
        // would have no parent here.
        auto *label = new QLabel(caption, m_grid->parentWidget());
        // Makes the letter after & in the caption move the focus to the field.
        label->setBuddy(field);
        m_grid->addWidget(label, m_row, 0);
        if (beside.isEmpty()) {
            m_grid->addWidget(field, m_row, 1, 1, 3);
        } else {
            m_grid->addWidget(field, m_row, 1);
            for (int i = 0; i < beside.size(); ++i)
                m_grid->addWidget(beside[i], m_row, 2 + i, 1, i + 1 == beside.size() ? 2 - i : 1);
        }
        ++m_row;
    }

private:
    QGridLayout *m_grid;
    int m_row = 0;
};

QLabel *caption(QWidget *parent, const QString &text)
{
    return new QLabel(text, parent);
}

// The notice is a child of the form but in none of its layouts, so it can lie over the fields;
// whoever shows it must give it its geometry.
void buildNotice(QWidget *form, VoucherFields &f)
{
    f.notice = new QFrame(form);
    f.notice->setObjectName("Frame2");
    f.notice->setFrameShape(QFrame::Box);
    // Without a filled background the fields beneath would show through.
    f.notice->setAutoFillBackground(true);
    f.noticeText = new QLabel(f.notice);
    f.noticeText->setObjectName("lbl_Msg2");
    f.noticeText->setAlignment(Qt::AlignCenter);
    QFont bold = f.noticeText->font();
    bold.setBold(true);
    f.noticeText->setFont(bold);
    auto *layout = new QVBoxLayout(f.notice);
    layout->addWidget(f.noticeText);
    f.notice->hide();
}

// Chains neighbours pair by pair; a list of fewer than two widgets has no pair and changes
// nothing.
void setEnterOrder(const QList<QWidget *> &order)
{
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace

// Leaves out the party code and its search button, which have locks of their own in the status
// rules. The collected-by box is added only where the twin has one.
QList<QWidget *> VoucherFields::lockedWithStatus() const
{
    QList<QWidget *> fields = {docDate, accCode, ownBank, payMode, instrNo, instrDate, instrBank, amount, remarks};
    if (collectedBy)
        fields << collectedBy;
    return fields;
}

VoucherFields buildVoucherFields(QWidget *form, const VoucherTwinTraits &traits, QToolBar *toolbar)
{
    VoucherFields f;
    auto *frame = new QGroupBox(form);
    auto *grid = new QGridLayout(frame);
    Rows rows(grid);

    // The object names are more than labels: a refused save names its field by them, and the form
    // finds the box to focus that way. Renaming one here breaks that link.
    f.docCode = Posting_MakeLabel(frame, "lbl_DocCode");
    f.docNo = Posting_MakeLabel(frame, "lbl_DocNO");
    f.docDate = Posting_MakeDatePicker(frame, "txt_DocDate");
    f.partyCode = Posting_MakeBox(frame, "txt_PartyCode", 18);
    installKeyFilter(f.partyCode, KeyFilterKind::DigitsMinus);
    f.srcParty = new QPushButton(":::", frame);
    f.srcParty->setObjectName("Cmd_SrcParty");
    f.srcParty->setMaximumWidth(40);
    f.partyName = Posting_MakeLabel(frame, "lbl_PartyName");
    f.partyType = Posting_MakeLabel(frame, "lbl_PartyType");
    f.accCode = Posting_MakeList(frame, "Cmb_AccCode");
    f.accDesc = Posting_MakeLabel(frame, "lbl_AccDesc");
    f.ownBank = Posting_MakeList(frame, "Cmb_DepBank");
    f.ownBankId = Posting_MakeLabel(frame, "lbl_BankID");
    f.payMode = Posting_MakeList(frame, "Cmb_PayMode");
    f.payModeId = Posting_MakeLabel(frame, "lbl_PayModeID");
    // Held to what INSTR_NO stores.
    f.instrNo = Posting_MakeBox(frame, "txt_InstrNO", 50);
    installKeyFilter(f.instrNo, KeyFilterKind::UpperCase);
    f.instrDate = new MaskedDateBox(frame);
    f.instrDate->setObjectName("txt_InstrDate");
    installSelectAllOnFocus(f.instrDate);
    f.instrBank = Posting_MakeList(frame, "Cmb_Bank");
    f.instrBankId = Posting_MakeLabel(frame, "lbl_InstrBankID");
    f.amount = Posting_MakeBox(frame, "txt_Amount", 20);
    installKeyFilter(f.amount, KeyFilterKind::DigitsMinus);
    f.balance = Posting_MakeLabel(frame, "lbl_Balance");
    f.words = Posting_MakeLabel(frame, "lbl_AmtInWords");
    f.words->setWordWrap(true);
    f.words->setMinimumHeight(40);
    // Connects the amount to its words, so setting the amount from code rewrites them too.
    Posting_WatchAmount(f.amount, f.words);
    f.remarks = Posting_MakeBox(frame, "txt_Remarks", 200);
    installKeyFilter(f.remarks, KeyFilterKind::UpperCase);
    // Without this trait the pointer stays null, and code using the box tests for that.
    if (traits.collectedBy) {
        f.collectedBy = Posting_MakeBox(frame, "txt_CollectedBy", 50);
        installKeyFilter(f.collectedBy, KeyFilterKind::UpperCase);
    }
    f.createdBy = Posting_MakeLabel(frame, "lbl_CreatedBY");
    f.updatedBy = Posting_MakeLabel(frame, "lbl_UpdateBY");
    f.docStatus = Posting_MakeLabel(frame, "lbl_DocStatus");

    rows.add("DOCUMENT CODE", f.docCode);
    rows.add("DOCUMENT NO", f.docNo);
    rows.add("DOCUMENT &DATE", f.docDate);
    rows.add("PARTY &CODE", f.partyCode, {f.srcParty});
    rows.add("PARTY NAME", f.partyName);
    rows.add("PARTY TYPE", f.partyType);
    rows.add("ACCO&UNT CODE", f.accCode);
    rows.add("ACCOUNT DESC", f.accDesc);
    rows.add(traits.bankCaption, f.ownBank, {f.ownBankId});
    rows.add("PAYMENT &MODE", f.payMode, {f.payModeId});
    rows.add("INSTR&UMENT NO", f.instrNo);
    rows.add("INSTR&UMENT DATE", f.instrDate);
    rows.add("BANK &NAME", f.instrBank, {f.instrBankId});
    // Two widgets beside the field: the balance caption goes to column 2 and the balance to column
    // 3.
    rows.add("AM&OUNT INR /-", f.amount, {caption(frame, traits.balanceCaption), f.balance});
    rows.add("AMOUNT IN WORDS", f.words);
    rows.add("REMAR&KS", f.remarks);
    if (f.collectedBy)
        rows.add("CO&LLECTED BY", f.collectedBy);
    rows.add("CREATED BY", f.createdBy);
    rows.add("UPDATED BY", f.updatedBy);
    rows.add("DOCUMENT STATUS", f.docStatus);
    // Spare width is shared two to one between the field column and the last column.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    frame->setMinimumWidth(680);

    auto *layout = new QVBoxLayout(form);
    // The menu bar place keeps the toolbar at the top edge, outside the margins of the layout.
    layout->setMenuBar(toolbar);
    layout->addWidget(frame);
    if (traits.pleaseWaitNotice)
        buildNotice(form, f);

    // The order follows the entry of a voucher and not the rows: the document date and the search
    // button come last. The party code stands at both ends, so the closing pair puts it right
    // after the search button.
    QList<QWidget *> order = {f.partyCode, f.accCode, f.ownBank, f.payMode, f.instrNo, f.instrDate,
                              f.instrBank, f.amount, f.remarks};
    if (f.collectedBy)
        order << f.collectedBy;
    order << f.docDate << f.srcParty << f.partyCode;
    setEnterOrder(order);
    return f;
}
