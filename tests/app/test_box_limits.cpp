/*
 * Builds real forms on the fixture's context, finds their boxes by object name and checks how each
 * limits its text. Expected lengths are read from the column functions, so they follow a changed
 * column size. Only the last test goes on to a save and then counts rows in the database.
 */
#include "admin/frm_AddLogins.h"
#include "db/foundation_columns.h"
#include "masters/frm_CSP_Country.h"
#include "masters/masters_columns.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/frm_Party.h"
#include "registration/registration_columns.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QPlainTextEdit>

// The boxes stop typing where their column ends, taking the length from the
// table's declaration; what a paste brings past a box's guard is refused at
// the save with the box in focus, and nothing is stored.

using BoxLimits = FormFixture;

TEST_F(BoxLimits, BoxesTakeTheirLengthFromTheTablesDeclaration)
{
    frm_Party party(context);
    EXPECT_EQ(child<QLineEdit>(&party, "txt_PartyName")->maxLength(), party_columns::name().size);
    EXPECT_EQ(child<QLineEdit>(&party, "txt_PANNO")->maxLength(), party_columns::pan().size);

    frm_AddLogins logins(context);
    EXPECT_EQ(child<QLineEdit>(&logins, "txt_LoginName")->maxLength(), foundation_columns::userName().size);
    // A combo box has a line edit only while it is editable; otherwise lineEdit() returns null.
    EXPECT_EQ(child<QComboBox>(&logins, "Cmb_Designation")->lineEdit()->maxLength(),
              foundation_columns::designation().size);

    frm_CSP_Country country(context);
    EXPECT_EQ(child<QLineEdit>(&country, "txt_Name")->maxLength(), masters_columns::countryName().size);
}

TEST_F(BoxLimits, AMultiLineBoxStopsAtItsColumnAndAPasteIsCutThere)
{
    frm_Itinerary_Header header(context);
    auto *note = child<QPlainTextEdit>(&header, "txt_Include");
    // Twenty characters too many, so the sizes match only if the box cut the text; setPlainText
    // sends no key events.
    note->setPlainText(QString(itinerary_columns::note().size + 20, 'N'));
    EXPECT_EQ(note->toPlainText().size(), itinerary_columns::note().size);

    frm_Party party(context);
    auto *address = child<QPlainTextEdit>(&party, "txt_Address");
    // 600 must stay above the address column's size, or nothing would be cut.
    address->setPlainText(QString(600, 'A'));
    EXPECT_EQ(address->toPlainText().size(), party_columns::address().size);
}

TEST_F(BoxLimits, APastedControlCharacterIsRefusedAtTheSaveWithItsBoxInFocus)
{
    frm_CSP_Country country(context);
    // focusWidget() is null unless a window of the program is active.
    showActive(&country);
    auto *name = child<QLineEdit>(&country, "txt_Name");
    // The null is added as a QChar because inside the literal it would end the string at "NEP".
    name->setText(QString("NEP") + QChar(0) + "AL");
    QTest::keyClick(&country, Qt::Key_F3);
    EXPECT_EQ(messages.last(), "COUNTRY NAME HOLDS A CONTROL CHARACTER (U+0000), WHICH CANNOT BE STORED ....");
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_COUNTRY"), 0);
    // The country count alone would miss a counter row left by a refusal that came too late.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = 'COUNTRY'"), 0) << "no code was drawn";
}
