#pragma once
#include <QDialog>
#include <QPointer>
#include <array>

class MessageService;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class PaletteView;

// Three colour boxes of a status form (red, green, blue).
struct ColourBoxes {
    QPointer<QLineEdit> red, green, blue;
};

// Chooses a colour from two palettes, spin bars or typed numbers, and writes the
// three components into the status form's boxes that the caller code names:
// odd codes the back colour boxes, even codes the text colour boxes. It knows
// nothing else of the status form.
class Colour_Picker : public QDialog {
    Q_OBJECT
public:
    Colour_Picker(MessageService &messages, int callerCode, const ColourBoxes &backBoxes,
                  const ColourBoxes &foreBoxes, QWidget *parent = nullptr);

    quint8 Selected_R = 255;
    quint8 Selected_G = 255;
    quint8 Selected_B = 255;
    quint32 Selected_Col = 0;

    int ColourPicker_Caller = 0;

    void Set_Picker_RGB(quint8 red, quint8 green, quint8 blue);
    void Set_Picker_Colour(quint32 Set_Col);
    void Convert_To_RGB(quint32 Col_Val);
    // Keeps the window above every other window, or gives that up.
    static void Set_Dialog_On_Top(QWidget *window);
    static void Set_Dialog_Not_On_Top(QWidget *window);

    // The palette pictures as painted, from which picks are read.
    const QImage &paletteImage(int index) const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void Activate();
    void paintComponentPictures();
    void paintSample(quint32 colour);
    void pickFromPalette(int index, const QPoint &point, Qt::MouseButtons buttons);
    void barMoved(int component, int value);
    void valueChanged(int component);
    quint8 &member(int component);
    void recompose();
    void switchView();
    void handOver();

    MessageService &m_messages;
    ColourBoxes m_back, m_fore;
    std::array<QImage, 2> m_palettes;
    std::array<QFrame *, 2> m_paletteFrames{};
    std::array<PaletteView *, 2> m_paletteViews{};
    std::array<QLineEdit *, 3> m_values{};
    std::array<QScrollBar *, 3> m_bars{};
    std::array<QLabel *, 3> m_inColour{};
    QGroupBox *m_selFrame = nullptr;
    QLabel *m_sample = nullptr;
    QPushButton *m_simplify = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_tip = nullptr;
    bool m_changingTop = false;
};
