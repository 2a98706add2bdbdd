/*
 * Runs the screen that lists leads by date range and one chosen filter, and opens the entry and
 * action dialogs. The user's role sits in m_access: applyRole reads it, showRole turns it into
 * enabled or locked controls, and listing or adding a lead reads it again first. Load_Grid1
 * gathers the filters, reads the leads and fills the grid. A click there goes through selectRow
 * into m_leadCode, whose number decides in Chk_LeadCode whether an action can be opened. Both
 * dialogs are given Load_Grid1 as a callback to refill the list.
 */
#include "leads/frm_BusinessLeads.h"
#include "app/busy_cursor.h"
#include "app/grids_after_read.h"
#include "app/menu_catalogue.h"
#include "app/login_changes.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "db/field_limits.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/vb_grid.h"
#include "leads/frm_BusinessLead_Action.h"
#include "leads/frm_BusinessLead_Add.h"
#include "leads/lead_form_parts.h"
#include "leads/lead_grid.h"
#include "leads/lead_list.h"
#include "masters/master_form_parts.h"
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Goes to searchConsultantInto with this form's requests; the lead listing passes a different
// number, 1.
constexpr int kConsultantCallerBusinessLeads = 3;

} // namespace

// buildControls has to come first, as each later step writes to a control it creates. Both dates
// start at today, so the first list covers a single day. The lead code is set to " 0" before
// Chk_LeadCode, which reads that label and so starts with "Action Taken" off.
frm_BusinessLeads::frm_BusinessLeads(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName("frm_BusinessLeads");
    setWindowTitle("BUSINESS LEADS");
    buildControls();
    const bool read = Load_LeadStatus();
    Load_EmptyGrid1();
    m_from->setDate(QDate::currentDate());
    m_to->setDate(QDate::currentDate());
    m_consName->clear();
    m_leadCode->setText(" 0");
    m_leadLock->setText(" N");
    Chk_LeadCode();
    // A failed read is told once: the role's read would fail alike, and
    // without it the list grants nothing, as after a role that could not be read.
    if (read)
        applyRole();
    else
        showRole();
    // The pointer is tested because the context may carry no notifier. A changed consultant is
    // then noticed at the next "Show Record" or "Add New Lead", which both run applyRole
    // themselves.
    if (m_context.loginChanges)
        connect(m_context.loginChanges, &LoginChanges::consultantChanged, this, &frm_BusinessLeads::applyRole);
}

// A destructor's body runs before QWidget's own destructor, so the toolbar is deleted while the
// form is still a whole widget.
frm_BusinessLeads::~frm_BusinessLeads() { delete m_toolbar; }

