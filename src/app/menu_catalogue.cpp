/*
 * Holds the whole menu tree as one flat, constant table and answers questions about it by linear
 * search. Rows are tied together by name: each row gives its parent's control name, and an entry
 * also gives the form it opens. menuEntryOfForm goes from a form to the entry that governs it.
 * menuPath goes from an item up through its parents and joins their cleaned captions into readable
 * text. Nothing changes the table after it is built, so the lookups can hand out pointers into it
 * and need no order of calls.
 */
#include "app/menu_catalogue.h"

// Builds the list on the first call and returns the same object on every later one, so callers may
// keep the reference, or pointers to its rows, while the program runs. Since C++11 the language
// lets only one thread build such a local static, and others wait for it. The list is const
// because a changed or reallocated list would leave those pointers dangling.
const QList<MenuItemDef> &menuCatalogue()
{
    // Each row fills MenuItemDef by position: name, caption, parent, isMenu, form, mode. Moving a
    // member in the struct therefore means moving it in every row. A row with isMenu true has an
    // empty form, and its Modal is only a filler. Parents stand above their children, and the
    // nesting is at most three deep, as in mnu_Master, mnu_CSP, mnu_Country. A parent must be
    // spelled exactly like the name of its row, since the compiler cannot check it and a mismatch
    // cuts the item off from the menus above it.
    static const QList<MenuItemDef> items = {
        {"mnu_Master", "&MASTER", "", true, {}, OpenMode::Modal},
        {"mnu_PLAS", "PROFILE | LOGINS | ACL | SMTP", "mnu_Master", true, {}, OpenMode::Modal},
        {"mnu_CompanyProfile", "COMPANY &PROFILE", "mnu_PLAS", false, "frm_CompanyProfile", OpenMode::Modal},
        {"mnu_Login", "CREATE LO&GINS", "mnu_PLAS", false, "frm_AddLogins", OpenMode::Alongside},
        {"mnu_GMR", "GRANT MEN&U ACCESS RIGHTS", "mnu_PLAS", false, "frm_GrantAccess", OpenMode::Alongside},
        {"mnu_SmtpServer", "SMTP SERVER ", "mnu_PLAS", false, "frm_SMTP", OpenMode::Modal},
        {"mnu_DocCode_Maintenance", "DOCUMENT CODE MAINTENANCE", "mnu_Master", false, "frm_DocCode_Masters", OpenMode::Modal},
        {"mnu_DocCode_Acc_Comb", "DOCUMENT-A/C CODES COMBINATION", "mnu_Master", false, "frm_DocCode_Acc_Combination", OpenMode::Alongside},
        {"mnu_CounterReset", "COUNTER &RESET", "mnu_Master", false, "frm_Counter", OpenMode::Modal},
        {"mnu_CSP", "COUNTR&Y | STATE | PLACE", "mnu_Master", true, {}, OpenMode::Modal},
        {"mnu_Country", "COUNTR&Y", "mnu_CSP", false, "frm_CSP_Country", OpenMode::Modal},
        {"mnu_State", "&STATE", "mnu_CSP", false, "frm_CSP_State", OpenMode::Modal},
        {"mnu_Place", "&PLACE", "mnu_CSP", false, "frm_CSP_Place", OpenMode::Modal},
        {"mnu_GroupMeetName", "GRO&UP / MEET NAME", "mnu_Master", false, "frm_GroupMeet", OpenMode::Modal},
        {"mnu_PartyType", "PART&Y TYPE", "mnu_Master", false, "frm_PartyType", OpenMode::Modal},
        {"mnu_CBPTStatus", "CBPT STATUS - ACCOUNTS", "mnu_Master", false, "frm_CBPTSTATUS", OpenMode::Modal},
        {"mnu_CBPTStatus_OPS", "CBPT STATUS - OPERATION", "mnu_Master", false, "frm_CBPTSTATUS_OPS", OpenMode::Modal},
        {"mnu_HotelS", "&HOTELS", "mnu_Master", true, {}, OpenMode::Modal},
        {"mnu_MealPlan", "&MEAL PLAN", "mnu_HotelS", false, "frm_MealPlan", OpenMode::Modal},
        {"mnu_RoomType", "&ROOM TYPE", "mnu_HotelS", false, "frm_RoomType", OpenMode::Modal},
        {"mnu_HotelStatus", "&HOTEL STATUS", "mnu_HotelS", false, "frm_HotelStatus", OpenMode::Modal},
        {"mnu_Leads", "&LEADS", "mnu_Master", true, {}, OpenMode::Modal},
        {"mnu_LeadStatus", "LEAD STAT&US", "mnu_Leads", false, "frm_LeadStatus", OpenMode::Modal},
        {"mnu_LeadType", "LEAD T&YPE", "mnu_Leads", false, "frm_LeadType", OpenMode::Modal},
        {"mnu_LeadReqType", "LEAD RE&QUEST TYPE", "mnu_Leads", false, "frm_LeadRequestType", OpenMode::Modal},
        {"mnu_VehicleBrand", "&VEHICLE BRAND", "mnu_Master", false, "frm_VehicleBrand", OpenMode::Modal},
        {"mnu_GSTMaintenance", "&GST MAINTENANCE", "mnu_Master", false, "frm_GSTMaintenance", OpenMode::Modal},
        {"mnu_TaxMaintenance", "TA&X MAINTENANCE", "mnu_Master", false, "frm_TaxMaintenance", OpenMode::Modal},
        {"mnu_BankMaintenance", "&BANK MAINTENANCE", "mnu_Master", false, "frm_Bank", OpenMode::Modal},
        {"mnu_PaymentMode", "PA&YMENT MODE", "mnu_Master", false, "frm_PaymentMode", OpenMode::Modal},
        {"mnu_Registration", "RE&GISTRATION", "", true, {}, OpenMode::Modal},
        {"mnu_AddressBook", "ADDRES BOO&K", "mnu_Registration", false, "frm_AddressBook", OpenMode::Modal},
        {"mnu_RegItinerary", "RE&GISTER ITINERARY", "mnu_Registration", false, "frm_Itinerary_Header", OpenMode::Alongside},
        {"mnu_PartyMaintenance", "PART&Y MAINTENANCE", "mnu_Registration", false, "frm_Party", OpenMode::Modal},
        {"mnu_TourConsultant", "TOUR CONS&ULTANT", "mnu_Registration", false, "frm_RegdConsultant", OpenMode::Alongside},
        {"mnu_OpsConsultant", "&OPERATION CONSULTANT", "mnu_Registration", false, "frm_Regd_Consultant_OP", OpenMode::Alongside},
        {"mnu_Transaction", "&TRANSACTION", "", true, {}, OpenMode::Modal},
        {"mnu_BFLC01", "BUSINESS LEADS FOR CONSULTANT ( BLFC01 )", "mnu_Transaction", false, "frm_BusinessLeads", OpenMode::Alongside},
        {"mnu_QGBL01", "&QUOTATION AGAINST BUSINESS LEAD ( QGBL01 )", "mnu_Transaction", false, "frm_BusinessLeads_Quotation", OpenMode::Alongside},
        {"mnu_QuotAgent_Comb", "QUOTATION - A&GENT COMBINATION", "mnu_Transaction", false, "frm_Quot_Agent_Comb", OpenMode::Modal},
        {"mnu_ReGenerateTouringDate", "RE-GENERATE TOURING DATE", "mnu_Transaction", false, "frm_GenerateTourDays", OpenMode::Modal},
        {"mnu_UpdHotelStatus", "UPDATE &HOTEL STATUS", "mnu_Transaction", false, "frm_UpdateHotelStatus", OpenMode::Alongside},
        {"mnu_CBPT01_SALES", "CUSTOMER BOOKED FOR PACKAGED TOUR ( CBPT01 ) - SALES", "mnu_Transaction", false, "frm_CBPT_SALES", OpenMode::Alongside},
        {"mnu_CBPT01", "CUSTOMER BOOKED FOR PACKAGED TOUR ( CBPT01 ) - OPS", "mnu_Transaction", false, "frm_CBPT01", OpenMode::Alongside},
        {"mnu_AssignCBPTOps", "ASSIGN CBPT TO OPERATION", "mnu_Transaction", false, "frm_CBPT_ConsOpt", OpenMode::Modal},
        {"mnu_CBPTLogsheet", "CBPT LOG SHEET - OPERATION", "mnu_Transaction", false, "frm_Update_CBPT_Ops", OpenMode::Alongside},
        {"mnu_VehBookSheet", "&VEHICLE BOOKING SHEET ( VBS001 )", "mnu_Transaction", false, "frm_VehBookSheet", OpenMode::Alongside},
        {"mnu_ModPartyCBPT", "MODIFY PART&Y FOR CBPT", "mnu_Transaction", false, "frm_Mod_Party_CBPT", OpenMode::Modal},
        {"mnu_CBPT_Feedback", "CBPT FEEDBAC&K FORM ", "mnu_Transaction", false, "frm_FeedBackForm", OpenMode::Modal},
        {"mnu_ModifyANCP", "MODIFY ANCP", "mnu_Transaction", true, {}, OpenMode::Modal},
        {"mnu_Modify_ANCP01", "MODIFY ADVICE NOTE CREDIT POSTING - HOTEL ( ANCP01 )", "mnu_ModifyANCP", false, "frm_CBPT01_ANCP01_Mod", OpenMode::Modal},
        {"mnu_Modify_ANCP02", "MODIFY ADVICE NOTE CREDIT POSTING - VEHICLE ( ANCP02 )", "mnu_ModifyANCP", false, "frm_CBPT01_ANCP02_Mod", OpenMode::Modal},
        {"mnu_Modify_ANCP03", "MODIFY ADVICE NOTE CREDIT POSTING - OTHRCHRG ( ANCP03 )", "mnu_ModifyANCP", false, "frm_CBPT01_ANCP03_Mod", OpenMode::Modal},
        {"mnu_Mod_SWS_ANCPANDP08", "MODIFY SINGLE &WINDOW SERVICE ( ANCP-ANDP08 )", "mnu_ModifyANCP", false, "frm_SWS_ANCPANDP08_Mod", OpenMode::Modal},
        {"mnu_FAAN01", "FUND AD&J ADVICE NOTE ( FAAN01 )", "mnu_Transaction", false, "frm_FAAN01", OpenMode::Modal},
        {"mnu_GenerateInvoice_P", "GENERATE P&ROFORMA INVOICE", "mnu_Transaction", false, "frm_Invoice_P", OpenMode::Alongside},
        {"mnu_GenerateInvoice", "&GENERATE INVOICE", "mnu_Transaction", false, "frm_Invoice", OpenMode::Alongside},
        {"mnu_BulkPosting_FTCR", "BULK POSTING FUND TRANSFER ( FTCR01 )", "mnu_Transaction", false, "frm_FTCR_BulkPosting", OpenMode::Alongside},
        {"mnu_BulkPosting_FRDB", "BULK POSTING FUND RECEIVE ( FRDB01 )", "mnu_Transaction", false, "frm_FRDB_BulkPosting", OpenMode::Alongside},
        {"mnu_SWS_ANCPANDP08", "SINGLE &WINDOWS SERVICE ( ANDP08-ANCP08 )", "mnu_Transaction", false, "frm_SWS_ANCPANDP08", OpenMode::Modal},
        {"mnu_ANCP08", "ADVICE NOTE CREDIT POSTING - MISC ( ANCP08 )", "mnu_Transaction", false, "frm_ANCP08", OpenMode::Modal},
        {"mnu_ANDP08", "ADVICE NOTE DEBIT POSTING - MISC ( ANDP08 )", "mnu_Transaction", false, "frm_ANDP08", OpenMode::Modal},
        {"mnu_APCM01", "GENERAL E&XPENSE ( APCM01 )", "mnu_Transaction", false, "frm_APCM01", OpenMode::Alongside},
        {"mnu_FRDM01", "GENERAL IN&COME ( FRDM01 )", "mnu_Transaction", false, "frm_FRDM01", OpenMode::Modal},
        {"mnu_BCAP01", "BAN&K CREDIT AMOUNT POSTING ( BCAP01 )", "mnu_Transaction", false, "frm_BCAP01", OpenMode::Modal},
        {"mnu_BDAP01", "BANK &DEBIT AMOUNT POSTING ( BDAP01 )", "mnu_Transaction", false, "frm_BDAP01", OpenMode::Modal},
        {"mnu_FTCB01", "FUND TRANSFER CREDIT FROM BANK ( FTCB01 )", "mnu_Transaction", false, "frm_FTCB01", OpenMode::Modal},
        {"mnu_SearchRecord", "&SEARCH RECORD", "", true, {}, OpenMode::Modal},
        {"mnu_SrcGroupMeet", "SEARCH - GROUP / MEET", "mnu_SearchRecord", false, "frm_SearchGroupMeet", OpenMode::Modal},
        {"mnu_Src_AddressBook", "SEARCH - ADDRESS &BOOK", "mnu_SearchRecord", false, "frm_Search_AddressBook", OpenMode::Modal},
        {"mnu_SrcParty", "SEARCH - PART&Y", "mnu_SearchRecord", false, "frm_Search_Party", OpenMode::Modal},
        {"mnu_SrcItinerary", "SEARCH - ITINERARY", "mnu_SearchRecord", false, "frm_SearchItinerary", OpenMode::Modal},
        {"mnu_SrcLead", "SEARCH - &LEAD", "mnu_SearchRecord", false, "frm_SearchLead", OpenMode::Modal},
        {"mnu_SrcQuotation", "SEARCH - &QUOTATION", "mnu_SearchRecord", false, "frm_SearchQuotation", OpenMode::Modal},
        {"mnu_SrcCBPT01", "SEARCH -CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 )", "mnu_SearchRecord", false, "frm_SearchCBPT01", OpenMode::Modal},
        {"mnu_Src_SWS_ANDPANCP08", "SEARCH - SINGLE WINDOW SERVICE ( ANDP08-ANCP08 )", "mnu_SearchRecord", false, "frm_Search_SWS_ANDPANCP08", OpenMode::Modal},
        {"mnu_Queries", "&QUERIES", "", true, {}, OpenMode::Modal},
        {"mnu_LstAddressBook", "LIST ADDRESS BOO&K", "mnu_Queries", false, "frm_LstAddressBook", OpenMode::Alongside},
        {"mnu_LstPartyRegd", "LIST OF PART&Y REGISTRATION", "mnu_Queries", false, "frm_LstPartyRegd", OpenMode::Alongside},
        {"mnu_LstBLFC01", "LIST OF BUSINESS LEADS ( BLFC01 ) BETWEEN DATES", "mnu_Queries", false, "frm_LstBLFC01", OpenMode::Alongside},
        {"mnu_LstQGBL01", "LIST OF &QUOTATION ( QGBL01 ) BETWEEN DATES", "mnu_Queries", false, "frm_QGBL01", OpenMode::Alongside},
        {"mnu_LstQuotTourWise", "LIST QUOTATION DETAILS TOUR WISE", "mnu_Queries", false, "frm_LstQGBL01_Det", OpenMode::Alongside},
        {"mnu_LstCBPT", "LIST OF CUSTOMER BOOK PACKAGE TOUR ( CBPT )", "mnu_Queries", false, "frm_LstCBPT01", OpenMode::Alongside},
        {"mnu_LstFRDB01", "LIST OF MONEY RECEIVE AGAINST CBPT ( FRDB01 )", "mnu_Queries", false, "frm_LstFRDB01", OpenMode::Alongside},
        {"mnu_LstFTCR01", "LIST OF &PAYMENT TO PARTY ( FTCR01)", "mnu_Queries", false, "frm_LstFTCR01", OpenMode::Alongside},
        {"mnu_LstRefundParty", "LIST OF REF&UND FROM PARTY ( FTREF01 )", "mnu_Queries", false, "frm_LstFTREF01", OpenMode::Alongside},
        {"mnu_LstHotelBookedBetweenDates", "LIST OF HOTEL BOOKED BETWEEN DATES ", "mnu_Queries", false, "frm_LstHotelBookedBetwenDates", OpenMode::Alongside},
        {"mnu_LstANCP01", "LIST AD&VICE NOTE CR POSTING - HOTEL ( ANCP01 )", "mnu_Queries", false, "frm_LstANCP01", OpenMode::Alongside},
        {"mnu_LstANCP02", "LIST ADVICE NOTE CR POSTING - VEHICLE ( ANCP02 )", "mnu_Queries", false, "frm_LstANCP02", OpenMode::Alongside},
        {"mnu_LstANCP03", "LIST ADVICE NOTE CR POSTING - OTHERS ( ANCP03 )", "mnu_Queries", false, "frm_LstANCP03", OpenMode::Alongside},
        {"mnu_LstANCP08", "LIST ADVICE NOTE CR POSTING - M&ISC ( ANCP08 )", "mnu_Queries", false, "frm_LstANCP08", OpenMode::Alongside},
        {"mnu_LstANDP08", "LIST ADVICE NOTE DB POSTING - M&ISC ( ANDP08 )", "mnu_Queries", false, "frm_LstANDP08", OpenMode::Alongside},
        {"mnu_LstInv006", "LIST OF P&ROFORMA INVOICES BETWEEN DATES ( INV006 )", "mnu_Queries", false, "frm_LstInvoice_P", OpenMode::Alongside},
        {"mnu_LstInv001", "LIST OF IN&VOICES BETWEEN DATES ( INV001 )", "mnu_Queries", false, "frm_LstInv001", OpenMode::Alongside},
        {"mnu_LstPLStatementTour", "LIST P/L STATEMENT TOUR WISE", "mnu_Queries", false, "frm_LstPLTourwise", OpenMode::Alongside},
        {"mnu_LstCBPTBal_ConsWise", "LIST CBPT BA&LANCES CONSULTANT WISE", "mnu_Queries", false, "frm_LstCBPTBal_ConsultWise", OpenMode::Alongside},
        {"mnu_PartyCBPTBalance", "PARTY CBPT WISE BALANCES", "mnu_Queries", false, "frm_PartyLedger_CBPT", OpenMode::Alongside},
        {"mnu_LDOP", "LED&GER DETAILS OF PARTY ( LDOP )", "mnu_Queries", false, "frm_LDOP", OpenMode::Alongside},
        {"mnu_LDMA", "LEDGER DETAILS OF MISC A/C ( LDMA )", "mnu_Queries", false, "frm_LDMA", OpenMode::Alongside},
        {"mnu_UnmatchCBPTQuotANCP", "UN-MATCH CBPT QUOTATION ANCP", "mnu_Queries", false, "frm_UnMatchANCP", OpenMode::Alongside},
        {"mnu_LstAPCM01", "LIST OF MISC E&XPENSE ( APCM01 )", "mnu_Queries", false, "frm_LstAPCM01", OpenMode::Alongside},
        {"mnu_LstFRDM01", "LIST OF MISC IN&COME ( FRDM01 )", "mnu_Queries", false, "frm_LstFRDM01", OpenMode::Alongside},
        {"mnu_OutstandingLst_CBPT", "OUTSTANDING LIST - PARTY ( CBPT )", "mnu_Queries", false, "frm_LstPO", OpenMode::Alongside},
        {"mnu_OutstandingList_LDMA", "OUTSTANDING LIST - MISC A/C ( LDMA )", "mnu_Queries", false, "frm_LstPO_MA", OpenMode::Alongside},
        {"mnu_LstBDAP01", "LIST BANK &DEBIT AMOUNT POSTINGS ( BDAP01 )", "mnu_Queries", false, "frm_LstBDAP01", OpenMode::Alongside},
        {"mnu_LstBCAP01", "LIST BAN&K CREDIT AMOUNT POSTINGS ( BCAP01 ) ", "mnu_Queries", false, "frm_LstBCAP01", OpenMode::Alongside},
        {"mnu_LstFTCB01", "LIST FUND &TRANSFER CREDIT FROM BANK ( FTCB01 )", "mnu_Queries", false, "frm_LstFTCB01", OpenMode::Alongside},
        {"mnu_CRDBListing", "CREDIT - DEBIT LISTING", "mnu_Queries", false, "frm_CRDBList", OpenMode::Alongside},
        {"mnu_Cancellation", "&CANCELLATION", "", true, {}, OpenMode::Modal},
        {"mnu_CNCL_FRDB01", "CANCEL - MONEY RECEIVE AGAINST CBPT ( FRDB01 )", "mnu_Cancellation", false, "frm_CNCL_FRDB01", OpenMode::Modal},
        {"mnu_CNCL_FTCR01", "CANCEL - PAYMENT TO PARTY ( FTCR01 )", "mnu_Cancellation", false, "frm_CNCL_FTCR01", OpenMode::Modal},
        {"mnu_CNCL_FTREF01", "CANCEL - REFUND AMOUNT FROM PARTY ( FTREF01 )", "mnu_Cancellation", false, "frm_CNCL_FTREF01", OpenMode::Modal},
        {"mnu_CNCL_ANCP01", "CANCEL - ADV CREDIT NOTE POSTING - HOTEL ( ANCP01 )", "mnu_Cancellation", false, "frm_CNCL_ANCP01", OpenMode::Modal},
        {"mnu_CNCL_ANCP02", "CANCEL - ADV CREDIT NOTE POSTING - VEHICLE ( ANCP02 )", "mnu_Cancellation", false, "frm_CNCL_ANCP02", OpenMode::Modal},
        {"mnu_CNCL_ANCP03", "CANCEL - ADV CREDIT NOTE POSTING - OTHERS ( ANCP03 )", "mnu_Cancellation", false, "frm_CNCL_ANCP03", OpenMode::Modal},
        {"mnu_CNCL_ANCP08", "CANCEL - ADV CREDIT NOTE POSTING - MISC ( ANCP08 )", "mnu_Cancellation", false, "frm_CNCL_ANCP08", OpenMode::Modal},
        {"mnu_CNCL_ANDP08", "CANCEL - ADV DEBIT NOTE POSTING - MISC ( ANDP08 )", "mnu_Cancellation", false, "frm_CNCL_ANDP08", OpenMode::Modal},
        {"mnu_CNCL_FAAN01", "CANCEL - FUND ADJ ADVICE NOTE ( FAAN01 )", "mnu_Cancellation", false, "frm_CNCL_FAAN01", OpenMode::Modal},
        {"mnu_CNCL_Inv001", "CANCEL - INVOICE ( INV001 )", "mnu_Cancellation", false, "frm_CNCL_INV001", OpenMode::Modal},
        {"mnu_CNCL_CBPT01", "CANCEL - CUSTOMER BOOKED BY PACKAGE TOUR ( CBPT01 )", "mnu_Cancellation", false, "frm_CNCL_CBPT01", OpenMode::Modal},
        {"mnu_CNCL_APCM01", "CANCEL - MISC EXPENSE ( APCM01 )", "mnu_Cancellation", false, "frm_CNCL_APCM01", OpenMode::Modal},
        {"mnu_CNCL_FRDM01", "CANCEL - MISC IN&COME ( FRDM01 )", "mnu_Cancellation", false, "frm_CNCL_FRDM01", OpenMode::Modal},
        {"mnu_CNCL_BCAP01", "CANCEL - BAN&K CREDIT AMOUNT POSTING ( BCAP01 )", "mnu_Cancellation", false, "frm_CNCL_BCAP01", OpenMode::Modal},
        {"mnu_CNCL_BDAP01", "CANCEL - BANK &DEBIT AMOUNT POSTING ( BDAP01 )", "mnu_Cancellation", false, "frm_CNCL_BDAP01", OpenMode::Modal},
        {"mnu_CNCL_FTCB01", "CANCEL - FUND &TRANSFER CREDIT FROM BANK ( FTCB01 )", "mnu_Cancellation", false, "frm_CNCL_FTCB01", OpenMode::Modal},
        {"mnu_MiscAction", "MISC ACTION", "", true, {}, OpenMode::Modal},
        {"mnu_SendBulkEmail", "SEND BULK E-MAIL", "mnu_MiscAction", false, "frm_SendBulkEmail", OpenMode::Modal},
        {"mnu_ExpImpMenudetails", "E&XPORT / IMPORT MENU DETAILS", "mnu_MiscAction", false, "frm_ExpImpMenuDetails", OpenMode::Modal},
    };
    // Returned by reference, so looping over the catalogue in the functions below copies no rows,
    // and the addresses they take stay good after the loop ends.
    return items;
}

