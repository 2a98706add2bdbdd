/*
 * Calls up a stored pair of notes by the number typed, lets its fields be changed and writes the
 * pair back. Show_Record sets m_shown from what the read found, and Save_Record takes its target
 * numbers from there, after stillShown has compared them with the number box. A successful save
 * ends in Show_Record, so the form then shows what is stored, not what was typed.
 */
#include "postings/misc_advice/frm_SWS_ANCPANDP08_Mod.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include <QLabel>
#include <QLineEdit>

frm_SWS_ANCPANDP08_Mod::frm_SWS_ANCPANDP08_Mod(AppContext &context, QWidget *parent)
    : SwsForm(context, Mode::Modification, parent)
{
    setObjectName("frm_SWS_ANCPANDP08_Mod");
    setWindowTitle("MODIFY SINGLE WINDOWS SERVIER ( ANDP-ANCP08 )");
    onEnter(m_docNoBox, [this] { Show_Record(); });
    Load_ANDP_Services();
    Load_Init(true);
}

void frm_SWS_ANCPANDP08_Mod::Load_Init(bool newRecord)
{
    // With false the number box keeps what the user typed, because Show_Record reads it straight
    // after this call.
    if (newRecord) {
        m_shown.reset();
        m_docNoBox->setText("0");
        showValue(m_inDocNo, "0");
    }
    clearFields();
}

void frm_SWS_ANCPANDP08_Mod::Show_Record()
{
    // Forgotten before the read, so a number that is invalid or not found leaves no pair for a
    // save to write to.
    m_shown.reset();
    Load_Init(false);
    const std::optional<qint64> number = wholeNumber(m_docNoBox->text().trimmed());
    if (number) {
        ReadResult<StoredSws> stored = ReadResult<StoredSws>::notFound();
        {
            BusyCursor busy;
            stored = Sws_Read(m_context.db, *number);
        }
        if (stored.isFailed())
            m_context.messages->info(this, stored.error());
        if (stored.isFound()) {
            m_shown = ShownPair{stored->customerNo, stored->vendorNo};
            showValue(m_inDocNo, QString::number(stored->vendorNo));
            showStored(*stored, true);
        }
    }
    Chk_DocStatus();
}

// Nothing is written unless the number box still names the pair last called up.
bool frm_SWS_ANCPANDP08_Mod::stillShown()
{
    // With 12 called up and the box since changed to 15, the save is refused. A box that holds no
    // number is refused as well, since an empty optional differs from any value.
    QString refusal;
    if (!m_shown)
        refusal = "PLEASE CALL UP A SERVICE BY ITS DOCUMENT NO FIRST ....";
    else if (wholeNumber(m_docNoBox->text().trimmed()) != m_shown->customerNo)
        refusal = "THE DOCUMENT NO WAS CHANGED AFTER THE SERVICE WAS CALLED UP, PRESS ENTER TO CALL IT UP ....";
    if (refusal.isEmpty())
        return true;
    m_context.messages->info(this, refusal);
    m_docNoBox->setFocus();
    return false;
}

void frm_SWS_ANCPANDP08_Mod::Save_Record()
{
    if (!saveEnabled() || !stillShown())
        return;
    SwsEntry entry = gatherEntry();
    entry.customerNo = m_shown->customerNo;
    entry.vendorNo = m_shown->vendorNo;
    const std::optional<SwsCheck> check = checkAndConfirm(entry, SwsStep::Modification);
    if (!check)
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = Sws_SaveChanges(m_context.db, entry, *check, m_context.login->User_FullName);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "MODIFICATION SUCCESSFULLY DONE ....");
    Show_Record();
}