void frm_BusinessLeads::buildControls()
{
    // The order here fixes the numbers used later: action(1) closes, action(2) adds a lead, and
    // action(3) opens the action form. Chk_LeadCode also switches number 3, so a button put in
    // between would shift them all.
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"Add New Lead { F2 }", "", QKeySequence(Qt::Key_F2)},
                                       {"Action Taken { F3 }", "", QKeySequence(Qt::Key_F3)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_BusinessLeads::openEntry);
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_BusinessLeads::openAction);

    auto *filters = new QGroupBox(this);
    auto *grid = new QGridLayout(filters);
    m_from = makeLeadDatePicker(filters, "txt_FrmDate");
    m_to = makeLeadDatePicker(filters, "txt_ToDate");
    auto *fromLabel = new QLabel("&FROM DATE", filters);
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel("&TO DATE", filters);
    toLabel->setBuddy(m_to);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(toLabel, 0, 2);
    grid->addWidget(m_to, 0, 3);

    const QStringList captions = {"SHOW LEAD STATUS", "CONSULTANT &CODE", "PARTY &CODE", "&LEAD NO",
                                  "MAI&L ADDRESS LIKE"};
    auto *group = new QButtonGroup(this);
    // The index carries meaning beyond the layout: Load_Grid1 casts it to LeadListOption and
    // Lock_Cntrl picks options by it. Captions, inputs and the enum must therefore keep one order.
    // Index 3, for example, is "LEAD NO", named Option4 and placed in row 4.
    for (int i = 0; i < 5; ++i) {
        m_options[i] = new QRadioButton(captions[i], filters);
        m_options[i]->setObjectName(QString("Option%1").arg(i + 1));
        group->addButton(m_options[i]);
        grid->addWidget(m_options[i], i + 1, 0);
    }
    m_options[0]->setChecked(true);

    m_status = new QComboBox(filters);
    m_status->setObjectName("Cmb_LeadStatus");
    m_consCode = new QLineEdit(filters);
    m_consCode->setObjectName("txt_ConsCode");
    installKeyFilter(m_consCode, KeyFilterKind::DigitsMinus);
    m_srcCons = new QPushButton(":::", filters);
    m_srcCons->setObjectName("Cmd_SrcCons");
    m_consName = makeValueLabel(filters, "lbl_ConsName");
    m_partyCode = new QLineEdit(filters);
    m_partyCode->setObjectName("txt_PartyCode");
    installKeyFilter(m_partyCode, KeyFilterKind::DigitsMinus);
    m_leadNo = new QLineEdit(filters);
    m_leadNo->setObjectName("txt_LeadNO");
    m_mail = new QLineEdit(filters);
    m_mail->setObjectName("txt_MailAddress");
    grid->addWidget(m_status, 1, 1, 1, 3);
    grid->addWidget(m_consCode, 2, 1);
    grid->addWidget(m_srcCons, 2, 2);
    grid->addWidget(m_consName, 2, 3);
    grid->addWidget(m_partyCode, 3, 1);
    grid->addWidget(m_leadNo, 4, 1);
    grid->addWidget(m_mail, 5, 1, 1, 3);

    m_show = new QPushButton("&Show Record", filters);
    m_show->setObjectName("Cmd_Show");
    m_leadCode = makeValueLabel(filters, "lbl_LeadCode");
    m_leadLock = makeValueLabel(filters, "lbl_LeadLock");
    // No part of the program reads it and the list carries no lock: kept, not shown.
    m_leadLock->hide();
    grid->addWidget(m_show, 6, 1);
    grid->addWidget(new QLabel("LEAD CODE ", filters), 6, 2);
    auto *selected = new QHBoxLayout;
    selected->addWidget(m_leadCode, 1);
    selected->addWidget(m_leadLock);
    grid->addLayout(selected, 6, 3);

    auto *list = new QGroupBox("&Detailed List", this);
    auto *listLayout = new QVBoxLayout(list);
    m_grid = new VbGrid(list);
    m_grid->setObjectName("Grid1");
    lead_grid::style(m_grid, true);
    m_grid->setRowHeights(lead_grid::descriptionHeights(lead_grid::kDescriptionColumn, true));
    listLayout->addWidget(m_grid);
    // Kept for the list's measure of descriptions; never shown.
    m_desc = new QLabel(list);
    m_desc->setObjectName("lbl_Desc");
    m_desc->setFont(lead_grid::listFont());
    m_desc->setWordWrap(true);
    m_desc->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(filters);
    layout->addWidget(list, 1);
    resize(1000, 650);

    connect(m_show, &QPushButton::clicked, this, &frm_BusinessLeads::Load_Grid1);
    connect(m_srcCons, &QPushButton::clicked, this, &frm_BusinessLeads::searchConsultant);
    // The column is dropped: a click in any cell of a row picks that row's lead.
    connect(m_grid, &VbGrid::cellClicked, this, [this](int row, int) { selectRow(row); });
    tieOptionsToInputs({{m_options[0], m_status},
                        {m_options[1], m_consCode},
                        {m_options[2], m_partyCode},
                        {m_options[3], m_leadNo},
                        {m_options[4], m_mail}});
    // Lets eventFilter see the keys typed in the consultant box, so that Enter there looks up the
    // name.
    m_consCode->installEventFilter(this);
    for (QLineEdit *box : {m_consCode, m_partyCode, m_leadNo, m_mail})
        installSelectAllOnFocus(box);
}

