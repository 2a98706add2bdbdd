#pragma once
#include "app/app_context.h"
#include "app/numbered_grid_filler.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class VbGrid;

// Pieces the quotation register's forms share.
namespace register_form {

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption);
// A box for a lead, party or quotation number: digits, backspace and "-"
// only, its text selected on entry.
QLineEdit *makeNumberBox(QWidget *parent, const QString &name);
// The ":::" button that opens a search.
QPushButton *makeSearchButton(QWidget *parent, const QString &name);

// The list grids' look: the back colour &HFFFFC0.
void styleGrid(VbGrid *grid);
// Lays a grid out empty: its captions and widths (twips), data columns
// aligned left, and one placeholder row holding `placeholders` by column.
void layOutGrid(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                const QHash<int, QString> &placeholders = {});

// The register's lists number their rows from column 1.
using GridFiller = NumberedGridFiller;

// The options the two quotation lists share, in rows 1 to 3 of their filter
// panel: "FOR &ALL RECORDS" (selected), "FOR &LEAD NO" with txt_LeadNO and its
// ":::" Cmd_SrcLead, "FOR &PARTY CODE" with txt_PartyCode, Cmd_SrcParty and
// the party's name lbl_PartyName. Entering a box selects its option, and
// selecting an option moves into its box.
struct LeadPartyOptions {
    QRadioButton *all = nullptr, *lead = nullptr, *party = nullptr;
    QLineEdit *leadNo = nullptr, *partyCode = nullptr;
    QPushButton *srcLead = nullptr, *srcParty = nullptr;
    QLabel *partyName = nullptr;
};
LeadPartyOptions addLeadPartyOptions(QWidget *form, QGridLayout *layout);

// The options' searches: Cmd_SrcLead opens the lead search, whose pick fills
// txt_LeadNO; Cmd_SrcParty the party search, whose pick fills txt_PartyCode
// and then calls `showParty`, as Enter in txt_PartyCode does. `leadCaller`
// and `partyCaller` are the form's numbers in those searches' tables.
void wireLeadPartySearches(AppContext &context, QWidget *form, const LeadPartyOptions &options, int leadCaller,
                           int partyCaller, const std::function<void()> &showParty);

// Shows " name" of the party whose code is typed in `codeText`, or leaves the
// label empty; a read that failed shows the database's text and leaves the
// label as it was. Whether the party was found, not found, or the read failed.
enum class LookUp { Found, NotFound, Failed };
LookUp showPartyName(AppContext &context, QWidget *form, QLabel *label, const QString &codeText);

} // namespace register_form
