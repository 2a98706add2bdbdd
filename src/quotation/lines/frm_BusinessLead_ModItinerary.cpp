#include "quotation/lines/frm_BusinessLead_ModItinerary.h"
#include "app/busy_cursor.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "quotation/lines/itinerary_day_editor.h"
#include "registration/itinerary_day_grid.h"
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kDescriptionLimit = 5000;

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

// A column without a value leaves the box as it was cleared.
void showValue(QLineEdit *box, const QVariant &value)
{
    if (!value.isNull())
        box->setText(value.toString().trimmed());
}

// "N" unticks; "Y" and anything else leave the box ticked.
void showFlag(QCheckBox *flag, const QVariant &value)
{
    if (value.toString().trimmed() == "N")
        flag->setChecked(false);
}

} // namespace

frm_BusinessLead_ModItinerary::frm_BusinessLead_ModItinerary(AppContext &context, QuotationHost &host,
                                                             QWidget *parent)
    : QDialog(parent), m_context(context), m_host(host), m_hostWidget(host.hostWidget())
{
    setObjectName("frm_BusinessLead_ModItinerary");
    setWindowTitle("MODIFY ITINERARY DETAILS");
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"New Record { F2 }", "", QKeySequence(Qt::Key_F2)},
                                       {"Save Record { F3 }", "", QKeySequence(Qt::Key_F3)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_BusinessLead_ModItinerary::Load_Init);
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_BusinessLead_ModItinerary::Save_Record);
    buildFields();
    resize(1000, 650);

    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
    Load_Grid1();
}

frm_BusinessLead_ModItinerary::~frm_BusinessLead_ModItinerary() { delete m_toolbar; }

void frm_BusinessLead_ModItinerary::buildFields()
{
    auto *fields = new QWidget(this);
    m_slno = makeBox(fields, "txt_SlNO", 0, true);
    installKeyFilter(m_slno, KeyFilterKind::DigitsMinus);
    m_slno->installEventFilter(this);
    connect(m_slno, &QLineEdit::textChanged, this, &frm_BusinessLead_ModItinerary::applySerialRule);
    m_day = makeBox(fields, "txt_Day", 10, false);
    m_itnCode = makeValueLabel(fields, "lbl_ItnCode");
    m_quotNo = makeValueLabel(fields, "lbl_QuotNO");
    m_place = makeBox(fields, "txt_Place", 1000, true);
    m_place->setToolTip("Max 1000 Characters");
    m_dist = makeBox(fields, "txt_Dist", 50, true);
    installKeyFilter(m_dist, KeyFilterKind::DecimalOnly);
    m_time = makeBox(fields, "txt_Time", 50, true);
    installKeyFilter(m_time, KeyFilterKind::DecimalOnly);
    m_showDist = new QCheckBox("SHOW DIST", fields);
    m_showDist->setObjectName("Chk_Dist");
    m_showHours = new QCheckBox("SHOW HOURS", fields);
    m_showHours->setObjectName("Chk_Hours");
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
    grid->addWidget(m_itnCode, 0, 5);
    grid->addWidget(new QLabel("QUOTE NO", fields), 0, 6);
    grid->addWidget(m_quotNo, 0, 7);
    grid->addWidget(caption("P&LACES VISIT", m_place), 1, 0);
    grid->addWidget(m_place, 1, 1, 1, 7);
    grid->addWidget(caption("D&ISTANCE (KM)", m_dist), 2, 0);
    grid->addWidget(m_dist, 2, 1);
    grid->addWidget(caption("TIME ( &HRS )", m_time), 2, 2);
    grid->addWidget(m_time, 2, 3);
    grid->addWidget(m_showDist, 2, 4);
    grid->addWidget(m_showHours, 2, 5);
    grid->addWidget(caption("D&ESCRIPTION", m_desc), 3, 0);
    grid->addWidget(m_desc, 3, 1, 1, 7);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    styleItineraryGrid(m_grid);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_BusinessLead_ModItinerary::pickRow);
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);

    const QList<QWidget *> order = {m_slno, m_day, m_place, m_dist, m_time, m_showDist, m_showHours, m_desc, m_grid};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(fields);
    layout->addWidget(list, 1);
}

