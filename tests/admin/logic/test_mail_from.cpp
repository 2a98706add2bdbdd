/*
 * Runs a table of SMTP settings through mailFrom() and compares the sender it derives, or the
 * problem it reports. The cases cover trimming, the fallback from a blank sender address to the
 * user name, and refusals.
 */
#include "admin/smtp_settings.h"
#include <gtest/gtest.h>

// Mail goes from the account's address, SENDER NAME being only its display name.
TEST(MailFrom, TheAccountsAddressWithTheSenderNameAsItsDisplayName)
{
    // The first line holds the settings put in, the second the sender and problem expected.
    struct Case {
        const char *senderName, *senderAddress, *userName;
        const char *name, *address, *problem;
    };
    for (const Case &c :
         {Case{" Quorvelin Tours ", " tours@quorvelin.in ", "mailer@host.in", "Quorvelin Tours", "tours@quorvelin.in", ""},
          Case{"Quorvelin Tours", "", " mailer@host.in ", "Quorvelin Tours", "mailer@host.in", ""},
          Case{"", "", "mailer@host.in", "", "mailer@host.in", ""},
          Case{"Quorvelin Tours", "tours at quorvelin", "mailer@host.in", "Quorvelin Tours", "tours at quorvelin",
               "The SENDER E-MAIL ADD of the SMTP details is not an e-mail address: tours at quorvelin"},
          Case{"tours@quorvelin.in", "", "mailer", "tours@quorvelin.in", "mailer",
               "The SMTP details give no sender address: SENDER E-MAIL ADD is blank and the SMTP USERNAME is not an "
               "e-mail address."},
          Case{"Quorvelin\nBcc: spy@else.where", "tours@quorvelin.in", "mailer", "Quorvelin\nBcc: spy@else.where",
               "tours@quorvelin.in", "The SENDER NAME of the SMTP details must not contain control characters."}}) {
        smtp_settings::Settings settings;
        settings.senderName = c.senderName;
        settings.senderAddress = c.senderAddress;
        settings.userName = c.userName;
        const smtp_settings::MailFrom from = smtp_settings::mailFrom(settings);
        EXPECT_EQ(from.problem, c.problem) << c.senderName;
        // Name and address are compared only where no problem is expected or found; in the refused
        // cases they are not checked.
        if (from.problem.isEmpty()) {
            EXPECT_EQ(from.sender.name, c.name);
            EXPECT_EQ(from.sender.address, c.address);
        }
    }
}
