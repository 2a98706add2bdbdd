#pragma once
#include "admin/company_profile.h"
#include <QStringList>

// The company profile as the prints show it. A value the profile does not
// hold yet prints as a note that names it and the form that sets it, never as
// a placeholder; the texts are plain, escaped where they are laid out.
namespace printed_profile {

// "<CAPTION> NOT SET IN COMPANY PROFILE".
QString notSet(const QString &caption);

// The company's name, as the prints sign for it.
QString name(const company_profile::Profile &profile);

// The address block, four lines: the street; the locality, city, state and
// PIN code; the telephone numbers; the e-mail and web addresses. The locality
// and the web address may be blank.
QStringList addressBlock(const company_profile::Profile &profile);

// "GSTIN : " and the company's GSTIN.
QString gstinLine(const company_profile::Profile &profile);

// "BANK NAME : ", "A/C NAME : ", "A/C NO : ", "BRANCH : " and "IFS CODE : ",
// each with its value.
QStringList bankLines(const company_profile::Profile &profile);

// The note on the courts of the company's city.
QString courtsNote(const company_profile::Profile &profile);

} // namespace printed_profile
