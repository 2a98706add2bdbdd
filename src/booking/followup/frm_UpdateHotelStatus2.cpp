/*
 * Gives one hotel line a new status. The constructor lays out the labels, fills the status box and
 * then shows the record, which comes last because it selects a status in that box. Show_Record
 * puts the list's pick into the labels and reads the full line into m_shown; Save_Record works
 * from m_shown, so a line that could not be read cannot be saved. A successful save shows the
 * record again and reloads the list.
 */
#include "booking/followup/frm_UpdateHotelStatus2.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/frm_UpdateHotelStatus.h"
#include "booking/followup/followup_form_reads.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One entry per value label: object name, caption and cell in the layout grid. The name is also
// the key in m_values, so value() with a name missing from this table returns a null pointer.
// lbl_StatusCode needs no caption, as it stands in row 10 beside the status box.
const struct {
    const char *name;
    const char *caption;
    int row, column;
} kHotelStatusValues[] = {
    {"lbl_QuoteNO", "QUOTATION NO", 0, 0},  {"lbl_CBPTNO", "CBPT NO", 0, 2},
    {"lbl_AccCode", "ACC CODE", 0, 4},      {"lbl_PartyName", "PARTY NAME", 1, 0},
    {"lbl_TouristName", "TOURIST NAME", 2, 0}, {"lbl_HotelName", "HOTEL NAME", 3, 0},
    {"lbl_PlaceName", "PLACE NAME", 4, 0},  {"lbl_MealPlan", "MEAL PLAN", 5, 0},
    {"lbl_ChkInDt", "CHECK-IN DT", 6, 0},   {"lbl_RoomType", "ROOM TYPE", 6, 2},
    {"lbl_ChkOtDt", "CHECK-OT DT", 7, 0},   {"lbl_RoomType2", "ROOM TYPE - 2", 7, 2},
    {"lbl_Room", "ROOM", 8, 0},             {"lbl_Single", "SINGLE", 8, 2},
    {"lbl_Ext", "EXT BED", 8, 4},           {"lbl_CWB", "CWB", 9, 0},
    {"lbl_CNB", "CNB", 9, 2},               {"lbl_StatusCode", "", 10, 2},
    {"lbl_UpdateByOn", "UPDATE BY-ON", 11, 0},
};
const char *const kCounts[] = {"lbl_Room", "lbl_Single", "lbl_Ext", "lbl_CWB", "lbl_CNB"};

} // namespace

frm_UpdateHotelStatus2::frm_UpdateHotelStatus2(AppContext &context, frm_UpdateHotelStatus *list, QWidget *parent)
    : QDialog(parent), m_context(context), m_list(list)
{
    setObjectName("frm_UpdateHotelStatus2");
    setWindowTitle("UPDATE HOTEL STATUS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_HotelStatus();
    Show_Record();
}

frm_UpdateHotelStatus2::~frm_UpdateHotelStatus2() { delete m_toolbar; }

void frm_UpdateHotelStatus2::buildControls()
{
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"Save Record { F2 }", "", QKeySequence(Qt::Key_F2)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_UpdateHotelStatus2::Save_Record);
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    // The values in column 0 of rows 1 to 5 span five columns, the rest one: PARTY NAME at (1, 0)
    // gets 5, ROOM at (8, 0) gets 1.
    for (const auto &v : kHotelStatusValues)
        m_values.insert(v.name, addValue(grid, frame, v.caption, v.name, v.row, v.column, v.column == 0 && v.row >= 1 && v.row <= 5 ? 5 : 1));
    m_status = new QComboBox(frame);
    m_status->setObjectName("Cmb_Status");
    addField(grid, frame, "HOTEL STATUS", m_status, 10, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    connect(m_status, &QComboBox::currentTextChanged, this, &frm_UpdateHotelStatus2::Show_HotelStatusCode);
}

void frm_UpdateHotelStatus2::Load_HotelStatus()
{
    if (fillNameBox(m_context, this, m_status, whileBusy([this] { return readHotelStatusNames(m_context.db); })))
        Show_HotelStatusCode();
}

void frm_UpdateHotelStatus2::Show_HotelStatusCode()
{
    // The code is for display here: Save_Record passes the status name, not the code.
    showNameCode(m_context, this, value("lbl_StatusCode"), m_status,
                 [this](const QString &name) { return readHotelStatusCode(m_context.db, name); });
}

void frm_UpdateHotelStatus2::Show_Record()
{
    const std::optional<HotelLineKey> key = m_list ? m_list->pickedLine() : std::nullopt;
    // Cleared before anything can return early, so that Save_Record does not act on the previous
    // line after a missing pick or a failed read.
    m_shown.reset();
    for (QLabel *label : std::as_const(m_values))
        label->clear();
    for (const char *name : kCounts)
        setValue(value(name), "0");
    // The three key numbers come from the pick itself and stay visible even if the read below
    // fails.
    if (key) {
        setValue(value("lbl_QuoteNO"), QString::number(key->quotation));
        setValue(value("lbl_CBPTNO"), QString::number(key->booking));
        setValue(value("lbl_AccCode"), QString::number(key->line));
    }
    if (m_status->count() > 0)
        m_status->setCurrentIndex(0);
    // Called directly, because currentTextChanged is not emitted when the first status was
    // selected already.
    Show_HotelStatusCode();
    // Save stays off until the line has been read; the last statement turns it on.
    m_toolbar->setEnabled(2, false, QStringLiteral("No hotel line is shown"));
    if (!key)
        return;
    const HotelLineKey line = *key;
    if (!readShown(m_context, this, m_shown, [&] { return readHotelLine(m_context.db, line); }))
        return;
    const HotelLine &l = *m_shown;
    const std::pair<const char *, QString> shown[] = {
        {"lbl_PartyName", l.partyName}, {"lbl_TouristName", l.touristName}, {"lbl_HotelName", l.hotelName},
        {"lbl_PlaceName", l.placeName}, {"lbl_MealPlan", l.mealPlan},       {"lbl_ChkInDt", l.checkIn},
        {"lbl_RoomType", l.roomType},   {"lbl_ChkOtDt", l.checkOut},        {"lbl_RoomType2", l.roomType2},
        {"lbl_Room", l.rooms},          {"lbl_Single", l.singles},          {"lbl_Ext", l.extraBeds},
        {"lbl_CWB", l.cwb},             {"lbl_CNB", l.cnb},                 {"lbl_UpdateByOn", l.updateByOn},
    };
    for (const auto &[name, text] : shown)
        setValue(value(name), text);
    // MatchFixedString ignores case. A name missing from the box gives -1, which leaves the box
    // with nothing selected.
    m_status->setCurrentIndex(m_status->findText(l.statusName, Qt::MatchFixedString));
    m_toolbar->setEnabled(2, true);
}

void frm_UpdateHotelStatus2::Save_Record()
{
    if (!m_shown)
        return;
    // A copy keeps the question, the write and the message on one line, even if m_shown is reset
    // meanwhile.
    const HotelLine line = *m_shown;
    if (!m_context.messages->confirm(this, hotelConfirmText(line)))
        return;
    const QString status = m_status->currentText();
    const QString user = m_context.login ? m_context.login->User_FullName : QString();
    const Outcome saved = whileBusy([&] { return saveHotelStatus(m_context.db, line.key, status, user); });
    // On failure the dialog keeps the user's choice, and neither the record nor the list is read
    // again.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, hotelSavedText(line));
    Show_Record();
    if (m_list)
        m_list->Load_Grid1();
}
