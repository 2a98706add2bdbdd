#include "registration/frm_Itinerary_Details.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "masters/master_common.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/itinerary_day_grid.h"
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kDescriptionLimit = 5000;

const QString kSelectProperly = "KINDLY SELECT RECORD PROPERLY FROM THE GRID....";
const QString kQuestion = " ARE YOU SURE WANT TO PROCEED (Y/N) ?";

QLineEdit *makeBox(QWidget *parent, const QString &objectName, int maxLength, bool selectOnEntry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (selectOnEntry)
        installSelectAllOnFocus(box);
    return box;
}

void showValue(QLineEdit *box, const QVariant &value)
{
    if (!value.isNull())
        box->setText(value.toString().trimmed());
}

// Ticked unless stored as "N".
void showFlag(QCheckBox *flag, const QVariant &value) { flag->setChecked(value.toString().trimmed() != "N"); }

} // namespace

frm_Itinerary_Details::frm_Itinerary_Details(AppContext &context, frm_Itinerary_Header *header, QWidget *parent)
    : QDialog(parent), m_context(context), m_header(header)
{
    setObjectName("frm_Itinerary_Details");
    setWindowTitle("ADD ITINERARY DETAILS");
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"New Record { F2 }", "", QKeySequence(Qt::Key_F2)},
                                       {"Save Record { F3 }", "", QKeySequence(Qt::Key_F3)},
                                       {"Delete Record { F4 }", "", QKeySequence(Qt::Key_F4)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_Itinerary_Details::Load_Init);
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_Itinerary_Details::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_Itinerary_Details::Delete_Record);
    buildFields();
    resize(1000, 650);

    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
    Load_Grid1();
}

frm_Itinerary_Details::~frm_Itinerary_Details() { delete m_toolbar; }

void frm_Itinerary_Details::buildFields()
{
    auto *fields = new QWidget(this);
    m_code = makeValueLabel(fields, "lbl_ItnCode");
    m_slno = makeBox(fields, "txt_SlNO", 0, true);
    installKeyFilter(m_slno, KeyFilterKind::DigitsMinus);
    m_slno->installEventFilter(this);
    m_day = makeBox(fields, "txt_Day", 10, false);
    m_place = makeBox(fields, "txt_Place", 1000, true);
    m_place->setToolTip("Max 1000 Characters");
    m_dist = makeBox(fields, "txt_Dist", 50, true);
    installKeyFilter(m_dist, KeyFilterKind::DecimalOnly);
    m_time = makeBox(fields, "txt_Time", 50, true);
    installKeyFilter(m_time, KeyFilterKind::DecimalOnly);
    m_desc = new QPlainTextEdit(fields);
    m_desc->setObjectName("txt_Desc");
    m_desc->setToolTip("Max 5000 Characters");
    m_desc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    installSelectAllOnFocus(m_desc);
    connect(m_desc, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_desc->toPlainText();
        if (text.size() > kDescriptionLimit)
            m_desc->setPlainText(text.left(kDescriptionLimit));
    });
    m_showDist = new QCheckBox("SHOW DIST", fields);
    m_showDist->setObjectName("Chk_Dist");
    m_showHours = new QCheckBox("SHOW HOURS", fields);
    m_showHours->setObjectName("Chk_Hours");

    auto *grid = new QGridLayout(fields);
    auto caption = [fields](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, fields);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption("ITN SL&NO", m_slno), 0, 0);
    grid->addWidget(m_slno, 0, 1);
    grid->addWidget(caption("DA&Y", m_day), 0, 2);
    grid->addWidget(m_day, 0, 3);
    grid->addWidget(new QLabel("ITN CODE", fields), 0, 4);
    grid->addWidget(m_code, 0, 5);
    grid->addWidget(caption("P&LACES VISIT", m_place), 1, 0);
    grid->addWidget(m_place, 1, 1, 1, 5);
    grid->addWidget(caption("D&ISTANCE (KM)", m_dist), 2, 0);
    grid->addWidget(m_dist, 2, 1);
    grid->addWidget(caption("TIME ( &HRS )", m_time), 2, 2);
    grid->addWidget(m_time, 2, 3);
    grid->addWidget(m_showDist, 2, 4);
    grid->addWidget(m_showHours, 2, 5);
    grid->addWidget(caption("D&ESCRIPTION", m_desc), 3, 0);
    grid->addWidget(m_desc, 3, 1, 1, 5);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    styleItineraryGrid(m_grid);
    m_grid->installEventFilter(this);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_Itinerary_Details::pickRow);
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);

    const QList<QWidget *> order = {m_slno, m_day, m_place, m_dist, m_time, m_desc, m_grid, m_showDist, m_showHours};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(fields);
    layout->addWidget(list, 1);
}