namespace {

// Finds a row by its control name, compared exactly, letter case included. The pointer refers to
// the static list itself, so it stays valid and must not be deleted. An empty name matches no row,
// because every row has a name. menuPath relies on this to stop after a top menu, whose parent is
// empty.
const MenuItemDef *findItem(const QString &name)
{
    // The loop variable must be a reference: with a copy, the address returned below would point
    // at an object that is gone once the loop moves on. Names are expected to be unique, and if
    // two rows shared one, the upper row would win.
    for (const MenuItemDef &item : menuCatalogue())
        if (item.name == name)
            return &item;
    // Null covers both an unknown name and the empty parent of a top menu, so a caller that must
    // tell the two apart has to check the name itself.
    return nullptr;
}

// "&&" shows one ampersand; a single one only marks the access key.
QString shownCaption(const QString &caption)
{
    // Collects the caption character by character. Simply removing every ampersand would not do,
    // as that would also lose the one that a doubled mark is meant to show.
    QString shown;
    // The index is also moved inside the body, so one pass may consume two characters. "COUNTR&Y"
    // copies C to R, meets the mark at index 6, steps to index 7 and copies Y, which gives
    // "COUNTRY". A caption without marks, such as "DOCUMENT CODE MAINTENANCE", comes out
    // unchanged.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Steps over the mark and lets the line below copy whatever follows it. For "A&&B" the
        // first ampersand is skipped, the second is copied, and the loop then goes on with B,
        // giving "A&B". Because the second one is copied without being tested, it is not taken for
        // a new mark. The bounds test keeps an ampersand at the very end of a caption as it is, as
        // stepping on from there would read past the end of the text.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        // Reached once per pass, with the index on an ordinary character, on the one after a mark,
        // or on a final lone ampersand.
        shown += caption[i];
    }
    // Some captions in the table end in a blank, such as "SMTP SERVER " and "CBPT FEEDBAC&K FORM
    // ". Trimming keeps that blank from showing before the " > " of a path or at its end. Blanks
    // inside the caption stay.
    return shown.trimmed();
}

} // namespace

