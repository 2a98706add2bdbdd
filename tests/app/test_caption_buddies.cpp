#include "app/caption_buddies.h"
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

// Captions with an access key get the control beside them, whatever layout
// holds the pair; captions without one, or already paired, are left alone.
TEST(CaptionBuddies, EachCaptionWithAnAccessKeyGetsTheControlBesideIt)
{
    QWidget form;
    auto *outer = new QVBoxLayout(&form);

    auto *grid = new QGridLayout;
    auto *lead = new QLabel("LEAD &NUMBER");
    auto *leadBox = new QLineEdit;
    grid->addWidget(lead, 0, 0);
    grid->addWidget(leadBox, 0, 1, 1, 2);
    auto *after = new QLabel("&DATE");  // after a spanning cell
    auto *date = new QComboBox;
    grid->addWidget(after, 0, 3);
    grid->addWidget(date, 0, 4);
    auto *plain = new QLabel("TOTAL AMOUNT /-");
    grid->addWidget(plain, 1, 0);
    grid->addWidget(new QLineEdit, 1, 1);
    outer->addLayout(grid);

    auto *row = new QHBoxLayout;  // a box with its search button, as one pair
    auto *itn = new QLabel("ITINE&RARY NO");
    auto *itnBox = new QLineEdit;
    auto *pair = new QHBoxLayout;
    pair->addWidget(itnBox);
    pair->addWidget(new QPushButton(":::"));
    row->addWidget(itn);
    row->addLayout(pair);
    outer->addLayout(row);

    auto *formRows = new QFormLayout;
    auto *mail = new QLabel("E&MAIL ADDRESS");
    auto *mailBox = new QLineEdit;
    formRows->addRow(mail, mailBox);
    outer->addLayout(formRows);

    auto *container = new QWidget;  // a field made of a container widget
    auto *inner = new QHBoxLayout(container);
    auto *innerBox = new QLineEdit;
    inner->addWidget(innerBox);
    auto *boxed = new QLabel("&CODE");
    auto *boxedRow = new QHBoxLayout;
    boxedRow->addWidget(boxed);
    boxedRow->addWidget(container);
    outer->addLayout(boxedRow);

    auto *paired = new QLabel("&SUBJECT");
    auto *chosen = new QLineEdit;
    paired->setBuddy(chosen);
    outer->addWidget(paired);
    outer->addWidget(new QLineEdit);

    auto *valueRow = new QHBoxLayout;  // beside a value that takes no focus
    auto *name = new QLabel("&HOTEL NAME");
    auto *nameValue = new QLabel(" SEA VIEW");
    valueRow->addWidget(name);
    valueRow->addWidget(nameValue);
    outer->addLayout(valueRow);

    auto *last = new QLabel("&LAST");  // nothing beside it
    outer->addWidget(last);

    attachCaptionBuddies(&form);

    EXPECT_EQ(lead->buddy(), leadBox);
    EXPECT_EQ(after->buddy(), date);
    EXPECT_EQ(plain->buddy(), nullptr);
    EXPECT_EQ(itn->buddy(), itnBox);
    EXPECT_EQ(mail->buddy(), mailBox);
    EXPECT_EQ(boxed->buddy(), innerBox);
    EXPECT_EQ(paired->buddy(), chosen);
    EXPECT_EQ(name->buddy(), nameValue);
    EXPECT_EQ(last->buddy(), nullptr);
    EXPECT_EQ(lead->text(), "LEAD &NUMBER");  // the caption's own text stays as it is
}
