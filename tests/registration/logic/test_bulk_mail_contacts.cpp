/*
 * Tests which contacts a bulk mail picks and which recipient texts it accepts. The first part
 * fills a database with good and faulty contacts, runs the query under different pickers and
 * compares the codes in the order they come back. The second part needs no database: it feeds
 * texts to the recipient check, where an empty problem text means that the recipient is accepted.
 */
#include "bulk_mail_fixture.h"
#include "registration/bulk_mail_contacts.h"
#include "registration/mail_address_check.h"

namespace {

class BulkMailContactsTest : public BulkMailFixture {
protected:
    QStringList codes(const PickerFilter &pickers)
    {
        // A failed read is reported here and gives an empty list, so the result is never
        // dereferenced without rows. EXPECT is used because the ASSERT macros cannot leave a
        // function that returns a value.
        const ReadResult<QList<BulkMailContact>> found = BulkMail_Contacts(t.db(), pickers);
        EXPECT_TRUE(found.isFound()) << found.error().toStdString();
        QStringList list;
        if (found.isFound())
            for (const BulkMailContact &c : *found)
                list << c.code;
        return list;
    }
};

} // namespace

// Only contacts with an address and with all their masters are mailed, in the
// order type, country, state, place, business name.
TEST_F(BulkMailContactsTest, ContactsWithAnAddressInTheirMailingOrder)
{
    addContact({1, "SEA VIEW", "  sea@view.in  ", 2});
    addContact({2, "BACKWATERS", "back@waters.in", 1, 1, 10, 101});
    addContact({3, "ANCHOR", "anchor@kochi.in"});
    addContact({4, "NO MAIL", ""});
    addContact({5, "BLANK MAIL", "   "});
    addContact({6, "NULL MAIL", QVariant(QMetaType(QMetaType::QString))});
    addContact({7, "LOST TYPE", "lost@type.in", 9});
    // Place 110 belongs to state 11, as contact 9 has it, so under state 10 the place has no
    // master row and the contact drops out.
    addContact({8, "WRONG STATE", "wrong@state.in", 1, 1, 10, 110});
    addContact({9, "BEACH", "beach@goa.in", 1, 1, 11, 110});

    struct Case {
        PickerFilter pickers;
        QStringList codes;
    };
    // With every picker at % the one agent (1) comes first, then the hotels by state and place:
    // GOA (9), KERALA with ALAPPUZHA (2), KERALA with KOCHI (3).
    for (const Case &c : {Case{{"%", "%", "%", "%"}, {"1", "9", "2", "3"}},
                          Case{{"HOTEL", "%", "%", "%"}, {"9", "2", "3"}},
                          Case{{"%", "INDIA", "KERALA", "%"}, {"1", "2", "3"}},
                          Case{{"%", "INDIA", "KERALA", "KOCHI"}, {"1", "3"}},
                          // Names compare as the original database compared them.
                          Case{{" hotel ", "%", "%", "kochi"}, {"3"}},
                          Case{{"%", "NEPAL", "%", "%"}, {}}})
        EXPECT_EQ(codes(c.pickers), c.codes) << c.pickers.type.toStdString() << c.pickers.place.toStdString();

    const ReadResult<QList<BulkMailContact>> found = BulkMail_Contacts(t.db(), {"AGENT", "%", "%", "%"});
    ASSERT_TRUE(found.isFound());
    ASSERT_EQ(found->size(), 1);
    const BulkMailContact &sea = found->first();
    EXPECT_EQ(sea.businessName, "SEA VIEW");
    EXPECT_EQ(sea.email, "sea@view.in");
    EXPECT_EQ(QStringList({sea.country, sea.state, sea.place}), QStringList({"INDIA", "KERALA", "KOCHI"}));
}

TEST(MailAddressCheck, RecipientsMustBeAddresses)
{
    struct Case {
        const char *text;
        bool recipientOk;
    };
    // An empty entry between separators is tolerated, but one bad entry such as n/a refuses the
    // whole list.
    for (const Case &c : {Case{"ann@x.in", true},
                          Case{" Ann Mary <ann.mary+tours@mail.x.co.in> ", true},
                          Case{"\"Doe, Ann\" <ann@x.in>", true},
                          Case{"ann@x.in; bo@y.in", true},
                          Case{"ann@x.in, ,bo@y.in", true},
                          Case{"ann@x.in\r\nBcc: spy@else.where", false},
                          Case{"ann@x.in\tbo@y.in", false},
                          Case{"call ravi", false},
                          Case{"ann@x.in junk", false},
                          Case{"ann@@x.in", false},
                          Case{"ann@x.in, n/a", false},
                          Case{"<>", false},
                          Case{"Tours", false}}) {
        EXPECT_EQ(mailRecipientProblem(c.text).isEmpty(), c.recipientOk) << c.text;
    }
    EXPECT_EQ(mailRecipientProblem("ann@x.in\nBcc: spy@else.where"), "The e-mail address must not contain a line break.");
    EXPECT_EQ(mailRecipientProblem("call ravi"), "Not an e-mail address: call ravi");
}
