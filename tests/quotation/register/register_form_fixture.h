#pragma once
#include "register_data.h"
#include "support/form_fixture.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>

// The register's rows under the form fixture, with the steps its form tests repeat.
class RegisterFormFixture : public FormFixture {
protected:
    ~RegisterFormFixture() override
    {
        // Searches opened by a form delete themselves when closed; close any left open.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString label(QWidget *form, const char *name) { return child<QLabel>(form, name)->text(); }
    static void click(QWidget *form, const char *name) { child<QPushButton>(form, name)->click(); }
    // The cells of a grid row from column 1 on.
    static QStringList rowOf(VbGrid *grid, int row)
    {
        QStringList cells;
        for (int column = 1; column < grid->columnCount(); ++column)
            cells << grid->textMatrix(row, column);
        return cells;
    }
    // The texts of one column over the data rows.
    static QStringList columnOf(VbGrid *grid, int column)
    {
        QStringList cells;
        for (int row = 1; row < grid->rowCount(); ++row)
            cells << grid->textMatrix(row, column);
        return cells;
    }

    RegisterData data{t};
};
