#pragma once
#include "app/app_context.h"
#include "registration/consultant_register.h"
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class VbGrid;

// The consultant search that both twins use: a name pattern, the list, and a pick
// handed back to the form that opened it.
//
// The opener passes its caller number and what a pick does with the chosen code
// (`onPick`: write the code into its own box and run its own look-up), so the
// search never reaches into another form:
// - caller 0: a pick does nothing and the search stays open;
// - callers 1 to the twin's last number: `onPick` receives the code, then the search closes;
// - any other number: a pick closes the search and hands nothing back.
struct ConsultantSearchText {
    QString objectName;
    QString caption;
    QString nameCaption;
    int lastCaller = 0;
};

class ConsultantSearchForm : public QDialog {
    Q_OBJECT
public:
    using PickHandler = std::function<void(const QString &consultantCode)>;

    void Load_EmptyGrid1();
    void Load_Grid1();

protected:
    ConsultantSearchForm(AppContext &context, const ConsultantKind &kind, const ConsultantSearchText &text,
                         int caller, PickHandler onPick, QWidget *parent);
    // Shows `search` application-modal and returns at once; the hand-back runs
    // on the pick, before the search closes.
    static void showModal(ConsultantSearchForm *search);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickRow(int row);

    AppContext &m_context;
    const ConsultantKind &m_kind;
    int m_caller;
    int m_lastCaller;
    PickHandler m_onPick;
    QLineEdit *m_name = nullptr;
    QPushButton *m_show = nullptr;
    VbGrid *m_grid = nullptr;
};
