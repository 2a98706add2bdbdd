#pragma once
#include "registration/address_book_link.h"
#include "registration_fixture.h"
#include <QLabel>

// The registration masters with two groups, WEDDING FAIR (1) and TRAVEL MEET (2),
// and a way to store address book entries as the entry form writes them.
class AddressBookFixture : public RegistrationFixture {
protected:
    AddressBookFixture()
    {
        t.exec("INSERT INTO M_TBL_PARTYGROUP (GROUP_CODE, GROUP_NAME) VALUES (1, 'WEDDING FAIR'), (2, 'TRAVEL MEET')");
    }

    struct Entry {
        qint64 code;
        QString name;
        qint64 group = 1, type = 1, country = 1, state = 10, place = 100;
        QString contactNos = "98470 11111";
        QString person = "RAVI";
        QString email = "";
    };
    void addEntry(const Entry &e)
    {
        t.exec("INSERT INTO M_TBL_ADDRESSBOOK (BUSINESS_CODE, GROUP_CODE, BUSINESS_TYPECODE, COUNTRY_CODE, STATE_CODE, "
               "PLACE_CODE, BUSINESS_NAME, CONT_NAME, MOBILE_NOS, EMAIL_ADDRESS, ADDRESS, WEBSITE_ADD, FB_URL, REMARKS, "
               "CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'MG ROAD', '', '', "
               "'', 'OLD', '2024-01-05 10:30:00', 'OLD', '2024-01-05 00:00:00')",
               {e.code, e.group, e.type, e.country, e.state, e.place, e.name, e.person, e.contactNos, e.email});
    }

    QString labelText(QObject *form, const char *name) { return child<QLabel>(form, name)->text(); }
    static void pick(QComboBox *list, const QString &entry) { list->setCurrentIndex(list->findText(entry)); }
    static QStringList entries(QComboBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    // The CODE column of a result grid, the blank last row left out.
    static QStringList codes(VbGrid *grid, int column = 2)
    {
        QStringList found;
        for (int row = 1; row + 1 < grid->rowCount(); ++row)
            found << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        return found;
    }

    AddressBookLink link;
};
