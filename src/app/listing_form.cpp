/*
 * Builds the filter panel and grids of a between-dates list and keeps filters, options and reads
 * in step; the derived list supplies showRecords and its own filters. The constructor lays out
 * dates, buttons and grids, then the derived class adds its status, search and option rows to the
 * shared grid layout. A click on Show first repeats a failed status read and runs showRecords only
 * if the statuses are there. Database reads come from the listing query functions, and their
 * failures go to the message service. Optional widgets stay null until their add method has run,
 * so the methods that use them test for null first.
 */
#include "app/listing_form.h"
#include "app/date_picker.h"
#include "app/form_keys.h"
#include "app/busy_cursor.h"
#include "app/grid_export.h"
#include "app/grids_after_read.h"
#include "app/key_filters.h"
#include "app/vb_colour.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include <QComboBox>
#include <algorithm>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Entering a box turns its option on; Enter in the party box shows the name.
class OptionBoxWatch : public QObject {
public:
    // The watch is a child of the box it filters, so addOptions and attachOptionBox create it with
    // new and keep no pointer: Qt deletes it together with the box.
    OptionBoxWatch(QWidget *box, QRadioButton *option, std::function<void()> onEnter)
        : QObject(box), m_option(option), m_onEnter(std::move(onEnter))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_option->setChecked(true);
        } else if (m_onEnter && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Covers both the main Enter key and the keypad one. Returning true ends the key press
            // here, so neither the box nor its parents act on the same Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_onEnter();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QRadioButton> m_option;
    std::function<void()> m_onEnter;
};

QLineEdit *makeNumberBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // Eighteen digits at most give 999999999999999999, which still fits a qint64, the type a typed
    // party code is turned into before its lookup.
    box->setMaxLength(18);
    installKeyFilter(box, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(box);
    return box;
}

} // namespace

ListingForm::ListingForm(AppContext &context, const ListingConfig &config, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(config.objectName);
    setWindowTitle(config.caption);

    auto *top = new QGroupBox(this);
    top->setObjectName("Frame1");
    m_filters = new QGridLayout(top);
    m_from = makeDatePicker(top, config.fromName);
    m_to = makeDatePicker(top, config.toName);
    auto *fromLabel = new QLabel(config.fromCaption, top);
    fromLabel->setObjectName("Label1");
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(config.toCaption, top);
    toLabel->setObjectName("Label2");
    toLabel->setBuddy(m_to);
    m_filters->addWidget(fromLabel, 0, 0);
    m_filters->addWidget(m_from, 0, 1);
    m_filters->addWidget(toLabel, 0, 2);
    m_filters->addWidget(m_to, 0, 3);
    m_filters->setColumnStretch(1, 1);
    m_filters->setColumnStretch(3, 1);

    m_show = new QPushButton("&Show Record", top);
    m_show->setObjectName("Cmd_Show");
    m_export = new QPushButton(config.exportCaption, top);
    m_export->setObjectName("Cmd_ExpXls");
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_show);
    buttons->addWidget(m_export);
    buttons->addStretch(1);
    // The button column spans rows 0 to 7, so its height is shared among the filter rows instead
    // of making the date row tall.
    m_filters->addLayout(buttons, 0, 4, 8, 1);

    auto *list = new QGroupBox("&Detailed List", this);
    list->setObjectName("Frame2");
    auto *listLayout = new QVBoxLayout(list);
    auto *totals = new QHBoxLayout;
    // Grid1 is made even when totalsGrids is 0, and m_grids.first() below and in Exp_Xls relies on
    // that. With totalsGrids 2 the loop makes Grid1 to Grid3, the last two side by side.
    for (int number = 1; number <= 1 + config.totalsGrids; ++number) {
        auto *grid = new VbGrid(list);
        grid->setObjectName(QString("Grid%1").arg(number));
        m_grids.append(grid);
        if (number == 1)
            listLayout->addWidget(grid, 3);
        else
            totals->addWidget(grid);
    }
    if (config.totalsGrids > 0)
        listLayout->addLayout(totals, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(list, 1);
    resize(1000, 640);

    // showRecords and rowOpened are virtual and are reached only from signals, after the derived
    // constructor has finished; calling them directly from this constructor would not reach the
    // derived list's versions. When the statuses cannot be read again, the grids are left as they
    // stand.
    connect(m_show, &QPushButton::clicked, this, [this] {
        if (statusReadAgain())
            showRecords();
    });
    connect(m_export, &QPushButton::clicked, this, &ListingForm::Exp_Xls);
    connect(m_grids.first(), &VbGrid::rowPicked, this, [this](int row) { rowOpened(row); });
    if (config.escCloses)
        installEscCloses(this);
}

