/*
 * Makes the boxes for one itinerary day, and moves a day line into them and back out.
 * makeItineraryDayFields creates and lays out the boxes and returns a struct of plain pointers to
 * them; the panel owns the widgets, so the struct can be copied but must not be used after the
 * panel is gone. An editor clears the boxes, shows a stored line over them, and later collects the
 * typed line with line(). The column definitions supply the length limits.
 */
#include "registration/itinerary_day_fields.h"
#include "app/box_limits.h"
#include "db/field_limits.h"
#include "registration/registration_columns.h"
#include "registration/registration_common.h"
#include "app/key_filters.h"
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Puts "0" back into a serial box left blank; leaving is never refused.
class SerialZeroOnLeave : public QObject {
public:
    // The box is also the parent, so the filter is deleted with it and needs no other owner.
    explicit SerialZeroOnLeave(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spaces alone count as blank. The event is passed on afterwards, so the box still does
        // its own work on losing the focus.
        if (watched == m_box && event->type() == QEvent::FocusOut && m_box->text().trimmed().isEmpty())
            m_box->setText("0");
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_box;
};

QLineEdit *makeBox(QWidget *parent, const QString &objectName, int maxLength, bool selectOnEntry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    // A length of 0 means that no limit is set here; the serial box is made that way.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (selectOnEntry)
        installSelectAllOnFocus(box);
    return box;
}

// A column without a value leaves the box as it was cleared.
void showValueItineraryDayFields(QLineEdit *box, const QVariant &value)
{
    if (!value.isNull())
        box->setText(value.toString().trimmed());
}

} // namespace

// The panel must not have a layout yet, since the grid made here becomes its layout. The value
// labels in `codes` are made by the caller and only placed here.
ItineraryDayFields makeItineraryDayFields(QWidget *panel, const QList<std::pair<QString, QLabel *>> &codes)
{
    ItineraryDayFields f;
    f.slno = makeBox(panel, "txt_SlNO", 0, true);
    installKeyFilter(f.slno, KeyFilterKind::DigitsMinus);
    f.slno->installEventFilter(new SerialZeroOnLeave(f.slno));
    using namespace itinerary_columns;
    // The limits follow the column definitions, so a changed column length reaches the box by
    // itself. The numbers in the tool tips are fixed text and have to be changed by hand.
    f.day = makeBox(panel, "txt_Day", boxLength(lineDay()), false);
    f.place = makeBox(panel, "txt_Place", boxLength(linePlace()), true);
    f.place->setToolTip("Max 1000 Characters");
    f.dist = makeBox(panel, "txt_Dist", boxLength(lineDistance()), true);
    installKeyFilter(f.dist, KeyFilterKind::DecimalOnly);
    f.time = makeBox(panel, "txt_Time", boxLength(lineHours()), true);
    installKeyFilter(f.time, KeyFilterKind::DecimalOnly);
    f.showDist = new QCheckBox("SHOW DIST", panel);
    f.showDist->setObjectName("Chk_Dist");
    f.showHours = new QCheckBox("SHOW HOURS", panel);
    f.showHours->setObjectName("Chk_Hours");
    QPlainTextEdit *desc = new QPlainTextEdit(panel);
    f.desc = desc;
    desc->setObjectName("txt_Desc");
    desc->setToolTip("Max 5000 Characters");
    desc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    installSelectAllOnFocus(desc);
    limitPlainText(desc, boxLength(lineDescription()));

    auto *grid = new QGridLayout(panel);
    // The buddy makes the letter after "&" in the caption move the focus to the box; the plain
    // labels for `codes` have none.
    auto caption = [panel](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, panel);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption("ITN SL&NO", f.slno), 0, 0);
    grid->addWidget(f.slno, 0, 1);
    grid->addWidget(caption("DA&Y", f.day), 0, 2);
    grid->addWidget(f.day, 0, 3);
    // Columns 0 to 3 hold the serial and the day with their captions, and each code then takes two
    // more.
    int column = 4;
    for (const auto &[text, value] : codes) {
        grid->addWidget(new QLabel(text, panel), 0, column++);
        grid->addWidget(value, 0, column++);
    }
    // Stretches the places and the description from column 1 to the end of the first line. Two
    // codes leave `column` at 8, so the span is 7 and covers columns 1 to 7; without codes it is
    // 3.
    const int span = column - 1;
    grid->addWidget(caption("P&LACES VISIT", f.place), 1, 0);
    grid->addWidget(f.place, 1, 1, 1, span);
    grid->addWidget(caption("D&ISTANCE (KM)", f.dist), 2, 0);
    grid->addWidget(f.dist, 2, 1);
    grid->addWidget(caption("TIME ( &HRS )", f.time), 2, 2);
    grid->addWidget(f.time, 2, 3);
    grid->addWidget(f.showDist, 2, 4);
    grid->addWidget(f.showHours, 2, 5);
    grid->addWidget(caption("D&ESCRIPTION", f.desc), 3, 0);
    grid->addWidget(f.desc, 3, 1, 1, span);
    return f;
}

// Has to run before show(), which skips null columns: without it, a null place would leave the
// previous day's place in the box.
void ItineraryDayFields::clear()
{
    slno->setText("0");
    dist->setText("0");
    time->setText("0");
    day->clear();
    place->clear();
    desc->clear();
    showDist->setChecked(true);
    showHours->setChecked(true);
}

void ItineraryDayFields::show(const StoredLine &line)
{
    showValueItineraryDayFields(slno, line.slno);
    showValueItineraryDayFields(day, line.day);
    showValueItineraryDayFields(place, line.place);
    showValueItineraryDayFields(dist, line.dist);
    showValueItineraryDayFields(time, line.hours);
    if (!line.description.isNull())
        desc->setPlainText(trimSpaces(line.description.toString()));
    // A null flag turns into an empty text and so ticks the box. "N " still unticks because it is
    // trimmed, while a small "n" does not.
    showDist->setChecked(line.showDist.toString().trimmed() != "N");
    showHours->setChecked(line.showHours.toString().trimmed() != "N");
}

// Numbers stay text and nothing is checked here. A serial box emptied while it still has the focus
// gives an empty serial, as the "0" comes back only on leaving.
ItineraryLine ItineraryDayFields::line() const
{
    ItineraryLine typed;
    typed.slno = slno->text().trimmed();
    typed.day = day->text().trimmed();
    typed.place = place->text().trimmed();
    typed.dist = dist->text().trimmed();
    typed.hours = time->text().trimmed();
    typed.description = trimSpaces(desc->toPlainText());
    typed.showDist = showDist->isChecked();
    typed.showHours = showHours->isChecked();
    return typed;
}

void layOutDayEditor(QDialog *editor, QToolBar *bar, QWidget *fields, QWidget *list)
{
    auto *layout = new QVBoxLayout(editor);
    layout->setMenuBar(bar);
    layout->addWidget(fields);
    layout->addWidget(list, 1);
    // Sized before centring, so that the position is worked out for the final size. An editor
    // without a parent passes null.
    editor->resize(1000, 650);
    QWidget *parent = editor->parentWidget();
    Centre_Form(editor, parent ? parent->window() : nullptr);
}
