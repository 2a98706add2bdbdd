/*
 * Lets the user rewrite one day of a quotation's itinerary: a day is picked in the grid, shown in
 * the fields, changed and saved under its serial. The two header labels hold the itinerary and
 * quotation numbers, and every read or save builds its key from them, so Load_Init has to fill
 * them before Load_Grid1 runs. The serials of the last listing decide which days may be saved, and
 * the recalled serial tells the check which day was picked. After a save the form is cleared, the
 * grid read again and the quotation form told to reload.
 */
#include "quotation/lines/frm_BusinessLead_ModItinerary.h"
#include "app/busy_cursor.h"
#include "app/check_refusal.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/tab_chain.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "quotation/lines/itinerary_day_editor.h"
#include "registration/itinerary_day_grid.h"
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>

frm_BusinessLead_ModItinerary::frm_BusinessLead_ModItinerary(AppContext &context, QuotationHost &host,
                                                             QWidget *parent)
    : QDialog(parent), m_context(context), m_host(host), m_hostWidget(host.hostWidget())
{
    setObjectName("frm_BusinessLead_ModItinerary");
    setWindowTitle("MODIFY ITINERARY DETAILS");
    // The toolbar comes before the fields because applySerialRule, connected in buildFields,
    // switches its third button.
    m_toolbar = new FormToolbar(this, recordButtons(3));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_BusinessLead_ModItinerary::Load_Init);
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_BusinessLead_ModItinerary::Save_Record);
    buildFields();
    Load_Init();
    Load_Grid1();
}

// The destructor body runs before QDialog's own destructor removes the child widgets, so the
// toolbar goes while they still exist.
frm_BusinessLead_ModItinerary::~frm_BusinessLead_ModItinerary() { delete m_toolbar; }

void frm_BusinessLead_ModItinerary::buildFields()
{
    auto *fields = new QWidget(this);
    m_itnCode = makeValueLabel(fields, "lbl_ItnCode");
    m_quotNo = makeValueLabel(fields, "lbl_QuotNO");
    m_fields = makeItineraryDayFields(fields, {{"ITN CODE", m_itnCode}, {"QUOTE NO", m_quotNo}});
    connect(m_fields.slno, &QLineEdit::textChanged, this, &frm_BusinessLead_ModItinerary::applySerialRule);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    styleItineraryGrid(m_grid);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_BusinessLead_ModItinerary::pickRow);
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);

    const QList<QWidget *> order = {m_fields.slno,     m_fields.day,       m_fields.place, m_fields.dist, m_fields.time,
                                    m_fields.showDist, m_fields.showHours, m_fields.desc,  m_grid};
    setTabChain(order);

    layOutDayEditor(this, m_toolbar->bar(), fields, list);
}

void frm_BusinessLead_ModItinerary::applySerialRule()
{
    // Runs at each change of the serial text, whether typed, set by a picked row or cleared, and
    // judges it against the serials listed at that moment.
    m_toolbar->setEnabled(3, serialAllowsSave(m_fields.slno->text(), m_serials),
                          QStringLiteral("Type the serial of a day listed: a whole number up to the last one"));
}

void frm_BusinessLead_ModItinerary::Load_Init()
{
    // The quotation form's boxes are read again on every clearing, as long as it stands.
    if (m_hostWidget) {
        const QuotationIdentity id = m_host.identity();
        m_itnCode->setText(" " + id.itineraryNo.trimmed());
        m_quotNo->setText(" " + id.docNo.trimmed());
    }
    m_fields.clear();
    // A cleared form has no picked line; a serial left here would make the next save look like a
    // change to the earlier day.
    m_recalled.reset();
}

void frm_BusinessLead_ModItinerary::Load_EmptyGrid1() { Load_EmptyDayGrid(m_grid); }

void frm_BusinessLead_ModItinerary::Load_Grid1()
{
    Load_EmptyGrid1();
    // Emptied before the early returns, so a missing key or a failed read leaves no serials from
    // the previous listing behind an empty grid.
    m_serials.clear();
    const auto key = quoteItineraryKey(m_itnCode->text(), m_quotNo->text());
    if (!key)
        return;
    const auto lines = whileBusy([&] { return Quote_ItineraryLines(m_context.db, *key); });
    if (lines.isFailed()) {
        m_context.messages->info(this, lines.error());
        return;
    }
    Fill_DayGrid(m_grid, lines.value());
    m_serials = listedSerials(lines.value());
}

void frm_BusinessLead_ModItinerary::pickRow(int row)
{
    const QString slno = m_grid->textMatrix(row, kDayGridSlnoColumn).trimmed();
    if (slno.isEmpty())
        return;
    // Show_Record takes the serial from the grid's current row, not from the box, so the row is
    // made current first. The text set in the box is cleared there and filled again from the
    // stored line.
    m_grid->setCurrentCell(row, kDayGridSlnoColumn);
    m_fields.slno->setText(slno);
    Show_Record();
}

void frm_BusinessLead_ModItinerary::Show_Record()
{
    const int row = m_grid->currentRow();
    // Row 0 or no current row gives an empty serial; the form is then cleared and nothing is read.
    const QString slnoText = row > 0 ? m_grid->textMatrix(row, kDayGridSlnoColumn).trimmed() : QString();
    Load_Init();
    const auto key = quoteItineraryKey(m_itnCode->text(), m_quotNo->text());
    const auto serial = wholeNumber(slnoText);
    if (!key || !serial)
        return;
    const ReadResult<StoredLine> line = whileBusy([&] { return Quote_ItineraryLine(m_context.db, *key, *serial); });
    if (line.isFailed())
        m_context.messages->info(this, line.error());
    // After a failed or empty read the fields stay cleared and m_recalled stays unset; it is set
    // only once the stored day is on screen.
    if (!line.isFound())
        return;
    m_fields.show(*line);
    m_recalled = *serial;
}

void frm_BusinessLead_ModItinerary::Save_Record()
{
    // Taken once, so the check, the question, the save and the closing message all work on the
    // same values.
    const ItineraryLine line = m_fields.line();
    FieldCheck check = Check_QuoteDayLine(line, m_serials, m_recalled);
    const auto key = quoteItineraryKey(m_itnCode->text(), m_quotNo->text());
    // A missing key replaces only a passing check, so a field's own refusal is shown first. Past
    // checkPassed the key is certain to exist, which the code below needs when it dereferences it.
    if (check.ok() && !key)
        check = {"ENTER SERIAL NO PROPERLY....", "txt_SlNO"};
    if (!checkPassed(*m_context.messages, this, check))
        return;
    if (!m_context.messages->confirm(this, dayLineConfirmText(key->itineraryNo, line)))
        return;
    Outcome saved;
    {
        // The inner block ends the busy cursor before a message is shown. Dereferencing the serial
        // relies on Check_QuoteDayLine passing nothing but whole numbers.
        BusyCursor busy;
        saved = Save_QuoteDayLine(m_context.db, *key, *wholeNumber(line.slno), line, m_context.login->User_FullName);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, dayLineSavedText(key->itineraryNo, line));
    Load_Init();
    Load_Grid1();
    // The pointer turns null when the quotation form is destroyed, and m_host must not be used
    // after that.
    if (m_hostWidget)
        m_host.Load_Itinerary();
}
