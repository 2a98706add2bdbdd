/*
 * Lets the user choose a colour from two palettes, three scroll bars or three number boxes and, on
 * Apply or OK, writes the box texts into the caller's fields. A palette press or drag runs through
 * pickFromPalette to Convert_To_RGB, which sets components, bars and boxes; a bar move or new text
 * runs barMoved or valueChanged. Those two set each other's control, and the chain ends because Qt
 * signals only a real change. Selected_R, Selected_G and Selected_B are the shared state that
 * recompose turns into Selected_Col and the sample. The palettes must be filled before
 * buildControls.
 */
#include "masters/colour_picker.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "masters/colour_picker_logic.h"
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

// A palette picture that reports presses and drags with the buttons held.
class PaletteView : public QWidget {
public:
    // The view keeps a reference to the picture, not a copy, and takes its fixed size from it, so
    // the picture must be ready before the view is built and stay alive while it paints. It is
    // drawn unscaled at 0,0, which lets a mouse position serve as an image position.
    PaletteView(const QImage &image, QWidget *parent, std::function<void(QPoint, Qt::MouseButtons)> picked)
        : QWidget(parent), m_image(image), m_picked(std::move(picked))
    {
        setFixedSize(image.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }
    void mousePressEvent(QMouseEvent *event) override { m_picked(event->position().toPoint(), event->buttons()); }
    // Mouse tracking is off by default, so moves arrive only while a button is held. A drag may
    // run past the edge and report points outside the picture, which pickFrom turns away.
    void mouseMoveEvent(QMouseEvent *event) override { m_picked(event->position().toPoint(), event->buttons()); }

private:
    const QImage &m_image;
    std::function<void(QPoint, Qt::MouseButtons)> m_picked;
};

namespace {

const char *kLetters[] = {"R", "G", "B"};
const char *kValueNames[] = {"R_Value", "G_Value", "B_Value"};
const char *kValueTips[] = {"Red Value", "Green Value", "Blue Value"};
const char *kBarNames[] = {"Adjust_R", "Adjust_G", "Adjust_B"};
const char *kInColourNames[] = {"R_In_Colour", "G_In_Colour", "B_In_Colour"};
const char *kInColourTips[] = {"Sample Red", "Sample Green", "Sample Blue"};
const int kComponentX[] = {22, 89, 155};
const int kLabelX[] = {8, 76, 142};
const int kBarX[] = {50, 117, 183};

void paintWidget(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget does not fill its background, and the colour set in the
    // palette would not show.
    widget->setAutoFillBackground(true);
}

// The dropper over the palettes: its tip lies 10 px left of the hot spot.
QCursor dropperCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(6, 16, 20, 16);
    painter.setBrush(Qt::darkGray);
    painter.drawRoundedRect(20, 12, 9, 8, 3, 3);
    // The line starts at x 6 and the hot spot is at 16: the 10 px that pickFrom takes off again.
    // If one changes, the other must follow.
    return QCursor(pixmap, 16, 16);
}

// Value boxes take digits and backspace; every other typed key, Enter too, is dropped.
class DigitsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
        // Control and Meta combinations pass, so pasted text can bring in signs, points or
        // letters; readComponent has to cope with them.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text();
        // Keys that give no single printable character, such as the arrows, Tab or Delete, go on
        // to the box.
        if (key->key() == Qt::Key_Backspace || text.size() != 1 || !text.at(0).isPrint())
            return false;
        return !text.at(0).isDigit();
    }
};

} // namespace

Colour_Picker::Colour_Picker(MessageService &messages, int callerCode, const ColourBoxes &backBoxes,
                             const ColourBoxes &foreBoxes, QWidget *parent)
    : QDialog(parent), ColourPicker_Caller(callerCode), m_messages(messages), m_back(backBoxes), m_fore(foreBoxes)
{
    setObjectName("Colour_Picker");
    setWindowTitle(" Colour Picker");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_palettes = {swatchPalette(), colourWheel()};
    buildControls();
}

