#include "app/field_lock.h"
#include "support/locked_fields.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A form with one field of each kind a form locks, and a box after them.
class FieldLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *column = new QVBoxLayout(&form);
        box = new QLineEdit("SUNRISE", &form);
        text = new QPlainTextEdit("MG ROAD", &form);
        list = new QComboBox(&form);
        list->addItems({"CASH", "CHEQUE", "NEFT"});
        typedList = new QComboBox(&form);
        typedList->setEditable(true);
        typedList->addItems({"CANARA", "STATE BANK"});
        date = new QDateEdit(QDate(2024, 3, 5), &form);
        next = new QLineEdit(&form);
        for (QWidget *w : std::initializer_list<QWidget *>{box, text, list, typedList, date, next})
            column->addWidget(w);
        text->setTabChangesFocus(true);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QList<QWidget *> fields() const { return {box, text, list, typedList, date}; }

    QWidget form;
    QLineEdit *box = nullptr;
    QPlainTextEdit *text = nullptr;
    QComboBox *list = nullptr;
    QComboBox *typedList = nullptr;
    QDateEdit *date = nullptr;
    QLineEdit *next = nullptr;
};

} // namespace

// A locked field shows its value in the normal colour, takes the focus and
// passes it on with Tab, and refuses every change; unlocked it takes them again.
TEST_F(FieldLockTest, ALockedFieldIsReadableAndRefusesChanges)
{
    for (QWidget *field : fields()) {
        SCOPED_TRACE(field->metaObject()->className() + std::string(field == typedList ? " (typed)" : ""));
        setFieldLocked(field, true);
        EXPECT_TRUE(field->isEnabled());
        EXPECT_EQ(drawnValueColour(field), normalValueColour(field));
        EXPECT_FALSE(changesWhenTried(field));
        field->setFocus();
        EXPECT_TRUE(field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()));
        if (field != date) {  // Tab in a date box moves between its day, month and year
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_FALSE(field == QApplication::focusWidget() || field->isAncestorOf(QApplication::focusWidget()))
                << "Tab moves on";
        }

        setFieldLocked(field, false);
        EXPECT_TRUE(changesWhenTried(field));
    }
}

// A click on a locked list, or the keys that open it, leave it closed.
TEST_F(FieldLockTest, ALockedListDoesNotOpen)
{
    setFieldLocked(list, true);
    list->setFocus();
    QTest::mouseClick(list, Qt::LeftButton);
    QTest::keyClick(list, Qt::Key_F4);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(list->currentText(), "CASH");
}
