/*
 * Gives a line edit a style of its own that answers the password character hint with the chosen
 * mask and passes other hints on.
 */
#include "app/password_box.h"
#include <QLineEdit>
#include <QProxyStyle>

namespace {

class MaskStyle : public QProxyStyle {
public:
    explicit MaskStyle(char mask) : m_mask(mask) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return m_mask;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    char m_mask;
};

} // namespace

void makePasswordBox(QLineEdit *box, char mask)
{
    auto *style = new MaskStyle(mask);
    // setStyle does not take ownership, so the box is made the parent and deletes the style.
    style->setParent(box);
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
}
