/*
 * Lets the user narrow invoices to all, one booking or one party, and tells the owning form which
 * choice applies and what was typed for it. The radio buttons hold the choice, and the event
 * filter keeps them in step with the box that has the focus. A party code, whether typed and
 * confirmed with Enter or picked in the party search, is looked up and its name shown beneath. The
 * panel is a child of the form and places its controls in the form's own layout.
 */
#include "invoice/invoice_filter_panel.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

InvoiceFilterPanel::InvoiceFilterPanel(AppContext &context, QWidget *form, QGridLayout *layout, int row, int column,
                                       int partyCaller)
    : QObject(form), m_context(context), m_form(form), m_partyCaller(partyCaller)
{
    m_all = new QRadioButton("&ALL RECORDS", form);
    m_all->setObjectName("Option1");
    m_booking = new QRadioButton("&CBPT NO", form);
    m_booking->setObjectName("Option2");
    m_party = new QRadioButton("&PARTY CODE", form);
    m_party->setObjectName("Option3");
    // The three options share a parent, so Qt lets only one be on at a time; another radio button
    // under that parent would join the group.
    m_all->setChecked(true);
    m_bookingNo = new QLineEdit(form);
    m_bookingNo->setObjectName("txt_CBPTNo");
    m_partyCode = new QLineEdit(form);
    m_partyCode->setObjectName("txt_PartyCode");
    for (QLineEdit *box : {m_bookingNo, m_partyCode}) {
        // Eighteen digits stay within a 64-bit number, which ends a little above 9.2 x 10^18.
        box->setMaxLength(18);
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
        installSelectAllOnFocus(box);
        // Qt asks the filter installed last first, so this panel sees a key before filters put on
        // the box earlier.
        box->installEventFilter(this);
    }
    m_srcParty = new QPushButton(":::", form);
    m_srcParty->setObjectName("Cmd_SrcParty");
    // Otherwise Enter elsewhere in a dialog could press this button and open the party search.
    m_srcParty->setAutoDefault(false);
    m_partyName = makeValueLabel(form, "lbl_PartyName");

    layout->addWidget(m_all, row, column);
    layout->addWidget(m_booking, row + 1, column);
    layout->addWidget(m_bookingNo, row + 1, column + 1);
    layout->addWidget(m_party, row + 2, column);
    auto *partyRow = new QHBoxLayout;
    partyRow->addWidget(m_partyCode, 1);
    partyRow->addWidget(m_srcParty);
    layout->addLayout(partyRow, row + 2, column + 1);
    layout->addWidget(m_partyName, row + 3, column + 1);

    // Listens to clicked and not toggled: the event filter's setChecked emits no clicked, so focus
    // and option do not set each other off in circles.
    connect(m_booking, &QRadioButton::clicked, this, [this] { m_bookingNo->setFocus(); });
    connect(m_party, &QRadioButton::clicked, this, [this] { m_partyCode->setFocus(); });
    connect(m_srcParty, &QPushButton::clicked, this, &InvoiceFilterPanel::searchParty);
}

InvoiceFilter InvoiceFilterPanel::filter() const
{
    if (m_booking->isChecked())
        return InvoiceFilter::Booking;
    if (m_party->isChecked())
        return InvoiceFilter::Party;
    return InvoiceFilter::All;
}

QString InvoiceFilterPanel::typed() const
{
    // Only the chosen option's box counts; text left in the other box stays there but is ignored.
    if (m_booking->isChecked())
        return m_bookingNo->text().trimmed();
    if (m_party->isChecked())
        return m_partyCode->text().trimmed();
    return QString();
}

void InvoiceFilterPanel::Show_PartyName()
{
    // Cleared first, so that a code not found or a failed read does not leave the previous party's
    // name standing.
    m_partyName->clear();
    ReadResult<QString> name = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        name = Invoice_PartyName(m_context.db, m_partyCode->text());
    }
    if (name.isFailed())
        m_context.messages->info(m_form, name.error());
    if (name.isFound())
        m_partyName->setText(" " + *name);
}

void InvoiceFilterPanel::hidePartySearch() { m_srcParty->hide(); }

bool InvoiceFilterPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Reaching a box by Tab or mouse is enough to choose its option, even when nothing is
        // typed.
        if (watched == m_bookingNo)
            m_booking->setChecked(true);
        else if (watched == m_partyCode)
            m_party->setChecked(true);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_partyCode)
                Show_PartyName();
            // Enter is swallowed in both boxes so that it does not go on to the dialog's default
            // button.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void InvoiceFilterPanel::searchParty()
{
    // The panel may be gone by the time a party is picked, so the callback holds a guarded pointer
    // and then does nothing.
    QPointer<InvoiceFilterPanel> self(this);
    frm_Search_Party::open(m_context, m_form, m_partyCaller, [self](const QString &code) {
        if (!self)
            return;
        self->m_partyCode->setText(code.trimmed());
        self->Show_PartyName();
    });
}

QColor invoiceRowColour(const QString &status)
{
    const QString s = status.trimmed();
    if (s == "APPRV")
        return vbColour(kApprovedColour);
    if (s == "CNCL")
        return vbColour(kCancelledColour);
    return QColor();
}