bool frm_BusinessLeads::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on after the lookup, and the base filter returns false, so the box still
    // handles Enter itself.
    if (watched == m_consCode && isEnterKey(event))
        Show_ConsultantName();
    return QWidget::eventFilter(watched, event);
}

bool frm_BusinessLeads::applyRole()
{
    // Read into a local first, so that a failure leaves m_access and the filters built on it
    // untouched. The constructor, the change signal, Load_Grid1 and openEntry all come through
    // here.
    LeadAccess read = whileBusy([&] { return Lead_AccessOfLogin(m_context.db, m_context.login); });
    if (!read.readError.isEmpty()) {
        m_context.messages->info(this, read.readError);
        // A role read before stays, with the filters it set, as the rest of
        // the form does after a read that failed or that the user cancelled;
        // a role never read grants nothing.
        if (!m_roleShown) {
            m_access = std::move(read);
            showRole();
        }
        return false;
    }
    // Copied before the move overwrites it, since the test below compares the old role and own
    // code with the new ones. If both are unchanged, showRole is skipped; if only ownCode differs,
    // say 12 before and 15 now, it runs.
    const LeadAccess before = m_access;
    m_access = std::move(read);
    // The filters are set anew only for another role: what the user typed stays.
    if (!m_roleShown || m_access.role != before.role || m_access.ownCode != before.ownCode)
        showRole();
    return true;
}

void frm_BusinessLeads::showRole()
{
    m_roleShown = true;
    // Decided again when the user's consultant changes: every switch is set both ways.
    // "Add New Lead" stays on: it decides when pressed, as another
    // workstation may link a consultant to the login at any time.
    const bool noConsultant = m_access.role == ConsultantRole::NoConsultant;
    // The order matters: Lock_Cntrl(false) enables the consultant box and its search button, and
    // would overwrite what applyRoleToConsultantFilter sets on those two if it ran second.
    Lock_Cntrl(noConsultant);
    if (!noConsultant)
        applyRoleToConsultantFilter(m_access, m_consCode, m_srcCons);
}

void frm_BusinessLeads::Lock_Cntrl(bool lock)
{
    // These are the status, party and lead number options, by their places in m_options.
    for (int i : {0, 2, 3})
        setButtonEnabled(m_options[i], !lock, kNoLeadRole);
    setButtonEnabled(m_srcCons, !lock, kNoLeadRole);
    // The casts give the braced list a single element type; a combo box and line edits together
    // would not let the loop deduce one.
    for (QWidget *field : {static_cast<QWidget *>(m_status), static_cast<QWidget *>(m_consCode),
                           static_cast<QWidget *>(m_partyCode), static_cast<QWidget *>(m_leadNo)})
        setLockedLook(field, lock);
}

bool frm_BusinessLeads::Load_LeadStatus()
{
    // The result is returned as well as told, so the constructor can skip the role's read after a
    // failure and spare the user a second message.
    const Outcome filled = fillLeadStatusFilter(m_status, m_context.db);
    if (!filled)
        m_context.messages->info(this, filled.error);
    return filled.ok;
}

void frm_BusinessLeads::Load_EmptyGrid1() { lead_grid::layOutEmpty(m_grid); }

