/*
 * Keeps the GST rates, each entry known by the text in its GST FOR box instead of a numeric code.
 * The grid lists the entries; a double click puts one's text in that box, and Show_Record reads
 * the rest by it. Save_Record checks the two text fields, brings the three rates into one format,
 * stores them and reads the grid again. There is no separate key for new and loaded entries, so
 * the box text alone tells Gst_Save which entry is meant.
 */
#include "masters/frm_GSTMaintenance.h"
#include "app/grids_after_read.h"
#include "app/check_refusal.h"
#include "db/field_limits.h"
#include "masters/masters_columns.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/recalled_record.h"
#include "app/vb_grid.h"
#include "masters/gst_master.h"
#include "masters/master_common.h"
#include "masters/master_form_parts.h"
#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

frm_GSTMaintenance::frm_GSTMaintenance(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_GSTMaintenance");
    setWindowTitle("GST MAINTENANCE");
    m_toolbar = new FormToolbar(this, recordButtons(3));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_GSTMaintenance::Save_Record);

    // The default length is QLineEdit's own limit. The rate boxes use it, as their content is held
    // in check by the key filter and the formatting.
    auto box = [this](const char *name, int maxLength = 32767) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaxLength(maxLength);
        return edit;
    };
    m_gstFor = box("txt_GSTFor", boxLength(masters_columns::gstFor()));
    installKeyFilter(m_gstFor, KeyFilterKind::UpperCase);
    installSelectAllOnFocus(m_gstFor);
    m_sacCode = box("txt_SACCode", boxLength(masters_columns::sacCode()));
    m_cgst = box("txt_CGST");
    m_sgst = box("txt_SGST");
    m_igst = box("txt_IGST");
    for (QLineEdit *rate : {m_cgst, m_sgst, m_igst}) {
        installKeyFilter(rate, KeyFilterKind::DecimalOnly);
        installSelectAllOnFocus(rate);
        // Sends the box's focus events through eventFilter, which formats the rate on leaving.
        rate->installEventFilter(this);
    }
    m_createdByOn = makeValueLabel(this, "lbl_CreatedByOn");
    m_updateByOn = makeValueLabel(this, "lbl_UpdateByOn");
    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    // A double click opens a row; Enter in the grid is not bound on this form.
    connect(m_grid, &VbGrid::cellDoubleClicked, this, [this](int row, int) {
        // Row 0 holds the headings, and a double click there must not be taken for an entry.
        if (row > 0)
            pickRow(row);
    });

    auto *fields = new QGridLayout;
    const QList<QPair<QString, QWidget *>> rows = {
        {"&GST FOR", m_gstFor},        {"&SAC CODE", m_sacCode},      {"&CGST (%)", m_cgst},
        {"S&GST (%)", m_sgst},         {"&IGST (%)", m_igst},         {"CREATED BY - ON", m_createdByOn},
        {"UPDATE BY - ON", m_updateByOn}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows[i].first, this);
        label->setBuddy(rows[i].second);
        fields->addWidget(label, i, 0);
        fields->addWidget(rows[i].second, i, 1);
    }
    setTabOrder(m_gstFor, m_sacCode);
    setTabOrder(m_sacCode, m_cgst);
    setTabOrder(m_cgst, m_sgst);
    setTabOrder(m_sgst, m_igst);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addLayout(fields);
    layout->addWidget(makeListFrame(this, "&Detailed List", m_grid), 1);
    resize(860, 560);
    installEnterMovesOn(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    // Puts the starting values in the boxes before the list is read, so they are there even if
    // that read fails.
    Load_Init(true);
    Load_Grid1();
}

// Runs before QDialog destroys the child widgets, so the toolbar goes first.
frm_GSTMaintenance::~frm_GSTMaintenance() { delete m_toolbar; }

bool frm_GSTMaintenance::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a rate box writes its number with two decimals.
    if (event->type() == QEvent::FocusOut) {
        // The filter is asked about other watched objects too, so the box is compared with the
        // three rates; the text boxes are left alone. A rate left as 9 becomes 9.00.
        if (auto *rate = qobject_cast<QLineEdit *>(watched); rate && (rate == m_cgst || rate == m_sgst || rate == m_igst))
            rate->setText(Gst_FormatRate(rate->text()));
    }
    // The event goes on to the box, which still has to handle losing the focus.
    return QDialog::eventFilter(watched, event);
}