void ListingForm::Exp_Xls()
{
    ::Exp_Xls(this, m_grids.first(), *m_context.files, *m_context.messages);
}

bool ListingForm::gridsTakeRead(const Outcome &read)
{
    // The leading :: selects the free function, which the member of the same name would otherwise
    // hide. The lambda lets it call the derived list's layOutGrids.
    return ::gridsTakeRead(read, *m_context.messages, this, [this] { layOutGrids(); });
}

QDate ListingForm::fromDate() const { return m_from->date(); }
QDate ListingForm::toDate() const { return m_to->date(); }
ListingRange ListingForm::range() const { return listingRange(fromDate(), toDate()); }

QComboBox *ListingForm::addStatusFilter(int row, const QString &caption)
{
    m_status = new QComboBox(m_filters->parentWidget());
    m_status->setObjectName("Cmb_Status");
    auto *label = new QLabel(caption, m_filters->parentWidget());
    label->setBuddy(m_status);
    m_filters->addWidget(label, row, 0);
    m_filters->addWidget(m_status, row, 1, 1, 3);
    return m_status;
}

// The status box spans the date columns; where options stand in those
// columns from its row on, it ends before them instead of lying under them.
void ListingForm::keepStatusLeftOf(int firstRow, int column)
{
    if (!m_status)
        return;
    int row = 0, from = 0, rows = 0, columns = 0;
    m_filters->getItemPosition(m_filters->indexOf(m_status), &row, &from, &rows, &columns);
    // A status box above the first option row keeps its full width, as does one that already ends
    // before the column. For example, a box from column 1 spanning 3 ends at column 4, so options
    // in column 2 shorten it and options in column 4 do not.
    if (row < firstRow || from + columns <= column)
        return;
    // A grid layout cannot change the span of an item in place, so the box is taken out and put
    // back. From column 1 with options in column 2 the new span is 2 - 1 = 1; the lower limit of 1
    // keeps the span valid if the options start at or before the box.
    m_filters->removeWidget(m_status);
    m_filters->addWidget(m_status, row, from, rows, std::max(1, column - from));
}

bool ListingForm::loadStatus(const QString &docCode)
{
    if (!m_status)
        return true;
    // The code is stored and the success flag dropped before the read, so that after a failure
    // statusReadAgain knows what to ask for. The box is emptied beforehand too: a failed read
    // leaves it blank rather than showing the statuses of another code.
    m_statusCode = docCode;
    m_statusRead = false;
    m_status->clear();
    const ReadResult<QStringList> statuses = distinctDocStatus(m_context.db, docCode);
    if (statuses.isFailed()) {
        m_context.messages->info(this, statuses.error());
        return false;
    }
    m_status->addItems(statuses.value());
    if (m_status->count() > 0)
        m_status->setCurrentIndex(0);
    m_statusRead = true;
    return true;
}

bool ListingForm::statusReadAgain()
{
    // There is nothing to repeat when the list has no status box, when the last read succeeded, or
    // when no document code has been given to loadStatus yet. These cases count as success so that
    // Show goes ahead.
    if (!m_status || m_statusRead || m_statusCode.isEmpty())
        return true;
    return loadStatus(m_statusCode);
}

VbGrid *ListingForm::grid(int number) const
{
    // Grid numbers start at 1 as in the object names, so grid(1) is m_grids[0]; 0 or a number past
    // the last grid gives null.
    return number >= 1 && number <= m_grids.size() ? m_grids[number - 1] : nullptr;
}

