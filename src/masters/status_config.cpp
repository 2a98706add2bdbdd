/*
 * Holds the settings that turn one shared form into the lead, hotel and two CBPT status masters.
 * Each accessor builds its configuration on the first call and returns a reference to that same
 * constant object ever after. The CBPT masters start from cbptCommon and add their own table,
 * codes and captions, and order() assembles the focus sequence of each master around the colour
 * boxes they share.
 */
#include "masters/status_config.h"

namespace {

// The lead table names its colour columns with L_, while the other masters share the H_ names
// below. Each list runs red, green, blue.
const QStringList kLeadBack = {"L_RED", "L_GREEN", "L_BLUE"};
const QStringList kLeadFore = {"L_F_RED", "L_F_GREEN", "L_F_BLUE"};
const QStringList kBack = {"H_RED", "H_GREEN", "H_BLUE"};
const QStringList kFore = {"H_F_RED", "H_F_GREEN", "H_F_BLUE"};
// These must equal the object names the form gives its colour boxes, because the form looks up
// each focus step by name and skips a name it does not find.
const QStringList kColourBoxes = {"txt_R", "txt_G", "txt_B", "txt_FR", "txt_FG", "txt_FB"};

// Puts the six colour boxes between the fields before them and the controls after them. With two
// names in head and three in tail, as for the operations statuses, the result has 2 + 6 + 3 = 11
// steps.
QStringList order(const QStringList &head, const QStringList &tail)
{
    return head + kColourBoxes + tail;
}

// Sets what the two CBPT masters have in common. The caller still has to add the form name,
// caption, table, code column, counter code, picker codes and focus order; a flag not set here
// keeps the default of the struct.
StatusMasterConfig cbptCommon()
{
    StatusMasterConfig c;
    c.nameColumn = "CBPT_STATUS";
    c.orderColumn = "CBPT_SLNO";
    c.backColumns = kBack;
    c.foreColumns = kFore;
    c.seedRow = true;
    c.nameCaption = "CBPT &STATUS";
    c.orderCaption = "CBPT S&LNO";
    c.blankNameMessage = "PLEASE ENTER CBPT STATUS TYPE ....";
    c.confirmFirstLine = " YOU ARE ABOUT TO UPDATUS CBPT STATUS ";
    c.successMessage = "CBPT STATUS SUCCESSFULLY UPDATED .....";
    return c;
}

} // namespace

const StatusMasterConfig &leadStatusConfig()
{
    // The lambda runs once, on the first call, and the language guarantees this even when several
    // threads call together. The inner c is the object being filled and hides the static one of
    // the same name.
    static const StatusMasterConfig c = [] {
        StatusMasterConfig c;
        c.formName = "frm_LeadStatus";
        c.caption = "LEAD STATUS MAINTENANCE";
        c.table = "M_TBL_LEADSTATUS";
        c.codeColumn = "LEADSTATUS_CODE";
        c.counterCode = "LEADSTAT";
        c.nameColumn = "LEAD_STATUS";
        c.orderColumn = "LEAD_SLNO";
        c.backColumns = kLeadBack;
        c.foreColumns = kLeadFore;
        c.locks = {{"LEAD_LOCK", "Cmb_Lock", "LEAD LOC&K (Y/N)"}};
        // At most one lead status should carry "Y", so a save with "Y" takes the flag from the
        // other rows.
        c.exclusiveLock = true;
        c.lockInList = true;
        // Each master has its own pair of caller codes, from 1 and 2 here up to 7 and 8 for the
        // operations statuses, so that no two colour buttons pass the same one.
        c.pickerBack = 1;
        c.pickerFore = 2;
        c.nameCaption = "LEAD &STATUS";
        c.orderCaption = "LEAD S&LNO";
        c.blankNameMessage = "PLEASE ENTER LEAD STATUS TYPE ....";
        c.confirmFirstLine = " YOU ARE ABOUT TO UPDATUS LEAD STATUS ";
        c.successMessage = "LEAD STATUS SUCCESSFULLY UPDATED .....";
        c.focusOrder = order({"txt_Status", "txt_SlNO", "Cmb_Lock"}, {"Cmb_PickColor", "Grid1", "Cmb_PickColor2"});
        return c;
    }();
    return c;
}