bool frm_Itinerary_Details::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slno && event->type() == QEvent::FocusOut && m_slno->text().trimmed().isEmpty())
        m_slno->setText("0");
    // Delete in the grid deletes the highlighted line, after loading it so that
    // the question shows what goes.
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        const int row = m_grid->currentRow();
        if (row > 0 && !m_grid->textMatrix(row, kDayGridSlnoColumn).trimmed().isEmpty()) {
            pickRow(row);
            Delete_Record();
        } else {
            m_context.messages->info(this, kSelectProperly);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

qint64 frm_Itinerary_Details::itineraryNumber() const { return codeFromLabel(m_code->text()); }

void frm_Itinerary_Details::Load_Init()
{
    m_code->setText(" " + (m_header ? m_header->itineraryCodeCaption().trimmed() : QString("0")));
    m_slno->setText("0");
    m_day->clear();
    m_place->clear();
    m_dist->setText("0");
    m_time->setText("0");
    m_desc->clear();
    m_showDist->setChecked(true);
    m_showHours->setChecked(true);
    m_chosenSlno.reset();
}

void frm_Itinerary_Details::Load_EmptyGrid1() { Load_EmptyDayGrid(m_grid); }

void frm_Itinerary_Details::Load_Grid1()
{
    Load_EmptyGrid1();
    BusyCursor busy;
    Fill_DayGrid(m_grid, Itinerary_Lines(m_context.db, itineraryNumber()));
}

void frm_Itinerary_Details::pickRow(int row)
{
    const QString slno = m_grid->textMatrix(row, kDayGridSlnoColumn).trimmed();
    if (slno.isEmpty())
        return;
    m_slno->setText(slno);
    Show_Record(slno);
}

void frm_Itinerary_Details::Show_Record(const QString &slno)
{
    Load_Init();
    const auto serial = lineSerial(slno);
    if (!serial)
        return;
    std::optional<StoredLine> line;
    {
        BusyCursor busy;
        line = Itinerary_Line(m_context.db, itineraryNumber(), *serial);
    }
    if (!line)
        return;
    showValue(m_slno, line->slno);
    showValue(m_day, line->day);
    showValue(m_place, line->place);
    showValue(m_dist, line->dist);
    showValue(m_time, line->hours);
    if (!line->description.isNull())
        m_desc->setPlainText(line->description.toString().trimmed());
    showFlag(m_showDist, line->showDist);
    showFlag(m_showHours, line->showHours);
    m_chosenSlno = *serial;
}

ItineraryLine frm_Itinerary_Details::fieldsLine() const
{
    ItineraryLine line;
    line.slno = m_slno->text();
    line.day = m_day->text();
    line.place = m_place->text();
    line.dist = m_dist->text();
    line.hours = m_time->text();
    line.description = m_desc->toPlainText();
    line.showDist = m_showDist->isChecked();
    line.showHours = m_showHours->isChecked();
    return line;
}

void frm_Itinerary_Details::reloadGrids()
{
    Load_Grid1();
    if (m_header)
        m_header->Load_Grid1();
}

void frm_Itinerary_Details::Save_Record()
{
    const ItineraryLine line = fieldsLine();
    const FieldCheck check = Check_ItineraryLine(line);
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        if (auto *field = findChild<QWidget *>(check.field))
            field->setFocus();
        return;
    }
    const QStringList described = lineDescribed(itineraryNumber(), line);
    if (!m_context.messages->confirm(
            this, (QStringList{"YOU ARE ABOUT TO UPDATE ITINERARY DETAILS ...."} + described + QStringList{kQuestion})
                      .join("\r\n")))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = Save_ItineraryLine(m_context.db, itineraryNumber(), line, m_context.login->User_FullName);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(
        this, (QStringList{"UPDATION OF ITINERARY DETAILS SUCCESSFULLY DONE ...."} + described).join("\r\n"));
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
    ItineraryLine line = fieldsLine();
    line.slno = QString::number(*m_chosenSlno);
    if (!m_context.messages->confirm(this, (QStringList{"YOU ARE ABOUT TO DELETE ITINERARY DETAILS ...."} +
                                            lineDescribed(itineraryNumber(), line) + QStringList{kQuestion})
                                               .join("\r\n")))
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
    reloadGrids();
}