QComboBox *ListingForm::addSearchBy(int row, const QStringList &items)
{
    QWidget *panel = m_filters->parentWidget();
    m_srcBy = new QComboBox(panel);
    m_srcBy->setObjectName("Cmb_SrcBy");
    auto *label = new QLabel("SEARCH B&Y", panel);
    label->setObjectName("Label4");
    label->setBuddy(m_srcBy);
    m_filters->addWidget(label, row, 0);
    m_filters->addWidget(m_srcBy, row, 1);
    // The items are kept because Load_SrcBy clears and refills the box from them, also when it is
    // called later to reset the choice. They must be set before that call.
    m_srcByItems = items;
    Load_SrcBy();
    m_srcBy->setFocus();
    return m_srcBy;
}

void ListingForm::Load_SrcBy()
{
    if (!m_srcBy)
        return;
    m_srcBy->clear();
    m_srcBy->addItems(m_srcByItems);
    if (m_srcBy->count() > 0)
        m_srcBy->setCurrentIndex(0);
}

// Puts one option per row and advances its own copy of the row number as it goes. With options
// None, PartyCode and BookingNo from row 1 and a name label, the options stand in rows 1, 2 and 4,
// because the party name takes row 3.
void ListingForm::addOptions(int row, int column, const QList<ListingOption> &options, const ListingPartyBox &party)
{
    QWidget *panel = m_filters->parentWidget();
    // Shortens a status box that exists by now, so addStatusFilter has to be called before
    // addOptions; a status box added afterwards gets its full three columns.
    keepStatusLeftOf(row, column);
    m_party = party;
    for (const ListingOption &option : options) {
        auto *button = new QRadioButton(option.caption, panel);
        // Numbering goes on from the options already present, so a second call adds to the first
        // one's numbers, and chosenOption counts through both.
        button->setObjectName(QString("Option%1").arg(m_options.size() + 1));
        m_options.append(button);
        m_optionBoxes.append(option.box);
        m_filters->addWidget(button, row, column);
        QWidget *box = nullptr;
        switch (option.box) {
        case ListingBox::None:
            break;
        case ListingBox::PartyCode: {
            m_partyCode = makeNumberBox(panel, "txt_PartyCode");
            box = m_partyCode;
            auto *line = new QHBoxLayout;
            line->addWidget(m_partyCode, 1);
            if (party.searchButton) {
                auto *search = new QPushButton(":::", panel);
                search->setObjectName("Cmd_SrcParty");
                search->setAutoDefault(false);
                search->setMaximumWidth(40); // the code box keeps the column's room
                connect(search, &QPushButton::clicked, this, &ListingForm::openPartySearch);
                line->addWidget(search);
            }
            m_filters->addLayout(line, row, column + 1);
            if (party.nameLabel) {
                m_partyName = new QLabel(panel);
                m_partyName->setObjectName("lbl_PartyName");
                m_partyName->setFrameShape(QFrame::Box);
                m_partyName->setAutoFillBackground(true);
                QPalette palette = m_partyName->palette();
                palette.setColor(QPalette::Window, vbColour(kApprovedColour));
                m_partyName->setPalette(palette);
                ++row;
                m_filters->addWidget(m_partyName, row, column + 1);
            }
            // Only a party box with a name label gets an Enter action. Without one the empty
            // function makes the watch pass Enter on to the box.
            new OptionBoxWatch(m_partyCode, button,
                               party.nameLabel ? std::function<void()>([this] { Show_PartyName(); })
                                               : std::function<void()>());
            break;
        }
        case ListingBox::BookingNo:
            m_bookingNo = makeNumberBox(panel, "txt_CBPTNo");
            box = m_bookingNo;
            break;
        case ListingBox::QuotationNo:
            m_quotationNo = makeNumberBox(panel, "txt_QuotNO");
            box = m_quotationNo;
            break;
        case ListingBox::Bank:
            m_bank = new QComboBox(panel);
            m_bank->setObjectName("Cmb_DBBank");
            box = m_bank;
            break;
        }
        // The party box is left out because it already sits in a line with its search button and
        // has its own watch; adding it here would pull it out of that line.
        if (box && option.box != ListingBox::PartyCode) {
            m_filters->addWidget(box, row, column + 1);
            new OptionBoxWatch(box, button, {});
        }
        // Uses clicked and not toggled: when focus enters a box the watch calls setChecked, which
        // emits no clicked, so the two directions do not set each other off. For the same reason
        // choosing the first option below does not move the focus.
        if (box)
            connect(button, &QRadioButton::clicked, box, [button, box] {
                if (button->isChecked())
                    box->setFocus(Qt::OtherFocusReason);
            });
        ++row;
    }
    if (!m_options.isEmpty())
        m_options.first()->setChecked(true);
}

