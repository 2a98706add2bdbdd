#pragma once
#include "db/outcome.h"
#include "leads/lead_lookups.h"
#include "leads/lead_role.h"
#include <QSqlDatabase>
#include <QString>
#include <initializer_list>
#include <utility>

struct AppContext;
class QComboBox;
class QDateEdit;
class QDialog;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Small pieces the lead forms share.

// Locks a box or combo on the colour &HFFFFC0, or unlocks it on the window
// background: a locked box is read-only, a locked combo cannot be changed;
// neither is greyed (app/field_lock.h).
void setLockedLook(QWidget *field, bool locked);

// Shows a modal form of the lead forms over `asker`, application-modal, and
// returns at once; the form is deleted when closed.
void showLeadDialog(QDialog *form, QWidget *asker);

// The trimmed text of a value label.
QString labelValue(const QWidget *label);

// Whether the event is a press of Return or Enter.
bool isEnterKey(QEvent *event);

// A date box with its calendar, showing dd/MM/yyyy.
QDateEdit *makeLeadDatePicker(QWidget *parent, const QString &name);

// Fills a filter's status combo: "%" (every status) first, then the status
// names; left empty when there are no statuses or the read failed, which the
// outcome tells for the form to show.
Outcome fillLeadStatusFilter(QComboBox *combo, QSqlDatabase db);

// Shows " name" of the consultant whose code is typed, or clears the label;
// the outcome tells a failed read for the form to show.
Outcome showConsultantName(QLabel *name, QSqlDatabase db, const QString &codeText);

// Fills a list with the names of a lead master; a failed read leaves it empty,
// is shown and gives false.
bool fillMasterNames(AppContext &context, QComboBox *list, LeadMaster master, bool withLocking = true);

// Shows " code" of the master row named `name` (" 0" for none or an empty
// name); a failed read is shown.
void showMasterCode(AppContext &context, QLabel *label, LeadMaster master, const QString &name);

// Opens the consultant search as `caller`; a pick writes the code into `code`
// and shows its name in `name`.
void searchConsultantInto(AppContext &context, QWidget *asker, int caller, QLineEdit *code, QLabel *name);

// The consultant filter as the role allows it: an operator (or a role the
// program does not know) is held to his own code, an "ADMIN" may type or
// search any; the other roles leave it as it is.
void applyRoleToConsultantFilter(const LeadAccess &access, QLineEdit *code, QPushButton *search);

// Ties each filter option to its input: clicking the option moves to the
// input, and the input taking the focus checks its option unless the option
// is disabled.
void tieOptionsToInputs(std::initializer_list<std::pair<QRadioButton *, QWidget *>> pairs);