void Colour_Picker::buildControls()
{
    setFixedSize(377, 235);
    const QCursor dropper = dropperCursor();
    const QPoint framePlace[] = {{8, 0}, {219, 0}};
    const QSize frameSize[] = {{209, 110}, {151, 162}};
    const QPoint viewPlace[] = {{9, 17}, {7, 15}};
    for (int i = 0; i < 2; ++i) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QString("Palette_Frame(%1)").arg(i));
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(QRect(framePlace[i], frameSize[i]));
        paintWidget(frame, Qt::white);
        auto *view = new PaletteView(m_palettes[i], frame,
                                     [this, i](QPoint p, Qt::MouseButtons b) { pickFromPalette(i, p, b); });
        view->setObjectName(QString("Col_Palette(%1)").arg(i));
        view->setToolTip("Click to pick from palette");
        view->move(viewPlace[i]);
        view->setCursor(dropper);
        m_paletteFrames[i] = frame;
        m_paletteViews[i] = view;
    }

    auto *frame2 = new QFrame(this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(8, 105, 209, 57);
    for (int c = 0; c < 3; ++c) {
        auto *label = new QLabel(kLetters[c], frame2);
        label->setObjectName(QString("Label1(%1)").arg(c));
        label->setGeometry(kLabelX[c], 17, 13, 17);

        auto *value = new QLineEdit("255", frame2);
        value->setObjectName(kValueNames[c]);
        value->setToolTip(kValueTips[c]);
        value->setMaxLength(3);
        value->setGeometry(kComponentX[c], 16, 27, 21);
        // The box is the filter's parent, so the filter is deleted with it.
        value->installEventFilter(new DigitsOnly(value));
        m_values[c] = value;

        auto *bar = new QScrollBar(Qt::Vertical, frame2);
        bar->setObjectName(kBarNames[c]);
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(5);
        // 0 at the bottom, 255 at the top; the up arrow adds.
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
        bar->setValue(255);
        bar->setGeometry(kBarX[c], 16, 17, 21);
        m_bars[c] = bar;

        auto *inColour = new QLabel(frame2);
        inColour->setObjectName(kInColourNames[c]);
        inColour->setToolTip(kInColourTips[c]);
        inColour->setGeometry(kComponentX[c], 38, 45, 10);
        m_inColour[c] = inColour;

        // Connected only after bar and box hold 255: the slots repaint m_sample, which is still
        // null here, so an earlier signal would reach a widget that does not exist yet.
        connect(bar, &QScrollBar::valueChanged, this, [this, c](int v) { barMoved(c, v); });
        connect(value, &QLineEdit::textChanged, this, [this, c] { valueChanged(c); });
    }

    m_selFrame = new QGroupBox("Selected Colour", this);
    m_selFrame->setObjectName("Sel_Col_Frame");
    m_selFrame->setGeometry(8, 164, 361, 33);
    auto *image1 = new QLabel(m_selFrame);
    image1->setObjectName("Image1");
    image1->setGeometry(32, 8, 24, 24);
    image1->setPixmap(dropper.pixmap().scaled(24, 24));
    m_sample = new QLabel(m_selFrame);
    m_sample->setObjectName("Show_Selected");
    m_sample->setToolTip("Sample Colour");
    m_sample->setGeometry(88, 9, 255, 21);
    m_simplify = new QPushButton("<", m_selFrame);
    m_simplify->setObjectName("Simplified_UI");
    m_simplify->setToolTip("Click to Simplify Interface");
    m_simplify->setGeometry(343, 8, 17, 23);
    connect(m_simplify, &QPushButton::clicked, this, &Colour_Picker::switchView);

    const auto button = [this](const char *name, const QString &caption, const QString &tip, int x) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setGeometry(x, 204, 67, 23);
        b->setAutoDefault(false);
        return b;
    };
    m_cancel = button("Cancel", "&Cancel", "Close", 157);
    m_apply = button("Apply", "&Apply", "Apply New Colour", 230);
    m_ok = button("OK", "&OK", "Close & Accept ", 303);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Apply and OK run the same steps. The boxes are written before accept, so a caller resumed by
    // the accepted result finds them filled.
    connect(m_apply, &QPushButton::clicked, this, [this] { handOver(); accept(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { handOver(); accept(); });

    m_tip = new QLabel("*Tip: Hold down" + QString(24, ' ') + "button on palettes...", this);
    m_tip->setObjectName("Tip");
    m_tip->setGeometry(5, 205, 121, 25);
    m_tip->setWordWrap(true);

    setTabOrder(m_cancel, m_apply);
    setTabOrder(m_apply, m_ok);
    setTabOrder(m_ok, m_values[0]);
    setTabOrder(m_values[0], m_values[1]);
    setTabOrder(m_values[1], m_values[2]);
    setTabOrder(m_values[2], m_simplify);
    paintComponentPictures();
}

const QImage &Colour_Picker::paletteImage(int index) const
{
    return m_palettes[qBound(0, index, 1)];
}

void Colour_Picker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window is spontaneous, and the show during a range warning comes with
    // m_changingTop raised. Without these tests either one would set the three components back to
    // 255.
    if (!event->spontaneous() && !m_changingTop)
        Activate();
}

