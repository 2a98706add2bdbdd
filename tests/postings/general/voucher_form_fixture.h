/*
 * Opens a general voucher form on a database loaded with the postings' masters and drives it as a
 * user would, by typing, choosing list entries and pressing Enter. A test calls open first,
 * because the finders for boxes, lists, labels and toolbar buttons search the form it stores. The
 * default locale is UK English for the length of a test and the C locale afterwards.
 */
#pragma once
#include "postings/general/frm_GeneralVoucher.h"
#include "postings/posting_masters_data.h"
#include "support/form_fixture.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <memory>

// A general voucher form open on the postings' masters, with the steps the
// tests repeat.
class VoucherFormFixture : public FormFixture {
protected:
    VoucherFormFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
    }
    ~VoucherFormFixture() override
    {
        // The form goes first, while the context it was built on still stands; the loop then
        // closes any report preview left as a top-level window.
        form.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        // Objects given to deleteLater normally wait for an event loop. Sending their events here,
        // for all receivers, destroys them before the next test starts.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    frm_GeneralVoucher *open(VoucherTwin twin)
    {
        // On a second call the new form is built before the old one is destroyed, and pointers
        // from the first call then dangle.
        form = std::make_unique<frm_GeneralVoucher>(context, twin);
        showActive(form.get());
        return form.get();
    }

    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QComboBox *list(const char *name) { return child<QComboBox>(form.get(), name); }
    QString label(const char *name) { return child<QLabel>(form.get(), name)->text(); }
    QAction *button(int number) { return form->findChild<QAction *>(QString("Toolbar1_%1").arg(number)); }
    static QStringList entries(QComboBox *combo)
    {
        QStringList all;
        for (int i = 0; i < combo->count(); ++i)
            all << combo->itemText(i);
        return all;
    }
    // Shows party 501 as Enter in its box does.
    void showParty(const QString &code = "501")
    {
        typeInto(box("txt_PartyCode"), code);
        QTest::keyClick(box("txt_PartyCode"), Qt::Key_Return);
    }
    // A cheque voucher typed in, the amount still in its box.
    void typeChequeVoucher(const QString &amount = "1500")
    {
        showParty();
        list("Cmb_PayMode")->setCurrentText("CHEQUE");
        typeInto(box("txt_InstrNO"), "chq 991");
        list("Cmb_Bank")->setCurrentText("CANARA BANK");
        typeInto(box("txt_Remarks"), "march rent");
        typeInto(box("txt_Amount"), amount);
    }
    qint64 rows() { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION"); }

    std::unique_ptr<frm_GeneralVoucher> form;
};