bool frm_BusinessLead_ModItinerary::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the serial blank puts "0" back; leaving is never refused.
    if (watched == m_slno && event->type() == QEvent::FocusOut && m_slno->text().trimmed().isEmpty())
        m_slno->setText("0");
    return QDialog::eventFilter(watched, event);
}

void frm_BusinessLead_ModItinerary::applySerialRule()
{
    m_toolbar->setEnabled(3, serialAllowsSave(m_slno->text(), m_serials));
}

void frm_BusinessLead_ModItinerary::Load_Init()
{
    // The quotation form's boxes are read again on every clearing, as long as it stands.
    if (m_hostWidget) {
        const QuotationIdentity id = m_host.identity();
        m_itnCode->setText(" " + id.itineraryNo.trimmed());
        m_quotNo->setText(" " + id.docNo.trimmed());
    }
    m_slno->setText("0");
    m_dist->setText("0");
    m_time->setText("0");
    m_day->clear();
    m_place->clear();
    m_desc->clear();
    m_showDist->setChecked(true);
    m_showHours->setChecked(true);
    m_recalled.reset();
}

void frm_BusinessLead_ModItinerary::Load_EmptyGrid1() { Load_EmptyDayGrid(m_grid); }

void frm_BusinessLead_ModItinerary::Load_Grid1()
{
    Load_EmptyGrid1();
    m_serials.clear();
    const auto key = quoteItineraryKey(m_itnCode->text(), m_quotNo->text());
    if (!key)
        return;
    BusyCursor busy;
    const QList<ItineraryLineRow> lines = Quote_ItineraryLines(m_context.db, *key);
    Fill_DayGrid(m_grid, lines);
    m_serials = listedSerials(lines);
}

void frm_BusinessLead_ModItinerary::pickRow(int row)
{
    const QString slno = m_grid->textMatrix(row, kDayGridSlnoColumn).trimmed();
    if (slno.isEmpty())
        return;
    m_grid->setCurrentCell(row, kDayGridSlnoColumn);
    m_slno->setText(slno);
    Show_Record();
}

void frm_BusinessLead_ModItinerary::Show_Record()
{
    const int row = m_grid->currentRow();
    const QString slnoText = row > 0 ? m_grid->textMatrix(row, kDayGridSlnoColumn).trimmed() : QString();
    Load_Init();
    const auto key = quoteItineraryKey(m_itnCode->text(), m_quotNo->text());
    const auto serial = wholeNumber(slnoText);
    if (!key || !serial)
        return;
    std::optional<StoredLine> line;
    {
        BusyCursor busy;
        line = Quote_ItineraryLine(m_context.db, *key, *serial);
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
    m_recalled = *serial;
}

ItineraryLine frm_BusinessLead_ModItinerary::fieldsLine() const
{
    ItineraryLine line;
    line.slno = m_slno->text().trimmed();
    line.day = m_day->text().trimmed();
    line.place = m_place->text().trimmed();
    line.dist = m_dist->text().trimmed();
    line.hours = m_time->text().trimmed();
    line.description = m_desc->toPlainText().trimmed();
    line.showDist = m_showDist->isChecked();
    line.showHours = m_showHours->isChecked();
    return line;
}

void frm_BusinessLead_ModItinerary::Save_Record()
{
    const ItineraryLine line = fieldsLine();
    FieldCheck check = Check_QuoteDayLine(line, m_serials, m_recalled);
    const auto key = quoteItineraryKey(m_itnCode->text(), m_quotNo->text());
    if (check.ok() && !key)
        check = {"ENTER SERIAL NO PROPERLY....", "txt_SlNO"};
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        if (auto *field = findChild<QWidget *>(check.field))
            field->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, dayLineConfirmText(key->itineraryNo, line)))
        return;
    Outcome saved;
    {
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
    if (m_hostWidget)
        m_host.Load_Itinerary();
}