// Checks come before the read: first the mail pattern, then the role. Either one can end the call
// with the grid as it was.
void frm_BusinessLeads::Load_Grid1()
{
    // The pattern is checked only when the mail option is chosen, so text left in that box does
    // not hold up a list by status or party.
    if (m_options[int(LeadListOption::MailAddress)]->isChecked())
        if (const FieldCheck refused = checkPattern(m_mail->text(), "MAIL ADDRESS", "txt_MailAddress");
            !refused.ok()) {
            m_context.messages->info(this, refused.message);
            m_mail->setFocus();
            return;
        }
    // Decided afresh: another workstation may have changed the login's consultant.
    if (!applyRole())
        return;
    LeadListFilter filter;
    filter.from = m_from->date();
    filter.to = m_to->date();
    filter.status = m_status->currentText();
    // The button group is exclusive and starts with the first option checked, so one match is
    // found and the loop can stop there. With "PARTY CODE" checked, i is 2 and becomes
    // LeadListOption(2).
    for (int i = 0; i < 5; ++i)
        if (m_options[i]->isChecked()) {
            filter.option = static_cast<LeadListOption>(i);
            break;
        }
    // The texts of all the boxes go along, whichever option is chosen; filter.option carries the
    // choice.
    filter.consultantCode = m_consCode->text();
    filter.partyCode = m_partyCode->text();
    filter.leadNo = m_leadNo->text();
    filter.mailAddress = m_mail->text();
    // Takes the leads one by one during the read. It must outlive the lambda that refers to it,
    // and finish() is called only once the read has been accepted.
    lead_grid::Filler filler(m_grid);
    const Outcome read =
        whileBusy([&] { return Lead_List(m_context.db, m_access, filter, [&filler](const LeadListRow &lead) { filler.add(lead); }); });
    // A list cut short by a failure is not shown as if it were whole, nor in place of the one shown.
    if (!gridsTakeRead(read, *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    // Set again at each load, before finish(), so that the label is as wide as the description
    // column is now.
    m_desc->setFixedWidth(m_grid->columnWidth(lead_grid::kDescriptionColumn));
    BusyCursor busy;
    // The last lead stays current, so Enter in the list picks it at once.
    if (const int leads = filler.finish(); leads > 0)
        m_grid->setCurrentCell(leads, 1);
}

void frm_BusinessLeads::Show_ConsultantName()
{
    if (const Outcome shown = showConsultantName(m_consName, m_context.db, m_consCode->text()); !shown)
        m_context.messages->info(this, shown.error);
}

void frm_BusinessLeads::selectRow(int row)
{
    // A click on the caption row picks nothing and leaves the earlier pick in place.
    if (row < 1)
        return;
    const QString code = m_grid->textMatrix(row, lead_grid::kLeadCodeColumn).trimmed();
    // The blank row of an empty list has no code; it resets the pick to " 0", which turns "Action
    // Taken" off. A row with code 1234 gives " 1234", and the leading space is trimmed wherever
    // the label is read.
    if (code.isEmpty()) {
        m_leadCode->setText(" 0");
        m_leadLock->setText(" Y");
    } else {
        m_leadCode->setText(" " + code);
        m_leadLock->setText(" N");
    }
    Chk_LeadCode();
}

void frm_BusinessLeads::Chk_LeadCode()
{
    // toLongLong gives 0 for text that is not a number, so such text disables the button just as "
    // 0" does.
    m_toolbar->setEnabled(3, m_leadCode->text().trimmed().toLongLong() != 0,
                          QStringLiteral("Pick a lead in the list first"));
}

void frm_BusinessLeads::openEntry()
{
    // Decided afresh, as the list is: the login's consultant may be linked
    // or gone since.
    if (!applyRole())
        return;
    // applyRole has just refreshed m_access, so this judges the role as it stands now. The message
    // names the menu where the login can be linked.
    if (m_access.role == ConsultantRole::NoConsultant) {
        m_context.messages->info(this, kNoLeadRole + ". An administrator links the login to a tour consultant in " +
                                           menuPath("mnu_TourConsultant") + ".");
        return;
    }
    // The callback runs the whole of Load_Grid1, so the refill uses the filters as they stand at
    // that moment and reads the role once more.
    auto *entry = new frm_BusinessLead_Add(m_context, this, [this] { Load_Grid1(); });
    showLeadDialog(entry, this);
}

void frm_BusinessLeads::openAction()
{
    // The label is the only store of the picked lead. The zero test repeats the rule of
    // Chk_LeadCode, so no action form opens without a lead number.
    const qint64 lead = m_leadCode->text().trimmed().toLongLong();
    if (lead == 0)
        return;
    auto *action = new frm_BusinessLead_Action(m_context, lead, this, [this] { Load_Grid1(); });
    showLeadDialog(action, this);
}

void frm_BusinessLeads::searchConsultant()
{
    searchConsultantInto(m_context, this, kConsultantCallerBusinessLeads, m_consCode, m_consName);
}