// Has to follow addOptions, since the option is looked up by number; an unknown number or a null
// box changes nothing.
void ListingForm::attachOptionBox(int number, QWidget *box)
{
    QRadioButton *button = optionButton(number);
    if (!button || !box)
        return;
    new OptionBoxWatch(box, button, {});
    connect(button, &QRadioButton::clicked, box, [button, box] {
        if (button->isChecked())
            box->setFocus(Qt::OtherFocusReason);
    });
}

QRadioButton *ListingForm::optionButton(int number) const
{
    return number >= 1 && number <= m_options.size() ? m_options[number - 1] : nullptr;
}

int ListingForm::chosenOption() const
{
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            return i + 1;
    // Reached when no option is on, as in a list that has not called addOptions.
    return 0;
}

// A box the list lacks and a box left blank both come back as an empty text, so a caller cannot
// tell them apart from the result.
QString ListingForm::boxText(ListingBox box) const
{
    switch (box) {
    case ListingBox::PartyCode:
        return m_partyCode ? m_partyCode->text().trimmed() : QString();
    case ListingBox::BookingNo:
        return m_bookingNo ? m_bookingNo->text().trimmed() : QString();
    case ListingBox::QuotationNo:
        return m_quotationNo ? m_quotationNo->text().trimmed() : QString();
    case ListingBox::Bank:
        return m_bank ? m_bank->currentText().trimmed() : QString();
    case ListingBox::None:
        break;
    }
    return QString();
}

bool ListingForm::Load_Bank()
{
    if (!m_bank)
        return true;
    m_bank->clear();
    ReadResult<QStringList> names = ReadResult<QStringList>::notFound();
    {
        // The inner block ends the busy cursor before a failure message opens, so the user does
        // not answer it under the wait cursor. The result is declared outside to outlive the
        // block.
        BusyCursor busy;
        names = listingBankNames(m_context.db);
    }
    if (names.isFailed()) {
        m_context.messages->info(this, names.error());
        return false;
    }
    // Finding no banks is not a failure: the box stays empty and the caller gets true.
    if (!names.isFound())
        return true;
    m_bank->addItems(names.value());
    if (m_bank->count() > 0)
        m_bank->setCurrentIndex(0);
    return true;
}

void ListingForm::Show_PartyName()
{
    if (!m_partyName || !m_partyCode)
        return;
    // The old name goes first, so a code that is unknown or cannot be read does not stand above
    // another party's name. An unknown code leaves the label blank without a message; only a
    // failed read is told.
    m_partyName->clear();
    ReadResult<QString> name = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        name = listingPartyName(m_context.db, m_partyCode->text());
    }
    if (name.isFailed())
        m_context.messages->info(this, name.error());
    if (name.isFound())
        m_partyName->setText(" " + name.value());
}

void ListingForm::openPartySearch()
{
    if (!m_partyCode || !m_party.search)
        return;
    // The pick may arrive after this form has been destroyed, so the callback holds a QPointer,
    // which turns null then, and checks it before touching a member.
    QPointer<ListingForm> self(this);
    m_party.search(this, m_party.searchCaller, [self](const QString &code) {
        if (!self || !self->m_partyCode)
            return;
        // Setting the text brings neither focus nor an Enter key to the box, so the watch does not
        // react: the option stays as it is and the name has to be fetched explicitly.
        self->m_partyCode->setText(code.trimmed());
        self->Show_PartyName();
    });
}
