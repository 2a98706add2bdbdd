#include "admin/logins.h"
#include "admin/party_web_password.h"
#include "app/encrypt_text.h"
#include "app/logon_logic.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

// Passwords whose scramble ends in a blank or a no-break space under some key
// ("delhi" and "india" end in 0xA0 under 7, "café" in a blank), and passwords
// typed with blanks at either end, which are stored without them.
const char16_t *const kPasswords[] = {u"delhi", u"india", u"caf\u00E9", u"  pass word ", u" lead", u"trail  "};

logins::ListedLogin listed(QSqlDatabase db, qint64 id)
{
    for (const logins::ListedLogin &row : logins::list(db).value())
        if (row.id == id)
            return row;
    ADD_FAILURE() << "login " << id << " is not listed";
    return {};
}

} // namespace

// Save, list, save again untouched (as the logins form does for a picked
// login), log on: the stored scramble never changes, under every key digit.
TEST(StoredPasswords, RoundTripUnderEveryKeyDigit)
{
    TestDatabase t;
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME) VALUES (12, 'GLOBE TRAVELS')");
    int n = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString key(QChar::fromLatin1(digit));
        for (const char16_t *text : kPasswords) {
            const QString typed = QString::fromUtf16(text);
            SCOPED_TRACE("key " + key.toStdString() + ", password '" + typed.toStdString() + "'");
            const QString scrambled = Encrypt_Text(typed.trimmed(), key);
            const QString name = QString("USER%1").arg(++n);

            const logins::Entry entry{name, typed, scrambled, "EMPLOYEE", "SALES", "OPERATOR"};
            const logins::Added added = logins::add(t.db(), entry);
            ASSERT_TRUE(added.outcome.ok) << added.outcome.error.toStdString();
            const logins::ListedLogin row = listed(t.db(), added.id);
            EXPECT_EQ(row.storedPassword, scrambled);

            logins::Entry untouched = entry;
            untouched.passwordBox = QString(row.storedPassword.size(), '*');
            untouched.passwordToSave = row.storedPassword;
            ASSERT_TRUE(logins::change(t.db(), added.id, untouched).ok);
            EXPECT_EQ(t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {added.id}).toString(),
                      scrambled);

            LoginValues values;
            EXPECT_TRUE(logon::login(t.db(), name, typed.trimmed(), key, values, QDateTime::currentDateTime()));
            EXPECT_EQ(values.User_LoginID, added.id);

            ASSERT_TRUE(party_web_password::save(t.db(), "12", scrambled, "ANITA").ok);
            EXPECT_EQ(t.scalar("SELECT PARTY_PASSWORD FROM M_TBL_PARTY WHERE PARTY_CODE = 12").toString(), scrambled);
        }
    }
}