const StatusMasterConfig &hotelStatusConfig()
{
    static const StatusMasterConfig c = [] {
        StatusMasterConfig c;
        c.formName = "frm_HotelStatus";
        c.caption = "HOTEL STATUS";
        c.table = "M_TBL_HOTELSTATUS";
        c.codeColumn = "HOTELSTATUS_CODE";
        c.counterCode = "HOTLSTAT";
        c.nameColumn = "HOTEL_STATUS";
        c.orderColumn = "HOTEL_SLNO";
        c.backColumns = kBack;
        c.foreColumns = kFore;
        c.locks = {{"HOTEL_LOCK", "Cmb_Lock", "HOTEL LOC&K (Y/N)"}};
        // The lock is shown in the list as for leads, but exclusiveLock stays false, so several
        // hotel statuses can be locked at once.
        c.lockInList = true;
        c.seedRow = true;
        c.pickerBack = 3;
        c.pickerFore = 4;
        c.nameCaption = "HOTEL &STATUS";
        c.orderCaption = "HOTEL S&LNO";
        c.blankNameMessage = "PLEASE ENTER HOTEL STATUS TYPE ....";
        c.confirmFirstLine = " YOU ARE ABOUT TO UPDATUS HOTEL STATUS ";
        c.successMessage = "HOTEL STATUS SUCCESSFULLY UPDATED .....";
        c.focusOrder = order({"txt_Status", "txt_SlNO", "Cmb_Lock"}, {"Grid1", "Cmb_PickColor2", "Cmb_PickColor"});
        return c;
    }();
    return c;
}

const StatusMasterConfig &cbptStatusConfig()
{
    static const StatusMasterConfig c = [] {
        StatusMasterConfig c = cbptCommon();
        c.formName = "frm_CBPTSTATUS";
        c.caption = "MAINTAIN CBPT STATUS";
        c.table = "M_TBL_CBPT_STATUS";
        c.codeColumn = "CBPTSTATUS_CODE";
        c.counterCode = "CBPTSTAT";
        // More than one entry makes the form place the drop-downs in a column to the right and
        // open wider. Each column name is also the key under which the form keeps that flag in a
        // StatusRecord.
        c.locks = {
            {"LCK_LEAD", "Cmb_LckLead", "LOCK LEAD (Y/N)"},
            {"LCK_QUOT", "Cmb_LckQuot", "LOCK QUOTATION (Y/N)"},
            {"LCK_MONEYRCPT", "Cmb_LckMR", "LOCK MONEY RECPT (Y/N)"},
            {"LCK_ANCP01", "Cmb_LckANCP01", "LOCK ANCP01 (Y/N)"},
            {"LCK_ANCP02", "Cmb_LckANCP02", "LOCK ANCP02 (Y/N)"},
            {"LCK_ANCP03", "Cmb_LckANCP03", "LOCK ANCP03 (Y/N)"},
            {"LCK_PAYMENT", "Cmb_LckPayment", "LOCK PAYMENT (Y/N)"},
            {"LCK_CBPT", "Cmb_LckCBPT", "LOCK CBPT (Y/N)"},
        };
        // New and the clearing before a record is shown set all eight flags back to "N", so none
        // is carried over from the status shown before.
        c.newClearsLocks = true;
        c.reloadAfterSave = true;
        c.pickerBack = 5;
        c.pickerFore = 6;
        // The lock drop-downs are taken from the list above, so a flag added there joins the focus
        // order by itself. With eight flags the sequence has 2 + 6 + 3 + 8 = 19 steps.
        QStringList tail = {"Cmb_PickColor", "Cmb_PickColor2", "Grid1"};
        for (const StatusLockFlag &lock : c.locks)
            tail << lock.comboName;
        c.focusOrder = order({"txt_Status", "txt_SlNO"}, tail);
        return c;
    }();
    return c;
}

const StatusMasterConfig &cbptOpsStatusConfig()
{
    static const StatusMasterConfig c = [] {
        // No locks are added, so the form shows no lock drop-down for this master.
        StatusMasterConfig c = cbptCommon();
        c.formName = "frm_CBPTSTATUS_OPS";
        c.caption = "CBPT STATUS BY OPERATION TEAM";
        c.table = "M_TBL_CBPT_STATUS_OPS";
        c.codeColumn = "CBPTSTATUS_CODE_O";
        c.counterCode = "CBPTSTAT_OPS";
        c.pickerBack = 7;
        c.pickerFore = 8;
        c.focusOrder = order({"txt_Status", "txt_SlNO"}, {"Grid1", "Cmb_PickColor2", "Cmb_PickColor"});
        return c;
    }();
    return c;
}

const QList<const StatusMasterConfig *> &allStatusConfigs()
{
    // The pointers lead to the static objects of the accessors, so they stay valid while the
    // program runs and must not be deleted. The first call builds any configuration that was not
    // yet in use.
    static const QList<const StatusMasterConfig *> all = {&leadStatusConfig(), &hotelStatusConfig(),
                                                          &cbptStatusConfig(), &cbptOpsStatusConfig()};
    return all;
}
