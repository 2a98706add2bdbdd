/*
 * Builds the dialog that enters or changes one vehicle booking sheet, and carries its values
 * between the controls and the database. The lead and owner boxes hold only what was typed: the
 * look-ups turn that into m_lead and m_owner, and the save takes its codes from those members.
 * m_number decides what a save means: 0 for a new sheet, a stored number for a change, nothing
 * when none was chosen. Labels are reached by object name through m_values, so buildControls has
 * to run before the loading methods. After a save the row is read back into the form and the list
 * is told to reload.
 */
#include "booking/followup/frm_VehBookSheet_Add.h"
#include "app/busy_cursor.h"
#include "app/check_refusal.h"
#include "app/date_picker.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/followup_kinds.h"
#include "booking/followup/frm_VehBookSheet.h"
#include "booking/followup/followup_form_reads.h"
#include "booking/followup/vehicle_sheet.h"
#include "leads/frm_SearchLead.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLeadSearchCaller = 7;
constexpr int kPartySearchCallerVehBookSheetAdd = 31;
// These labels fall back to "0" when there is no quotation, those in kPanelBlanks to an empty
// text. Together the two lists name the eight labels that Show_QuotDetails fills; one left out of
// both would keep the figures of the lead shown before.
const char *const kPanelZeros[] = {"lbl_QuotationNO", "lbl_ItnCode", "lbl_NoOfPax", "lbl_Child"};
const char *const kPanelBlanks[] = {"lbl_QuotDt", "lbl_ItnName", "lbl_StrtDt", "lbl_EndDt"};

} // namespace

frm_VehBookSheet_Add::frm_VehBookSheet_Add(AppContext &context, frm_VehBookSheet *list, std::optional<qint64> sheet,
                                           QWidget *parent)
    : QDialog(parent), m_context(context), m_list(list)
{
    setObjectName("frm_VehBookSheet_Add");
    setWindowTitle("ADD DETAILS TO VEHICLE BOOKING SHEET ( VBS001 )");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    installEnterMovesOn(this);
    Centre_Form(this, parent ? parent->window() : nullptr);
    // The brands are read before the form is blanked, because Load_Init selects the first entry of
    // the filled box and Show_Record searches the same box for the stored brand.
    const bool read = Load_VehBrand();
    Load_EmptyGrid1();
    if (!sheet) {
        Load_Init(true);
        return;
    }
    // A sheet to change; 0 stands for none chosen on the list.
    m_number = *sheet != 0 ? sheet : std::nullopt;
    // With no sheet chosen the number stays blank, which sets it apart from the "0" of a new
    // sheet.
    setValue(value("lbl_DocNO"), m_number ? QString::number(*m_number) : QString());
    // Show_Record blanks the form itself; this call serves the case where it is skipped below.
    Load_Init(false);
    // A failed read is told once: the sheet's read would fail alike.
    if (read)
        Show_Record();
}

