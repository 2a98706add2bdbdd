/*
 * Runs one scenario over four forms: load booking 500, type 502 over its number without Enter,
 * save, and check which row changed. The test body knows nothing about a particular form; a
 * LoadedCase supplies the factory, the number box, the save steps and the column to read back.
 * Covering another form therefore means adding a case, not a test.
 */
#include "booking/followup/frm_CBPT_ConsOpt.h"
#include "booking/followup/frm_FeedBackForm.h"
#include "booking/followup/frm_Mod_Party_CBPT.h"
#include "booking/followup/frm_UpdCBPT_Status.h"
#include "followup_form_fixture.h"
#include <QPlainTextEdit>
#include <functional>
#include <memory>

namespace {

// Each form that saves against a booking it loaded: the booking is shown,
// the number box is then typed over without Enter, and the save changes the
// shown booking alone.
struct LoadedCase {
    const char *form;
    // Returns a new form that the caller owns; the test puts it in a unique_ptr at once.
    std::function<QWidget *(AppContext &)> open;
    const char *numberBox;
    // Does everything the save needs, including scripting the answer before the action when the
    // form asks for one.
    std::function<void(QWidget *, ScriptedMessages &)> save;
    const char *column;   // what the save writes on the booking row
    const char *written;  // its text afterwards
};

class LoadedBookingTest : public FollowupFormFixture, public ::testing::WithParamInterface<LoadedCase> {};

TEST_P(LoadedBookingTest, TheSaveActsOnTheBookingShownNotOnANumberTypedSince)
{
    const LoadedCase &c = GetParam();
    std::unique_ptr<QWidget> form(c.open(context));
    showActive(form.get());
    enter(form.get(), c.numberBox, "500");
    // No Enter follows, so the form still has 500 loaded while its box reads 502.
    typeInto(box(form.get(), c.numberBox), "502");
    // Read before the save, so that 502 is compared with its own earlier value.
    const QString before = booking(502, c.column).toString();
    c.save(form.get(), messages);
    // The text is trimmed before the comparison, so padding in the column does not matter. The
    // messages are printed on failure because a refused save explains itself there.
    EXPECT_EQ(booking(500, c.column).toString().trimmed().toStdString(), c.written) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(booking(502, c.column).toString().toStdString(), before.toStdString());
    // Booking 501 was neither loaded nor typed. It starts with the same value as 502 in these
    // columns, so a difference would mean the save reached rows it was not given.
    EXPECT_EQ(booking(501, c.column).toString().trimmed().toStdString(),
              booking(502, c.column).toString().trimmed().toStdString());
    // The form shows the booking it saved.
    EXPECT_EQ(box(form.get(), c.numberBox)->text().toStdString(), "500");
}

// The case's form text becomes part of the test name, so it must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, LoadedBookingTest,
    ::testing::Values(
        LoadedCase{"status",
                   [](AppContext &c) -> QWidget * { return new frm_UpdCBPT_Status(c); },
                   "txt_DocNO",
                   [](QWidget *form, ScriptedMessages &messages) {
                       // The user picks the text LOCKED, while the row stores its code, 1.
                       setCombo(form, "Cmb_CBPTStatus", "LOCKED");
                       messages.answers = {MsgAnswer::Yes};
                       form->findChild<QAction *>("Toolbar1_3")->trigger();
                   },
                   "CBPTSTATUS_CODE", "1"},
        LoadedCase{"assignment",
                   [](AppContext &c) -> QWidget * { return new frm_CBPT_ConsOpt(c); },
                   "txt_CBPTNo",
                   [](QWidget *form, ScriptedMessages &messages) {
                       auto *code = form->findChild<QLineEdit *>("txt_ConsOps");
                       code->setText("2");
                       // Setting the text from code does not emit returnPressed, so Enter is
                       // imitated here to run the look-up before Cmd_Assign.
                       emit code->returnPressed();
                       messages.answers = {MsgAnswer::Yes};
                       form->findChild<QPushButton *>("Cmd_Assign")->click();
                   },
                   "CONSLT_OPS", "2"},
        LoadedCase{"feedback",
                   [](AppContext &c) -> QWidget * { return new frm_FeedBackForm(c); },
                   "txt_CBPTNo",
                   [](QWidget *form, ScriptedMessages &) {
                       // This form is given no scripted answer, as its save is expected to go
                       // through without a question.
                       form->findChild<QPlainTextEdit *>("txt_FeedBack")->setPlainText("  VERY HAPPY\n");
                       form->findChild<QAction *>("Toolbar1_2")->trigger();
                   },
                   "REMARKS", "VERY HAPPY"},
        LoadedCase{"party",
                   [](AppContext &c) -> QWidget * { return new frm_Mod_Party_CBPT(c); },
                   "txt_DocNO",
                   [](QWidget *form, ScriptedMessages &messages) {
                       form->findChild<QLineEdit *>("txt_PartyCode")->setText("12");
                       messages.answers = {MsgAnswer::Yes};
                       form->findChild<QPushButton *>("Cmd_Modify")->click();
                   },
                   "PARTY_CODE", "12"}),
    [](const ::testing::TestParamInfo<LoadedCase> &info) { return std::string(info.param.form); });

} // namespace
