/*
 * Edits the day lines of one itinerary, whose number is held as the text of m_code: Load_Init
 * copies it from the header form and itineraryNumber() parses it back. A row picked in the grid
 * goes through pickRow to Show_Record, which loads the stored line and remembers its serial number
 * in m_chosenSlno. Saving works from the fields, but deleting works from m_chosenSlno, so after
 * Load_Init has reset it nothing can be deleted until a line is shown again. After a save or a
 * deletion, reloadGrids rereads this grid and the header form's.
 */
#include "registration/frm_Itinerary_Details.h"
#include "app/grids_after_read.h"
#include "app/check_refusal.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/tab_chain.h"
#include "app/vb_grid.h"
#include "masters/master_common.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/itinerary_day_grid.h"
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>

namespace {

const QString kSelectProperly = "KINDLY SELECT RECORD PROPERLY FROM THE GRID....";

} // namespace

// The order matters: buildFields makes the label that Load_Init writes the itinerary number into,
// and Load_Grid1 then reads the lines of the number found there.
frm_Itinerary_Details::frm_Itinerary_Details(AppContext &context, frm_Itinerary_Header *header, QWidget *parent)
    : QDialog(parent), m_context(context), m_header(header)
{
    setObjectName("frm_Itinerary_Details");
    setWindowTitle("ADD ITINERARY DETAILS");
    m_toolbar = new FormToolbar(this, recordButtons(4));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_Itinerary_Details::Load_Init);
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_Itinerary_Details::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_Itinerary_Details::Delete_Record);
    buildFields();
    Load_Init();
    Load_Grid1();
}

frm_Itinerary_Details::~frm_Itinerary_Details() { delete m_toolbar; }

void frm_Itinerary_Details::buildFields()
{
    auto *fields = new QWidget(this);
    m_code = makeValueLabel(fields, "lbl_ItnCode");
    m_fields = makeItineraryDayFields(fields, {{"ITN CODE", m_code}});

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    styleItineraryGrid(m_grid);
    m_grid->installEventFilter(this);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_Itinerary_Details::pickRow);
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);

    const QList<QWidget *> order = {m_fields.slno, m_fields.day,  m_fields.place,    m_fields.dist,     m_fields.time,
                                    m_fields.desc, m_grid,        m_fields.showDist, m_fields.showHours};
    setTabChain(order);

    layOutDayEditor(this, m_toolbar->bar(), fields, list);
}

bool frm_Itinerary_Details::eventFilter(QObject *watched, QEvent *event)
{
    // Delete in the grid deletes the highlighted line, after loading it so that
    // the question shows what goes.
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        const int row = m_grid->currentRow();
        if (row > 0 && !m_grid->textMatrix(row, kDayGridSlnoColumn).trimmed().isEmpty()) {
            // If the line cannot be loaded, m_chosenSlno stays empty and Delete_Record answers
            // with its notice instead of deleting.
            pickRow(row);
            Delete_Record();
        } else {
            m_context.messages->info(this, kSelectProperly);
        }
        // The key is consumed in both cases, so the grid does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

qint64 frm_Itinerary_Details::itineraryNumber() const { return codeFromLabel(m_code->text()); }

void frm_Itinerary_Details::Load_Init()
{
    // m_header is a QPointer and turns null when the header form is destroyed; the label then
    // reads " 0".
    m_code->setText(" " + (m_header ? m_header->itineraryCodeCaption().trimmed() : QString("0")));
    m_fields.clear();
    m_chosenSlno.reset();
}

void frm_Itinerary_Details::Load_EmptyGrid1() { Load_EmptyDayGrid(m_grid); }

void frm_Itinerary_Details::Load_Grid1()
{
    const auto lines = whileBusy([&] { return Itinerary_Lines(m_context.db, itineraryNumber()); });
    // The grid is filled only when gridsTakeRead accepts the outcome; the callback gives it the
    // means to empty the grid.
    if (!gridsTakeRead(lines.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    Fill_DayGrid(m_grid, lines.value());
}

void frm_Itinerary_Details::pickRow(int row)
{
    const QString slno = m_grid->textMatrix(row, kDayGridSlnoColumn).trimmed();
    if (slno.isEmpty())
        return;
    m_fields.slno->setText(slno);
    Show_Record(slno);
}

// Load_Init runs first, so a serial number that does not parse, a failed read or a line no longer
// stored leaves nothing chosen. m_chosenSlno is set only once the line is in the fields.
void frm_Itinerary_Details::Show_Record(const QString &slno)
{
    Load_Init();
    const auto serial = lineSerial(slno);
    if (!serial)
        return;
    const ReadResult<StoredLine> line = whileBusy([&] { return Itinerary_Line(m_context.db, itineraryNumber(), *serial); });
    if (line.isFailed())
        m_context.messages->info(this, line.error());
    if (!line.isFound())
        return;
    m_fields.show(*line);
    m_chosenSlno = *serial;
}

void frm_Itinerary_Details::reloadGrids()
{
    Load_Grid1();
    if (m_header)
        m_header->Load_Grid1();
}

void frm_Itinerary_Details::Save_Record()
{
    const ItineraryLine line = m_fields.line();
    const FieldCheck check = Check_ItineraryLine(line);
    if (!checkPassed(*m_context.messages, this, check))
        return;
    if (!m_context.messages->confirm(
            this, lineQuestion("YOU ARE ABOUT TO UPDATE ITINERARY DETAILS ....", itineraryNumber(), line)))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = Save_ItineraryLine(m_context.db, itineraryNumber(), line, m_context.login->User_FullName);
    }
    if (!saved) {
        // Returning before Load_Init keeps what was typed, so the user can correct it and save
        // again.
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, lineSavedNotice(itineraryNumber(), line));
    Load_Init();
    reloadGrids();
}

void frm_Itinerary_Details::Delete_Record()
{
    // Only a line chosen from the grid is deleted, never a serial number typed
    // over it afterwards.
    if (!m_chosenSlno) {
        m_context.messages->info(this, kSelectProperly);
        return;
    }
    ItineraryLine line = m_fields.line();
    line.slno = QString::number(*m_chosenSlno);
    if (!m_context.messages->confirm(
            this, lineQuestion("YOU ARE ABOUT TO DELETE ITINERARY DETAILS ....", itineraryNumber(), line)))
        return;
    Outcome removed;
    int deleted = 0;
    {
        BusyCursor busy;
        removed = Delete_ItineraryLine(m_context.db, itineraryNumber(), *m_chosenSlno, &deleted);
    }
    if (!removed) {
        m_context.messages->info(this, removed.error);
        return;
    }
    m_context.messages->info(this, deleted > 0 ? "DELETION OF ITINERARY DETAILS SUCCESSFULLY DONE .... "
                                               : "NOTHING DELETED, THE ITINERARY DETAILS ARE NO LONGER PRESENT ....");
    // Also done when nothing was deleted, because the grids may then still list a line that is
    // gone.
    reloadGrids();
}
