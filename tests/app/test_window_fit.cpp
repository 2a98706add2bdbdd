#include "app/window_fit.h"
#include "support/within_reach.h"
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A form of captions, one under the other; more come later, as a record's
// lines or longer texts would.
QWidget *captionsForm(int count)
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    for (int i = 0; i < count; ++i)
        column->addWidget(new QLabel(QString("CAPTION NUMBER %1").arg(i), form));
    return form;
}

void addCaptions(QWidget *form, int count, const QString &text)
{
    // Once the fields scroll, their layout is the pane's.
    QWidget *fields = form->findChild<QWidget *>("FormFields");
    auto *column = qobject_cast<QVBoxLayout *>((fields ? fields : form)->layout());
    for (int i = 0; i < count; ++i)
        column->addWidget(new QLabel(text));
}

void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

} // namespace

// A dialog that fitted its room when it opened keeps within it when its
// contents grow: its fields scroll, and each is a scroll away.
TEST(WindowFit, ADialogWhoseContentsGrowKeepsWithinItsRoom)
{
    std::unique_ptr<QWidget> form(captionsForm(3));
    form->show();
    const QRect room(0, 0, 420, 320);
    fitTopLevelForm(form.get(), room);
    settle();
    EXPECT_EQ(form->findChild<QWidget *>("FormScroll"), nullptr) << "it fits as it opens";

    addCaptions(form.get(), 30, "A CAPTION FAR LONGER THAN THE ROOM THE DIALOG HAS BESIDE IT ON THIS SCREEN");
    settle();
    EXPECT_TRUE(room.contains(form->frameGeometry()));
    EXPECT_NE(form->findChild<QWidget *>("FormScroll"), nullptr);
    EXPECT_EQ(partsOutOfReach(form.get(), room).join("; ").toStdString(), "");

    addCaptions(form.get(), 5, "AND A LONGER ONE STILL, ADDED ONCE THE FIELDS SCROLL, THAT THE PANE MUST SCROLL TO AS WELL");
    settle();
    EXPECT_EQ(partsOutOfReach(form.get(), room).join("; ").toStdString(), "");
}

// A child window that opened whole in a large area takes to scrolling when
// the area becomes smaller, maximised or not.
TEST(WindowFit, AChildWindowFollowsItsAreaWhenItShrinks)
{
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "its own size");
        QMdiArea area;
        area.resize(900, 900);
        area.show();
        QWidget *form = captionsForm(20);
        QMdiSubWindow *sub = area.addSubWindow(form);
        maximised ? sub->showMaximized() : sub->show();
        fitChildWindow(sub);
        settle();
        ASSERT_EQ(form->findChild<QWidget *>("FormScroll"), nullptr) << "it fits as it opens";

        area.resize(300, 250);
        settle();
        const QRect room(area.viewport()->mapToGlobal(QPoint(0, 0)), area.viewport()->size());
        EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry()));
        EXPECT_NE(form->findChild<QWidget *>("FormScroll"), nullptr);
        EXPECT_EQ(partsOutOfReach(form, room).join("; ").toStdString(), "");
    }
}