// Looks in the short table of exceptions first and in the catalogue second, so a form listed in
// both is governed by the exception. Form names are compared exactly, letter case included. The
// result is a control name, which menuPath accepts and which whyFormOff checks against the login's
// rights; a form added without an entry or an exception here counts as governed by none.
QString menuEntryOfForm(const QString &formName)
{
    // The booking accounts status and locks form has no entry of its own and
    // opens from a query: it is the accounts desk's, whose statuses and their
    // lock flags are kept under this entry.
    static const QList<QPair<QString, QString>> withoutEntry = {{"frm_UpdCBPT_Status", "mnu_CBPTStatus"}};
    // Each pair is the form's name followed by the entry that governs it. With the one pair above,
    // "frm_UpdCBPT_Status" gives "mnu_CBPTStatus", although that entry itself opens
    // "frm_CBPTSTATUS". The entry named here must exist in the catalogue, or menuPath would give
    // an empty text for it.
    for (const auto &[form, entry] : withoutEntry)
        if (form == formName)
            return entry;
    // Menus and submenus have an empty form, so without the isMenu test an empty form name would
    // match the first row and come back as "mnu_Master". With it, an empty name finds nothing. The
    // first matching entry wins: should two entries ever open the same form, only the right of the
    // upper one would govern it.
    for (const MenuItemDef &item : menuCatalogue())
        if (!item.isMenu && item.form == formName)
            return item.name;
    // Empty means that no entry governs the form, which whyFormOff takes as no reason to switch it
    // off. A misspelled form name ends here as well, without any error.
    return {};
}

// Works for menus and submenus as well as entries, since it only follows names and parents.
// "mnu_Country" gives "MASTER > COUNTRY | STATE | PLACE > COUNTRY", where the bars belong to the
// submenu's own caption and only " > " separates the levels. The text is for people to read; the
// control name remains the key for lookups.
QString menuPath(const QString &name)
{
    // Gathered as a list rather than one growing text, so that the separator falls only between
    // captions and never before the first or after the last.
    QStringList captions;
    // Climbs from the item to its top menu, so each caption goes in front of those already
    // gathered. For "mnu_RoomType" the list grows from "ROOM TYPE" to "HOTELS", "ROOM TYPE" and
    // then to "MASTER", "HOTELS", "ROOM TYPE". The loop ends when findItem returns null, which
    // happens at the empty parent of a top menu. The parents must not form a circle, or it would
    // never end; a parent name missing from the table would end it early and leave a path without
    // its upper levels.
    for (const MenuItemDef *item = findItem(name); item; item = findItem(item->parent))
        captions.prepend(shownCaption(item->caption));
    // For an unknown name the loop never runs, and joining an empty list gives an empty text. A
    // top menu has one caption and so no separator: "mnu_Queries" gives just "QUERIES".
    return captions.join(" > ");
}
