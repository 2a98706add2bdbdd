/*
 * Holds the pieces that the register forms share: small factories for options, number boxes and
 * search buttons, the grid's look and empty layout, and the lead/party option block with its
 * wiring. A form calls addLeadPartyOptions to place the block and then passes the returned struct
 * to wireLeadPartySearches, which connects the searches and the Enter key. The form supplies the
 * action that shows the party, and showPartyName does the look-up such an action needs, reporting
 * found, not found or failed.
 */
#include "quotation/register/register_form_parts.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "leads/frm_SearchLead.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "quotation/register/register_reads.h"
#include "registration/frm_Search_Party.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace register_form {

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QLineEdit *makeNumberBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    installKeyFilter(box, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(box);
    return box;
}

// Push buttons in a QDialog are auto-default unless told otherwise, so without
// setAutoDefault(false) Enter in a box could open a search.
QPushButton *makeSearchButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(":::", parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMaximumWidth(40);
    return button;
}

void styleGrid(VbGrid *grid)
{
    // The palette is a copy, so the change takes effect only once it is set back.
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    grid->setPalette(palette);
}

void layOutGrid(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                const QHash<int, QString> &placeholders)
{
    // The layout has to be set first, because the loop below asks the grid for its column count.
    // Column 0 keeps its own alignment, as the loop starts at 1.
    grid->setLayout(captions, widths, 1);
    for (int column = 1; column < grid->columnCount(); ++column)
        grid->setColumnAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    // Placeholders are keyed by column and go into row 1: {7, "0.00"} writes 0.00 into column 7 of
    // that row.
    for (auto it = placeholders.cbegin(); it != placeholders.cend(); ++it)
        grid->setTextMatrix(1, it.key(), it.value());
}

// The layout must already be installed on a widget, since that widget becomes the parent of the
// controls. Rows 1 to 4 are filled and row 0 is left to the form. The struct returned holds plain
// pointers; the widgets belong to the panel and the button group to the form.
LeadPartyOptions addLeadPartyOptions(QWidget *form, QGridLayout *layout)
{
    QWidget *panel = layout->parentWidget();
    LeadPartyOptions o;
    o.all = makeOption(panel, "Option1", "FOR &ALL RECORDS");
    o.lead = makeOption(panel, "Option2", "FOR &LEAD NO");
    o.party = makeOption(panel, "Option3", "FOR &PARTY CODE");
    auto *group = new QButtonGroup(form);
    for (QRadioButton *option : {o.all, o.lead, o.party})
        group->addButton(option);
    o.all->setChecked(true);
    o.leadNo = makeNumberBox(panel, "txt_LeadNO");
    o.srcLead = makeSearchButton(panel, "Cmd_SrcLead");
    o.partyCode = makeNumberBox(panel, "txt_PartyCode");
    o.srcParty = makeSearchButton(panel, "Cmd_SrcParty");
    auto *nameCaption = new QLabel("PARTY NAME", panel);
    nameCaption->setObjectName("Label4");
    o.partyName = makeValueLabel(panel, "lbl_PartyName");

    layout->addWidget(o.all, 1, 0);
    layout->addWidget(o.lead, 2, 0);
    layout->addWidget(o.leadNo, 2, 1);
    layout->addWidget(o.srcLead, 2, 2);
    layout->addWidget(o.party, 3, 0);
    layout->addWidget(o.partyCode, 3, 1);
    layout->addWidget(o.srcParty, 3, 2);
    layout->addWidget(nameCaption, 4, 0);
    layout->addWidget(o.partyName, 4, 1, 1, 3);
    tieOptionsToInputs({{o.lead, o.leadNo}, {o.party, o.partyCode}});
    return o;
}

namespace {

// Enter in a box calls `onEnter` and goes no further.
class EnterCalls : public QObject {
public:
    // The box is the parent, so the filter is deleted along with it and the bare `new` in
    // wireLeadPartySearches needs no owner of its own.
    EnterCalls(QWidget *box, std::function<void()> onEnter) : QObject(box), m_onEnter(std::move(onEnter))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!isEnterKey(event))
            return false;
        m_onEnter();
        return true;
    }

private:
    std::function<void()> m_onEnter;
};

} // namespace

// The lambdas copy `options`, a struct of pointers, because the caller's struct may be gone by the
// time of a click. `context` is held by reference and must outlive the form.
void wireLeadPartySearches(AppContext &context, QWidget *form, const LeadPartyOptions &options, int leadCaller,
                           int partyCaller, const std::function<void()> &showParty)
{
    new EnterCalls(options.partyCode, showParty);
    QObject::connect(options.srcLead, &QPushButton::clicked, form, [&context, form, options, leadCaller] {
        frm_SearchLead::open(context, form, leadCaller,
                             [options](const QString &leadNumber) { options.leadNo->setText(leadNumber.trimmed()); });
    });
    QObject::connect(options.srcParty, &QPushButton::clicked, form, [&context, form, options, partyCaller, showParty] {
        frm_Search_Party::open(context, form, partyCaller, [options, showParty](const QString &partyCode) {
            options.partyCode->setText(partyCode.trimmed());
            // Setting the text does not count as Enter, so the name is shown explicitly; the lead
            // branch has no name to show.
            showParty();
        });
    });
}

LookUp showPartyName(AppContext &context, QWidget *form, QLabel *label, const QString &codeText)
{
    ReadResult<QString> name = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        name = register_reads::partyName(context.db, codeText);
    }
    // A read that failed leaves the name shown as it was.
    if (name.isFailed()) {
        context.messages->info(form, name.error());
        return LookUp::Failed;
    }
    // Reached only when the read worked, so an unknown code wipes the earlier party's name, while
    // a failed read has already returned above with the label untouched.
    label->clear();
    if (!name.isFound())
        return LookUp::NotFound;
    label->setText(" " + name.value());
    return LookUp::Found;
}

} // namespace register_form
