#include "admin/logins.h"
#include "admin/party_web_password.h"
#include "admin_fixture.h"
#include "app/encrypt_text.h"
#include "app/logon_logic.h"

// Logins and web passwords hold their texts to their columns like every other
// form. A password's scramble is stored, not the password: a letter that
// scrambles to a NUL (É with the key 7) would be cut there on a server and
// then open the login with a shorter password, so such a password is refused.

namespace {

class PasswordLimits : public AdminTest {
protected:
    // "É" (201 in the code page) + "7" (55) is 256: the scramble's NUL.
    const QString nulScramble = QString::fromUtf8("SECRÉT");
    // The store has the scramble and not the key: it names the letters a NUL may come from.
    const QString scrambledNul = QString::fromUtf8(
        "PASSWORD HOLDS A CHARACTER THAT CANNOT BE STORED ONCE SCRAMBLED (ONE OF THE ACCENTED CAPITALS Ç TO Ð) ....");
};

} // namespace

TEST_F(PasswordLimits, ALoginsTextsAndScrambleAreHeldToTheirColumns)
{
    const auto entry = [this](const QString &name, const QString &password, const QString &department) {
        return logins::Entry{name, password, Encrypt_Text(password, settings.scrambleKey), "CLERK", department,
                             "OPERATOR"};
    };
    const struct {
        logins::Entry entry;
        QString message;
        const char *field;
        // The form's check refuses a password the key cannot scramble before
        // it looks at the column; the store refuses it by the column alone.
        QString checkMessage = {};
    } cases[] = {
        {entry("CLERKNUMBER1", "pw", "SALES"), "LOGIN NAME CANNOT BE LONGER THAN 10 CHARACTERS ....",
         "txt_LoginName"},
        {entry("CLERK", "pw", QString(51, 'S')), "DEPARTMENT CANNOT BE LONGER THAN 50 CHARACTERS ....",
         "Cmb_Department"},
        {entry("CLERK", "p\tw", "SALES"), "PASSWORD HOLDS A TAB, WHICH CANNOT BE STORED ....", "txt_Password"},
        {entry("CLERK", nulScramble, "SALES"), scrambledNul, "txt_Password",
         passwordRefusal(nulScramble, settings.scrambleKey)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const logins::FieldProblem problem = logins::check(c.entry, settings.scrambleKey);
        EXPECT_EQ(problem.message, c.checkMessage.isEmpty() ? c.message : c.checkMessage);
        EXPECT_EQ(problem.field, c.field);
        const logins::Added added = logins::add(t.db(), c.entry);
        EXPECT_EQ(added.outcome.error, c.message);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = 'LoginId'"), 0) << "no id was drawn";
}

TEST_F(PasswordLimits, TheFirstLoginAndTheLogonRefuseAPasswordWhoseScrambleHoldsANul)
{
    const logon::FirstLogin first{"BOSS", "OFFICE HEAD", nulScramble, nulScramble};
    const Outcome created = logon::createFirstLogin(t.db(), first, settings.scrambleKey);
    EXPECT_EQ(created.error, scrambledNul);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 0);

    // A login whose password is the part before the NUL is not opened by the longer one.
    addLogin(1, "BOSS", "SECR", "OFFICE HEAD");
    LoginValues values;
    EXPECT_FALSE(logon::login(t.db(), "BOSS", nulScramble, settings.scrambleKey, values, QDateTime::currentDateTime()));
    EXPECT_TRUE(logon::login(t.db(), "BOSS", "SECR", settings.scrambleKey, values, QDateTime::currentDateTime()));
}

TEST_F(PasswordLimits, APartysWebPasswordIsHeldToItsColumn)
{
    EXPECT_EQ(party_web_password::checkStorable(nulScramble, Encrypt_Text(nulScramble, settings.scrambleKey)).message,
              scrambledNul);
    EXPECT_EQ(party_web_password::checkStorable(QString(51, 'P'), QString(51, 'P')).message,
              "PASSWORD CANNOT BE LONGER THAN 50 CHARACTERS ....");
    EXPECT_TRUE(party_web_password::checkStorable(" open sesame ", Encrypt_Text("open sesame", settings.scrambleKey)).ok());

    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME) VALUES (10, 'SEA VIEW')");
    EXPECT_FALSE(party_web_password::save(t.db(), "10", Encrypt_Text(nulScramble, settings.scrambleKey), "ANITA").ok);
    EXPECT_TRUE(t.scalar("SELECT PARTY_PASSWORD FROM M_TBL_PARTY WHERE PARTY_CODE = 10").isNull());
}
