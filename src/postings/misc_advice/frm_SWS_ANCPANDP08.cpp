#include "postings/misc_advice/frm_SWS_ANCPANDP08.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "db/ledger.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include <QLabel>

frm_SWS_ANCPANDP08::frm_SWS_ANCPANDP08(AppContext &context, QWidget *parent)
    : SwsForm(context, Mode::Entry, parent)
{
    setObjectName("frm_SWS_ANCPANDP08");
    setWindowTitle("SINGLE WINDOW SERVICE");
    Load_ANDP_Services();
    Load_Init(true);
}

void frm_SWS_ANCPANDP08::Load_Init(bool newRecord)
{
    if (newRecord) {
        m_customerNo = 0;
        m_vendorNo = 0;
        showValue(m_docNoLabel, "0");
        showValue(m_inDocNo, "0");
    }
    clearFields();
}

void frm_SWS_ANCPANDP08::Save_Record()
{
    if (!saveEnabled())
        return;
    SwsEntry entry = gatherEntry();
    entry.customerNo = m_customerNo;
    entry.vendorNo = m_vendorNo;
    const std::optional<SwsCheck> check = checkAndConfirm(entry, SwsStep::Entry);
    if (!check)
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = Sws_SaveNew(m_context.db, entry, *check, m_context.login->User_FullName);
    }
    // Numbers drawn stay with the form for the next save; they are shown only once stored.
    m_customerNo = entry.customerNo;
    m_vendorNo = entry.vendorNo;
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    showValue(m_docNoLabel, QString::number(m_customerNo));
    showValue(m_inDocNo, QString::number(m_vendorNo));
    // The pair is written: locked even when it cannot be shown again, so that
    // no second save writes the same service again.
    if (!Show_Record()) {
        showValue(m_status, ledger::kApproved);
        Chk_DocStatus();
    }
}

bool frm_SWS_ANCPANDP08::Show_Record()
{
    ReadResult<StoredSws> stored = ReadResult<StoredSws>::notFound();
    {
        BusyCursor busy;
        stored = Sws_Read(m_context.db, m_customerNo);
    }
    if (stored.isFailed())
        m_context.messages->info(this, stored.error());
    if (!stored.isFound())
        return false;
    Load_Init(false);
    // The service box keeps the head that the save has just written.
    showStored(*stored, false);
    Chk_DocStatus();
    return true;
}
