/*
 * Opens a booking form on a freshly seeded database and gives tests short ways to type, press and
 * read as a user would. The helpers act on the one form held in `form`, so open() or openSales()
 * must come before them. Saving goes through the scripted message answers, and booking() then
 * reads the stored row back.
 */
#pragma once
#include "app/vb_grid.h"
#include "booking/booking_test_data.h"
#include "booking/frm_CBPT01.h"
#include "booking/frm_CBPT_SALES.h"
#include "support/form_fixture.h"
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

// The booking form open on the booking masters (booking_test_data.h).
class BookingFormFixture : public FormFixture {
protected:
    BookingFormFixture()
    {
        // The default locale is shared by the whole process, so the destructor sets it back to C
        // for later tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        booking_test::seed(t);
    }
    ~BookingFormFixture() override { QLocale::setDefault(QLocale::c()); }

    frm_CBPT01 *open()
    {
        // The new form is built before the assignment destroys the one opened earlier.
        form = std::make_unique<frm_CBPT01>(context);
        showActive(form.get());
        return form.get();
    }

    frm_CBPT01 *openSales()
    {
        form = std::make_unique<frm_CBPT_SALES>(context);
        showActive(form.get());
        return form.get();
    }

    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QString label(const char *name) { return child<QLabel>(form.get(), name)->text(); }
    VbGrid *grid(const char *name) { return child<VbGrid>(form.get(), name); }
    QPushButton *button(const char *name) { return child<QPushButton>(form.get(), name); }
    QWidget *widget(const char *name) { return child<QWidget>(form.get(), name); }
    QAction *toolButton(int number) { return form->findChild<QAction *>(QString("Toolbar1_%1").arg(number)); }

    // Types a number into its box and presses Enter there, as the user does.
    void enter(const char *boxName, const QString &number)
    {
        typeInto(box(boxName), number);
        QTest::keyClick(box(boxName), Qt::Key_Return);
    }
    // Party 10, lead 100 and quotation `quotation`, each looked up with Enter.
    void showAll(const QString &quotation = "40")
    {
        enter("txt_BillPartyCode", "10");
        enter("txt_LeadNO", "100");
        enter("txt_QuotationNO", quotation);
    }
    // The save answered Yes; the number shown after it.
    qint64 saveYes()
    {
        // The answer must be queued before the press, because the question is asked while the
        // press is handled.
        messages.answers = {MsgAnswer::Yes};
        press(form.get(), 3);
        return label("lbl_DocNO").trimmed().toLongLong();
    }
    QVariant booking(qint64 number, const char *column)
    {
        // A column name cannot be a bound value, so it is put into the text of the statement.
        return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?").arg(column),
                        {number});
    }

    // Declared here rather than in the base, so it is destroyed before the inherited context it
    // was built with.
    std::unique_ptr<frm_CBPT01> form;
};