void Colour_Picker::keyPressEvent(QKeyEvent *event)
{
    // No button answers Esc or Enter by itself; Enter presses the focused button.
    if (event->key() == Qt::Key_Escape)
        return;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()))
            focused->click();
        // Taken even when no button has the focus, so QDialog does not look for a default button
        // to press.
        return;
    }
    QDialog::keyPressEvent(event);
}

void Colour_Picker::Activate()
{
    Set_Dialog_On_Top(this);
    Selected_R = Selected_G = Selected_B = 255;
    paintComponentPictures();
    // With the focus here, Enter straight after opening closes the picker without writing the
    // caller's boxes.
    m_cancel->setFocus();
}

void Colour_Picker::Set_Dialog_On_Top(QWidget *window)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // Changing a window flag hides the window, so its visibility is read first and a visible
    // window is shown again; a hidden one stays hidden. For the picker itself that show leads back
    // into showEvent.
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown)
        window->show();
}

void Colour_Picker::Set_Dialog_Not_On_Top(QWidget *window)
{
    if (!window || !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (shown)
        window->show();
}

void Colour_Picker::paintComponentPictures()
{
    paintWidget(m_inColour[0], QColor(Selected_R, 0, 0));
    paintWidget(m_inColour[1], QColor(0, Selected_G, 0));
    paintWidget(m_inColour[2], QColor(0, 0, Selected_B));
}

void Colour_Picker::paintSample(quint32 colour)
{
    paintWidget(m_sample, vbColour(colour));
}

// Returns a reference, so callers assign through it. 0 is red, 1 green, and any other index blue.
quint8 &Colour_Picker::member(int component)
{
    return component == 0 ? Selected_R : component == 1 ? Selected_G : Selected_B;
}

// Selected_Col and the sample are derived from the three components, so a caller must set its
// component first.
void Colour_Picker::recompose()
{
    Selected_Col = composeColour(Selected_R, Selected_G, Selected_B);
    paintSample(Selected_Col);
}

// The value boxes are not set here: a bar that moves calls barMoved, which writes its box. During
// the loop Selected_Col can mix old and new components; the closing recompose settles it, also
// when no bar moved.
void Colour_Picker::Set_Picker_RGB(quint8 red, quint8 green, quint8 blue)
{
    const quint8 parts[] = {red, green, blue};
    for (int c = 0; c < 3; ++c) {
        member(c) = parts[c];
        m_bars[c]->setValue(parts[c]);
    }
    paintComponentPictures();
    recompose();
}

void Colour_Picker::Set_Picker_Colour(quint32 Set_Col)
{
    paintSample(Set_Col);
    Convert_To_RGB(Set_Col);
    // Convert_To_RGB moves bars and so may recompose Selected_Col on the way. This puts the given
    // value back whole, with any bits above 23 that splitColour leaves out.
    Selected_Col = Set_Col;
}

void Colour_Picker::Convert_To_RGB(quint32 Col_Val)
{
    const Rgb rgb = splitColour(Col_Val);
    const int parts[] = {rgb.red, rgb.green, rgb.blue};
    // All three members are set before a bar moves, since a bar's signal recomposes the colour at
    // once and would otherwise mix new parts with old.
    for (int c = 0; c < 3; ++c)
        member(c) = quint8(parts[c]);
    for (int c = 0; c < 3; ++c)
        m_bars[c]->setValue(parts[c]);
    paintComponentPictures();
    // A bar already at its value sends no signal, so the boxes are written here as well. A box
    // emptied while its bar stood at 0 gets its "0" back this way.
    for (int c = 0; c < 3; ++c)
        m_values[c]->setText(QString::number(parts[c]));
}

void Colour_Picker::pickFromPalette(int index, const QPoint &point, Qt::MouseButtons buttons)
{
    // The left button must be held alone; with another one down too, the pick is ignored.
    if (buttons != Qt::LeftButton)
        return;
    const std::optional<quint32> colour = pickFrom(m_palettes[index], point);
    if (!colour)
        return;
    paintSample(*colour);
    Convert_To_RGB(*colour);
    Selected_Col = *colour;
}

// Writing the box runs valueChanged inside this call. It reads the same number and sets the bar to
// the value it already has, so no further signal follows. The bar's range of 0 to 255 keeps the
// cast to quint8 exact.
void Colour_Picker::barMoved(int component, int value)
{
    member(component) = quint8(value);
    recompose();
    m_values[component]->setText(QString::number(value));
    paintComponentPictures();
}

void Colour_Picker::valueChanged(int component)
{
    QLineEdit *box = m_values[component];
    const ComponentEntry entry = readComponent(box->text());
    if (entry.outOfRange) {
        // Showing the window again for the changed hint is no new activation.
        m_changingTop = true;
        // The picker gives up its place on top so that it does not cover the warning, and takes it
        // back once the call returns.
        Set_Dialog_Not_On_Top(this);
        m_messages.show(this, MsgIcon::None, rangeWarningTitle(component), rangeWarningText(), MsgButtons::Ok);
        Set_Dialog_On_Top(this);
        m_changingTop = false;
        // "300" is cut to "30", and setText runs this method again; that inner call sets component
        // and bar to 30. Two characters read as 99 at most, so it cannot warn a second time.
        box->setText(entry.cutText);
        box->setCursorPosition(box->text().size());
        return;
    }
    member(component) = quint8(entry.component);
    if (entry.rewrite) {
        // The inner call for "0" sets the bar and recomposes, so nothing is left to do here.
        box->setText(*entry.rewrite);
        return;
    }
    // A bar that moves writes its box afresh: "007" becomes "7" and an emptied box "0". A bar
    // already at the value leaves the text as typed and does not run barMoved, so recompose is
    // called here too.
    m_bars[component]->setValue(entry.component);
    recompose();
}

void Colour_Picker::switchView()
{
    // The button's caption is the only record of the current view: "<" means full, ">" simple.
    const bool toSimple = m_simplify->text() == "<";
    if (!toSimple && m_simplify->text() != ">")
        return;
    // This palette's frame starts at x 219 and would be cut off at the simple width of 225.
    m_paletteFrames[1]->setVisible(!toSimple);
    setFixedWidth(toSimple ? 225 : 377);
    // The sample starts at 88, so its widths of 103 and 255 end it at 191 and 343, exactly where
    // the button is moved to.
    m_selFrame->resize(toSimple ? 210 : 361, m_selFrame->height());
    m_sample->resize(toSimple ? 103 : 255, m_sample->height());
    m_simplify->move(toSimple ? 191 : 343, m_simplify->y());
    m_tip->setVisible(!toSimple);
    // The first row is the full view, the second the simple one. At 67 wide, the last simple
    // button ends at 151 + 67 = 218, inside 225.
    const int xs[][3] = {{157, 230, 303}, {7, 79, 151}};
    QPushButton *buttons[] = {m_cancel, m_apply, m_ok};
    for (int i = 0; i < 3; ++i)
        buttons[i]->move(xs[toSimple ? 1 : 0][i], buttons[i]->y());
    m_simplify->setText(toSimple ? ">" : "<");
}

// The texts of the value boxes are handed over, not the Selected_ members. A caller code outside 1
// to 8 writes nothing, though the dialog still closes as accepted.
void Colour_Picker::handOver()
{
    const ColourTarget target = targetOf(ColourPicker_Caller);
    if (target == ColourTarget::None)
        return;
    const ColourBoxes &boxes = target == ColourTarget::Back ? m_back : m_fore;
    // QPointer turns null when its box is destroyed, so a box that has gone is passed over.
    if (boxes.red)
        boxes.red->setText(m_values[0]->text().trimmed());
    if (boxes.green)
        boxes.green->setText(m_values[1]->text().trimmed());
    if (boxes.blue)
        boxes.blue->setText(m_values[2]->text().trimmed());
}