void frm_VehBookSheet_Add::buildControls()
{
    // No member keeps this toolbar object, so its actions are connected here and its bar goes to
    // the layout further down. Action 2 turns the form to a new sheet even if it was opened for a
    // change, since Load_Init(true) sets m_number to 0.
    FormToolbar toolbar(this, recordButtons(3));
    connect(toolbar.action(1), &QAction::triggered, this, &QWidget::close);
    connect(toolbar.action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(toolbar.action(3), &QAction::triggered, this, &frm_VehBookSheet_Add::Save_Record);

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    // Hides the member value() inside this method. The object name doubles as the key in m_values,
    // and an unknown key gives a null pointer there, so a name used elsewhere in the class must
    // match the one registered here exactly.
    auto value = [&](const QString &caption, const char *name, int row, int column) {
        m_values.insert(name, addValue(grid, frame, caption, name, row, column));
    };
    value("DOCUMNT CODE", "lbl_DocCode", 0, 0);
    value("VEH BOOKING NO", "lbl_DocNO", 1, 0);
    m_bookDate = makeDatePicker(frame, "txt_BookDate");
    addField(grid, frame, "VEH BOOKING &DT", m_bookDate, 2, 0);
    m_leadNo = new QLineEdit(frame);
    m_leadNo->setObjectName("txt_LeadNO");
    auto *searchLead = new QPushButton(":::", frame);
    searchLead->setObjectName("Cmd_SrcLead");
    addField(grid, frame, "&LEAD NO", m_leadNo, 3, 0);
    grid->addWidget(searchLead, 3, 2);
    value("BILL TO PARTY", "lbl_BillToParty", 4, 0);
    // This label has no caption of its own, so it is made, registered and placed by hand beside
    // the party's name.
    m_values.insert("lbl_BillToPartyCode", makeValueLabel(frame, "lbl_BillToPartyCode"));
    grid->addWidget(m_values.value("lbl_BillToPartyCode"), 4, 2);
    value("GUEST NAME", "lbl_GuestName", 5, 0);
    m_service = new QLineEdit(frame);
    m_service->setObjectName("txt_Service");
    m_service->setMaxLength(followup_db::kServiceLimit);
    addField(grid, frame, "SER&VICE", m_service, 6, 0);
    m_brand = new QComboBox(frame);
    m_brand->setObjectName("Cmb_VehBrand");
    addField(grid, frame, "VEHICLE &BRAND", m_brand, 7, 0);
    m_values.insert("lbl_VehBrandID", makeValueLabel(frame, "lbl_VehBrandID"));
    grid->addWidget(m_values.value("lbl_VehBrandID"), 7, 2);
    m_vehicles = new QLineEdit(frame);
    m_vehicles->setObjectName("txt_VehNOs");
    addField(grid, frame, "VEHI&CLE NOS.", m_vehicles, 8, 0);
    m_ownerCode = new QLineEdit(frame);
    m_ownerCode->setObjectName("txt_VOCode");
    auto *searchParty = new QPushButton(":::", frame);
    searchParty->setObjectName("Cmd_SrcParty");
    addField(grid, frame, "V.O CODE", m_ownerCode, 9, 0);
    grid->addWidget(searchParty, 9, 2);
    value("VEH OWNER", "lbl_VOName", 10, 0);
    m_remarks = new QLineEdit(frame);
    m_remarks->setObjectName("txt_Remarks");
    m_remarks->setMaxLength(followup_db::kSheetRemarksLimit);
    addField(grid, frame, "&REMARKS", m_remarks, 11, 0);
    value("CREATED BY - ON", "lbl_CreatedByOn", 12, 0);
    value("UPDATED BY - ON", "lbl_UpdateByOn", 13, 0);

    auto *panel = new QGroupBox("QUOTATION DETAILS", this);
    auto *panelGrid = new QGridLayout(panel);
    auto panelValue = [&](const QString &caption, const char *name, int row, int column) {
        m_values.insert(name, addValue(panelGrid, panel, caption, name, row, column));
    };
    panelValue("QUOTATION NO", "lbl_QuotationNO", 0, 0);
    panelValue(" DATE", "lbl_QuotDt", 0, 2);
    panelValue("ITINERARY CODE", "lbl_ItnCode", 1, 0);
    panelValue("ITINERARY NAME", "lbl_ItnName", 1, 2);
    panelValue("START DATE", "lbl_StrtDt", 2, 0);
    panelValue("END DATE", "lbl_EndDt", 2, 2);
    panelValue("NO. OF PAX", "lbl_NoOfPax", 3, 0);
    panelValue("CHILDREN", "lbl_Child", 3, 2);
    m_grid = new VbGrid(panel);
    m_grid->setObjectName("Grid1");
    panelGrid->addWidget(m_grid, 4, 0, 1, 4);

    auto *body = new QHBoxLayout;
    body->addWidget(frame);
    body->addWidget(panel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar.bar());
    layout->addLayout(body);
    resize(1100, 560);

    // Push buttons in a QDialog are auto-default, and Enter in a text box could press one of them.
    // Turned off, so that Enter in the lead or owner box does not open a search window.
    for (QPushButton *button : {searchLead, searchParty})
        button->setAutoDefault(false);
    for (QLineEdit *box : {m_leadNo, m_ownerCode, m_vehicles, m_service, m_remarks})
        installSelectAllOnFocus(box);
    for (QLineEdit *box : {m_leadNo, m_ownerCode, m_vehicles})
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
    for (QLineEdit *box : {m_service, m_remarks})
        installKeyFilter(box, KeyFilterKind::UpperCase);
    // The look-ups run on Enter, not on leaving the box. A code typed and left with Tab therefore
    // leaves m_lead or m_owner as it was until Save_Record looks both up again.
    connect(m_leadNo, &QLineEdit::returnPressed, this, &frm_VehBookSheet_Add::Show_LeadDetails);
    connect(m_ownerCode, &QLineEdit::returnPressed, this, &frm_VehBookSheet_Add::Show_PartyDetails);
    // Runs on Enter and on loss of focus; a box holding nothing but spaces counts as empty and
    // goes back to "0".
    connect(m_vehicles, &QLineEdit::editingFinished, this, [this] {
        if (m_vehicles->text().trimmed().isEmpty())
            m_vehicles->setText("0");
    });
    // Also fires when the code changes the selection, as Load_Init and Show_Record do, and not
    // only when the user does.
    connect(m_brand, &QComboBox::currentTextChanged, this, &frm_VehBookSheet_Add::Show_VehBrandID);
    // Setting the text from code does not emit returnPressed, so the look-up is called by hand
    // once a lead has been picked. The owner search below works the same way.
    connect(searchLead, &QPushButton::clicked, this, [this] {
        frm_SearchLead::open(m_context, this, kLeadSearchCaller, [this](const QString &lead) {
            m_leadNo->setText(lead.trimmed());
            Show_LeadDetails();
        });
    });
    connect(searchParty, &QPushButton::clicked, this, [this] {
        frm_Search_Party::open(m_context, this, kPartySearchCallerVehBookSheetAdd, [this](const QString &code) {
            m_ownerCode->setText(code.trimmed());
            Show_PartyDetails();
        });
    });
}

// The busy state covers the database read alone. The constructor uses the result to decide whether
// reading the sheet is still worth trying.
bool frm_VehBookSheet_Add::Load_VehBrand()
{
    // A failed read still clears the brand's number.
    const bool read = fillNameBox(m_context, this, m_brand, whileBusy([this] { return readBrandNames(m_context.db); }));
    Show_VehBrandID();
    return read;
}

// The save writes m_brandId and not the text in the box, so a change of selection has to pass
// through here before it can be stored.
void frm_VehBookSheet_Add::Show_VehBrandID()
{
    m_brandId = showNameCode(m_context, this, value("lbl_VehBrandID"), m_brand,
                             [this](const QString &name) { return readBrandId(m_context.db, name); });
}

// Puts the entry fields and quotation labels back to their starting values, with today as the
// booking date. With isNew false, m_number and its label are left alone: Show_Record calls this
// first and then reads the sheet by that number.
void frm_VehBookSheet_Add::Load_Init(bool isNew)
{
    if (isNew) {
        m_number = 0;
        setValue(value("lbl_DocNO"), "0");
    }
    setValue(value("lbl_DocCode"), followup_db::kSheetCode);
    m_bookDate->setDate(QDate::currentDate());
    m_leadNo->clear();
    m_lead.reset();
    value("lbl_BillToParty")->clear();
    setValue(value("lbl_BillToPartyCode"), "0");
    value("lbl_GuestName")->clear();
    m_service->clear();
    m_vehicles->setText("0");
    m_ownerCode->clear();
    m_owner.reset();
    for (const char *name : {"lbl_VOName", "lbl_CreatedByOn", "lbl_UpdateByOn"})
        value(name)->clear();
    m_remarks->clear();
    // An index of -1 means no selection, for a box without any brands.
    m_brand->setCurrentIndex(m_brand->count() > 0 ? 0 : -1);
    // Called outright, because the box emits no text change when its first brand was selected
    // already.
    Show_VehBrandID();
    for (const char *name : kPanelZeros)
        setValue(value(name), "0");
    for (const char *name : kPanelBlanks)
        value(name)->clear();
}

// Leaves the grid with headings and no days. Show_QuotDetails fills the same four columns, so a
// change to the headings or widths has to be made there too.
void frm_VehBookSheet_Add::Load_EmptyGrid1()
{
    showColouredRows(m_grid, {"", "DAY", "DATE", "PLACES"}, {120, 600, 1800, 5500}, {}, {},
                     Qt::AlignLeft | Qt::AlignBottom);
}

// True means that the look-up ran, not that a lead was found. A number without a lead empties
// m_lead and the three labels and still returns true, so Save_Record has to test m_lead
// afterwards.
bool frm_VehBookSheet_Add::Show_LeadDetails()
{
    const QString typed = m_leadNo->text();
    // Read into a local first, so that m_lead stays untouched until it is known whether the read
    // failed.
    std::optional<SheetLead> lead;
    bool failed = false;
    const bool read = readShown(m_context, this, lead, [&] { return readSheetLead(m_context.db, typed); }, &failed);
    // A read that failed leaves the lead shown as it was.
    if (failed)
        return false;
    m_lead = lead;
    for (const char *name : {"lbl_BillToParty", "lbl_BillToPartyCode", "lbl_GuestName"})
        value(name)->clear();
    if (!read)
        return true;
    setValue(value("lbl_BillToParty"), m_lead->partyName);
    setValue(value("lbl_BillToPartyCode"), QString::number(m_lead->partyCode));
    setValue(value("lbl_GuestName"), m_lead->guestName);
    // A failure in here is told to the user but does not alter the result: missing quotation
    // details do not hold up a save.
    Show_QuotDetails();
    return true;
}

// Unlike the lead, the owner is dropped before the read, so a failed look-up leaves none behind.
// m_owner is set from the typed code only after showPartyName has accepted it.
bool frm_VehBookSheet_Add::Show_PartyDetails()
{
    m_owner.reset();
    bool failed = false;
    if (showPartyName(m_context, this, m_ownerCode, value("lbl_VOName"), &failed))
        m_owner = typedNumber(m_ownerCode->text());
    return !failed;
}

// The panel and grid are emptied before anything is read. Without a lead, after a failed read or
// without a quotation, the early returns then leave an empty panel and not another lead's
// quotation.
void frm_VehBookSheet_Add::Show_QuotDetails()
{
    Load_EmptyGrid1();
    for (const char *name : kPanelZeros)
        setValue(value(name), "0");
    for (const char *name : kPanelBlanks)
        value(name)->clear();
    if (!m_lead)
        return;
    const qint64 lead = m_lead->number;
    const ReadResult<SheetQuotation> read = whileBusy([&] { return readSheetQuotation(m_context.db, lead); });
    if (read.isFailed()) {
        m_context.messages->info(this, read.error());
        return;
    }
    if (!read.isFound())
        return;
    const SheetQuotation &q = read.value();
    const std::pair<const char *, QString> shown[] = {
        {"lbl_QuotationNO", q.number}, {"lbl_QuotDt", q.date},   {"lbl_ItnCode", q.itineraryCode},
        {"lbl_ItnName", q.itineraryName}, {"lbl_StrtDt", q.startDate}, {"lbl_EndDt", q.endDate},
        {"lbl_NoOfPax", q.adults},     {"lbl_Child", q.children},
    };
    for (const auto &[name, text] : shown)
        setValue(value(name), text);
    QList<ColouredRow> days;
    // The days are worked out from q.start; q.startDate is only the text for the label.
    for (const QStringList &cells : sheetDays(q.start, q.places))
        days << ColouredRow{cells, {}, {}};
    // Without days the grid keeps the bare headings set at the start.
    if (!days.isEmpty())
        showColouredRows(m_grid, {"", "DAY", "DATE", "PLACES"}, {120, 600, 1800, 5500}, days, {},
                         Qt::AlignLeft | Qt::AlignBottom);
}

// Blanks the form before reading, so a failed read or a missing row cannot leave the values of
// another sheet on show. It serves both the opening of a sheet and the refresh after a save.
void frm_VehBookSheet_Add::Show_Record()
{
    Load_Init(false);
    // Neither a new sheet nor a missing choice has a row to read.
    if (!m_number || *m_number == 0)
        return;
    const qint64 number = *m_number;
    const ReadResult<StoredSheet> read = whileBusy([&] { return readVehicleSheet(m_context.db, number); });
    if (read.isFailed()) {
        m_context.messages->info(this, read.error());
        return;
    }
    if (!read.isFound())
        return;
    const StoredSheet &s = read.value();
    m_bookDate->setDate(s.sheet.bookingDate);
    m_leadNo->setText(QString::number(s.sheet.lead));
    // The party is the one stored with the sheet, not the result of a lead look-up. Save_Record
    // later replaces it with whatever readSheetLead returns for the lead.
    m_lead = SheetLead{s.sheet.lead, s.sheet.partyCode, s.partyName, s.guestName};
    setValue(value("lbl_BillToParty"), s.partyName);
    setValue(value("lbl_BillToPartyCode"), QString::number(s.sheet.partyCode));
    setValue(value("lbl_GuestName"), s.guestName);
    m_service->setText(s.sheet.service);
    m_vehicles->setText(s.vehicles.isEmpty() ? "0" : s.vehicles);
    m_ownerCode->setText(QString::number(s.sheet.ownerCode));
    m_owner = s.sheet.ownerCode;
    setValue(value("lbl_VOName"), s.ownerName);
    m_remarks->setText(s.sheet.remarks);
    setValue(value("lbl_CreatedByOn"), s.createdByOn);
    setValue(value("lbl_UpdateByOn"), s.updateByOn);
    // The match ignores case. A brand that is not in the list gives -1, which leaves the box
    // without a selection.
    m_brand->setCurrentIndex(m_brand->findText(s.brandName, Qt::MatchFixedString));
    Show_VehBrandID();
    // Works from m_lead, so it has to follow the assignment above.
    Show_QuotDetails();
}

// Looks up, checks, asks, and only then writes; each return before the question leaves the
// database untouched. The look-ups are repeated because either code may have been edited without
// pressing Enter.
void frm_VehBookSheet_Add::Save_Record()
{
    // Looked up again; a look-up that failed has told why.
    if (!Show_LeadDetails() || !Show_PartyDetails())
        return;
    if (!m_lead) {
        m_context.messages->info(this, kSheetNoLeadText);
        m_leadNo->setFocus();
        return;
    }
    if (!m_owner) {
        m_context.messages->info(this, kSheetNoOwnerText);
        m_ownerCode->setFocus();
        return;
    }
    if (!checkPassed(*m_context.messages, this, checkSheetTexts(m_service->text(), m_remarks->text())))
        return;
    const QLocale locale;
    // Put together after the look-ups, so the names the user confirms belong to the codes that
    // will be written.
    const QString question =
        QStringList{" YOU ARE ABOUT UPDATE VEHICLE BOOKING SHEET .... ",
                    " BOOKING DT : " + locale.toString(m_bookDate->date(), QLocale::ShortFormat),
                    " LEAD NO : " + QString::number(m_lead->number),
                    " BILL TO PARTY : " + m_lead->partyName.trimmed(),
                    " GUEST NAME : " + m_lead->guestName.trimmed(),
                    " VEHICLE BRAND : " + m_brand->currentText().trimmed(),
                    " SERVICE : " + m_service->text().trimmed(),
                    " VEH NOS : " + m_vehicles->text().trimmed(),
                    " VENDOR / VO NAME : " + valueOf(value("lbl_VOName")),
                    " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
            .join("\r\n");
    if (!m_context.messages->confirm(this, question))
        return;
    // A new sheet has 0 here and passes; only a form opened for a change with nothing picked has
    // no number.
    if (!m_number) {
        m_context.messages->info(this, kSheetNoNumberText);
        return;
    }
    VehicleSheet sheet;
    sheet.number = *m_number;
    sheet.bookingDate = m_bookDate->date();
    sheet.lead = m_lead->number;
    sheet.partyCode = m_lead->partyCode;
    sheet.service = m_service->text();
    sheet.brandId = m_brandId;
    // A text that gives no number is stored as 0, the value an emptied box shows.
    sheet.vehicles = typedNumber(m_vehicles->text()).value_or(0);
    sheet.ownerCode = *m_owner;
    sheet.remarks = m_remarks->text();
    // Without a login an empty name is passed on.
    const QString user = m_context.login ? m_context.login->User_FullName : QString();
    // The number drawn comes back in `sheet`. Say a new sheet goes in as 0, draws 57, and its row
    // then fails to be written: m_number becomes 57, and the next try passes 57 instead of 0.
    const Outcome saved = whileBusy([&] { return saveVehicleSheet(m_context.db, sheet, user); });
    // A number drawn stays with the form, even when the row could not be
    // written; it is shown only once stored.
    m_number = sheet.number;
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    setValue(value("lbl_DocNO"), QString::number(sheet.number));
    m_context.messages->info(this, sheetSavedText(sheet.number));
    // Reading the row back brings in the created and updated texts, which the form does not work
    // out itself.
    Show_Record();
    // The list is optional, and a form opened without one ends here.
    if (m_list)
        m_list->showSavedOn(m_bookDate->date());
}