void frm_GSTMaintenance::Load_Init(bool clearKey)
{
    // The GST FOR box is the key. Show_Record passes false because its read takes the key from
    // that box straight after this call.
    if (clearKey)
        m_gstFor->clear();
    m_sacCode->clear();
    // Already in the two-decimal form that leaving a box would give.
    for (QLineEdit *rate : {m_cgst, m_sgst, m_igst})
        rate->setText("0.00");
    m_createdByOn->clear();
    m_updateByOn->clear();
}

void frm_GSTMaintenance::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "GST FOR", "SAC CODE", "CGST(%)", "SGST(%)", "IGST(%)", "CREATED BY-ON", "UPDATE BY-ON"},
                      {120, 2000, 1500, 1200, 1200, 1200, 4500, 4500}, 1);
}

void frm_GSTMaintenance::Load_Grid1()
{
    const auto rates = whileBusy([&] { return Gst_List(m_context.db); });
    // The loop below writes from row 1 without clearing, so it depends on the grid being empty;
    // Load_EmptyGrid1 is handed over for that.
    if (!gridsTakeRead(rates.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    int row = 1;
    for (const GstRecord &gst : rates.value()) {
        const QStringList cells = {gst.gstFor, gst.sacCode, gst.cgst, gst.sgst, gst.igst,
                                   stampText(gst.createdBy, gst.createdOn), stampText(gst.updateBy, gst.updateOn)};
        // Cells go one column to the right because column 0 has a blank heading. There is no SLNO
        // column here, so cell 0, the GST FOR text, lands in column 1.
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setTextMatrix(row, c + 1, cells[c]);
        // Added after filling, which leaves a blank row at the end of the list.
        m_grid->addRow();
        ++row;
    }
}

void frm_GSTMaintenance::pickRow(int row)
{
    // The blank last row has no text here, so a double click on it leaves the boxes as they are.
    const QString gstFor = m_grid->textMatrix(row, 1).trimmed();
    if (gstFor.isEmpty())
        return;
    m_gstFor->setText(gstFor);
    Show_Record();
}

void frm_GSTMaintenance::Show_Record()
{
    Load_Init(false);
    const ReadResult<GstRecord> gst = whileBusy([&] { return Gst_Read(m_context.db, m_gstFor->text()); });
    // An entry that is not kept clears the key as well, so its text does not stay behind above
    // empty rates.
    if (!keepRecalled(*m_context.messages, this, gst, [this] { Load_Init(true); }))
        return;
    // The stored text replaces the one searched with, so a later save uses the key as it was read.
    m_gstFor->setText(gst->gstFor);
    m_sacCode->setText(gst->sacCode);
    m_cgst->setText(gst->cgst);
    m_sgst->setText(gst->sgst);
    m_igst->setText(gst->igst);
    m_createdByOn->setText(" " + stampText(gst->createdBy, gst->createdOn));
    m_updateByOn->setText(" " + stampText(gst->updateBy, gst->updateOn));
}

void frm_GSTMaintenance::Save_Record()
{
    GstRecord record;
    record.gstFor = m_gstFor->text();
    record.sacCode = m_sacCode->text();
    // Only the GST FOR and SAC CODE texts are in the record at this point; the rates are filled in
    // after the check. A refusal therefore leaves the rate boxes unformatted.
    if (const FieldCheck refused = Gst_Check(record); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        focusNamed(this, refused.field);
        return;
    }
    // A rate box still being typed into counts as left.
    for (QLineEdit *rate : {m_cgst, m_sgst, m_igst})
        rate->setText(Gst_FormatRate(rate->text()));
    // Read after the formatting above, so what is stored matches what the boxes show.
    record.cgst = m_cgst->text();
    record.sgst = m_sgst->text();
    record.igst = m_igst->text();
    Outcome saved;
    {
        // The block ends the busy cursor before the outcome is told.
        BusyCursor busy;
        // Without a login an empty user name is passed.
        saved = Gst_Save(m_context.db, record, m_context.login ? m_context.login->User_FullName : QString());
    }
    if (!saved) {
        // The boxes keep their content after a failed save, so it can be tried again.
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "UPDATION OF GST SUCCESSFULLY DONE ....");
    // Clears the key too, so the next entry starts from an empty GST FOR box.
    Load_Init(true);
    Load_Grid1();
}
