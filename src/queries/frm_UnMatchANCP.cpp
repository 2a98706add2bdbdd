/*
 * Compares, booking by booking, the hotels and vehicles of the quotation with those of the ANCP
 * notes, for a range of start dates and for all statuses or one. The status box and m_code work as
 * a pair: Show_StatCode looks up the code of the selected name, and Load_Grid1 uses that code when
 * the second option is on. The update button hands over to a status form opened through a
 * registered hook, and is hidden or switched off when that form cannot be used.
 */
#include "queries/frm_UnMatchANCP.h"
#include "app/busy_cursor.h"
#include "app/menu_rights.h"
#include "app/off_button.h"
#include "app/vb_grid.h"
#include "db/date_text.h"
#include "queries/unmatched_counts.h"
#include "queries/unmatched_status_hook.h"
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// QColor accepts parts from 0 to 255 only, so each is cut to its lowest eight bits: 300 becomes 44
// and -1 becomes 255. Without this a stray value would give an invalid colour.
QColor rgb(const int parts[3]) { return QColor(parts[0] & 255, parts[1] & 255, parts[2] & 255); }

} // namespace

frm_UnMatchANCP::frm_UnMatchANCP(AppContext &context, QWidget *parent)
    : LedgerQueryForm(context, "frm_UnMatchANCP", "SHOW UN-MATCHED ANCP WITH QUOTATION", parent)
{
    QGridLayout *top = topLayout();
    m_from = addDate("txt_FrmDate");
    m_to = addDate("txt_ToDate");
    auto *fromLabel = new QLabel("&FROM STRT DT", topFrame());
    fromLabel->setObjectName("Label1");
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel("&TO STRT DT", topFrame());
    toLabel->setObjectName("Label2");
    toLabel->setBuddy(m_to);
    m_all = new QRadioButton("FOR &ALL RECORDS", topFrame());
    m_all->setObjectName("Option1");
    m_one = new QRadioButton("FOR &CBPT STATUS", topFrame());
    m_one->setObjectName("Option2");
    m_all->setChecked(true);
    m_status = new QComboBox(topFrame());
    m_status->setObjectName("Cmb_CBPTStatus");
    // m_one already exists at this point, which eventFilter needs as soon as the box can receive
    // focus.
    m_status->installEventFilter(this);
    m_statusCode = new QLabel(topFrame());
    m_statusCode->setObjectName("lbl_StatCode");
    auto *show = addButton("Cmd_Show", "&Show Record");
    auto *exportButton = addButton("Cmd_ExpXls", "E&xport Excel");
    m_update = addButton("Cmd_UpdStatus", "&Update Status");
    top->addWidget(fromLabel, 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(toLabel, 1, 0);
    top->addWidget(m_to, 1, 1);
    top->addWidget(m_all, 0, 2);
    top->addWidget(m_one, 1, 2);
    top->addWidget(m_status, 1, 3);
    top->addWidget(m_statusCode, 1, 4);
    top->addWidget(show, 0, 5);
    top->addWidget(exportButton, 1, 5);
    top->addWidget(m_update, 2, 5);
    top->setColumnStretch(6, 1);
    m_grid1 = makeGrid("Grid1", listFrame());
    listLayout()->addWidget(m_grid1);

    // Choosing the second option moves the focus to the status box. The reverse way is in
    // eventFilter, where focus on the box chooses the option.
    connect(m_one, &QRadioButton::clicked, this, [this] {
        if (m_one->isChecked())
            m_status->setFocus();
    });
    connect(m_status, &QComboBox::currentIndexChanged, this, &frm_UnMatchANCP::Show_StatCode);
    connect(show, &QPushButton::clicked, this, &frm_UnMatchANCP::Load_Grid1);
    connect(exportButton, &QPushButton::clicked, this, &frm_UnMatchANCP::Exp_Xls);
    connect(m_update, &QPushButton::clicked, this, &frm_UnMatchANCP::updateStatus);
    // The status form is registered when the program starts; without it the
    // button could never act, so it is not shown.
    if (!bookingStatusOpener()) {
        m_update->setEnabled(false);
        m_update->hide();
    } else {
        // Without a login an empty MenuShown is used, so the pointer is never followed when null.
        // The button is on only when no reason against it comes back; otherwise the reason is
        // passed along with the off state.
        const QString whyOff = whyFormOff(context.login ? context.login->menuShown : MenuShown{}, kBookingStatusForm);
        setButtonEnabled(m_update, whyOff.isEmpty(), whyOff);
    }

    // This follows the connections, but signals are blocked inside, so the first status code is
    // looked up by a direct call there.
    Load_CBPTStatus();
    Load_EmptyGrid1();
}

bool frm_UnMatchANCP::eventFilter(QObject *watched, QEvent *event)
{
    // Reaching the box by mouse or by Tab both select the single status option. The event is not
    // consumed: it goes on to the base class, so the box still takes the focus in the usual way.
    if (watched == m_status && event->type() == QEvent::FocusIn)
        m_one->setChecked(true);
    return LedgerQueryForm::eventFilter(watched, event);
}

void frm_UnMatchANCP::Load_CBPTStatus()
{
    // Clearing and filling the box changes its current index, and each change would otherwise run
    // Show_StatCode with its own database read. The block lasts until the method returns, which is
    // why Show_StatCode is called by hand below.
    const QSignalBlocker quiet(m_status);
    m_status->clear();
    const ReadResult<QStringList> names = whileBusy([&] { return Unmatched_StatusNames(context().db); });
    // The box was cleared before the read, so after a failure it stays empty and no code is looked
    // up.
    if (names.isFailed()) {
        showReadError(names.error());
        return;
    }
    m_status->addItems(*names);
    if (m_status->count() > 0) {
        m_status->setCurrentIndex(0);
        Show_StatCode();
    }
}

void frm_UnMatchANCP::Show_StatCode()
{
    const ReadResult<qint64> code =
        whileBusy([&] { return Unmatched_StatusCode(context().db, m_status->currentText()); });
    // A read that failed leaves the code shown.
    if (code.isFailed()) {
        showReadError(code.error());
        return;
    }
    // A name without a code gives 0, which is shown and also used by Load_Grid1. It replaces the
    // code of the previous name, so the label and the selection do not drift apart.
    m_code = code.isFound() ? *code : 0;
    m_statusCode->setText(" " + QString::number(m_code));
}

void frm_UnMatchANCP::Load_EmptyGrid1()
{
    // Columns 8 to 11 are the four counts, quotation beside ANCP for hotels and then for vehicles.
    // They are whole numbers, so 0 is passed for them in place of an amount text.
    layOutEmpty(m_grid1,
                {"", "SLNO", "CBPT DT", "CBPT NO", "STRT DT", "END DT", "QUOT NO", "LEAD NO", "QUOT-HOTEL",
                 "ANCP-HOTEL", "QUOT-VEH", "ANCP-VEH", "CBPT STATUS", "UPDATE BY-ON"},
                {120, 800, 1200, 1300, 1200, 1200, 1000, 1000, 1000, 1000, 1000, 1000, 1500, 4500}, {8, 9, 10, 11},
                "0");
}

void frm_UnMatchANCP::Load_Grid1()
{
    // An unset status means all bookings. It is kept apart from 0, which Show_StatCode can store
    // as a code, so an optional is used and not a special number.
    std::optional<qint64> status;
    if (m_one->isChecked())
        status = m_code;
    const auto bookings =
        whileBusy([&] { return Unmatched_Load(context().db, m_from->date(), m_to->date(), status); });
    // Only the grid is reset here; the dates, option and status stay for the next listing.
    if (!gridsTakeRead(bookings.outcome(), [this] { Load_EmptyGrid1(); }))
        return;
    const DateText &dates = DateText::workstation();
    QList<QStringList> rows;
    QList<QColor> backs, fores;
    int number = 0;
    for (const UnmatchedBooking &b : bookings.rows) {
        // The 13 cells follow the headings of Load_EmptyGrid1 from SLNO on, without the blank
        // first column. The last cell joins who set the status and when.
        rows << QStringList{QString::number(++number),
                            dates.dateTime(b.bookingDate),
                            QString::number(b.booking),
                            dates.dateTime(b.startDate),
                            dates.dateTime(b.endDate),
                            b.quotation,
                            b.lead,
                            QString::number(b.quotationHotels),
                            QString::number(b.hotelNotes),
                            QString::number(b.quotationVehicles),
                            QString::number(b.vehicleNotes),
                            b.statusName,
                            b.statusBy + " - " + dates.dateTime(b.statusOn)};
        // Background and text colours come with each booking and are added in step with its row,
        // since fillRows receives three separate lists.
        backs << rgb(b.back);
        fores << rgb(b.fore);
    }
    fillRows(m_grid1, rows, backs, fores);
}

void frm_UnMatchANCP::Exp_Xls() { exportGrid(m_grid1); }

void frm_UnMatchANCP::updateStatus()
{
    // The button's state is checked here too, so a direct call cannot open the status form while
    // the button is off.
    if (!m_update->isEnabled())
        return;
    // The hook is tested again before the call because it may be empty, the same case in which the
    // constructor hides the button. The form passes itself along with the context.
    if (const BookingStatusOpener &open = bookingStatusOpener())
        open(context(), this);
}
