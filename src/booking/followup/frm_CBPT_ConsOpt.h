#pragma once
#include "app/app_context.h"
#include "booking/followup/ops_assignment.h"
#include <QDialog>
#include <QMap>
#include <optional>

class QLabel;
class QLineEdit;

// ASSIGN CBPT TO OPERATIONS: hands the booking shown to an operations consultant.
//
// The assignment acts on the booking that was loaded and on the consultant
// whose name was looked up, each kept in a typed member.
class frm_CBPT_ConsOpt : public QDialog {
    Q_OBJECT
public:
    explicit frm_CBPT_ConsOpt(AppContext &context, QWidget *parent = nullptr);

    void Load_Init();
    void Show_CBPTDetails();
    void Show_ConsultantOPs();
    void Save_CBPTConsOp();

private:
    void buildControls();
    void showConsultant(qint64 code, const QString &name);
    QLabel *value(const QString &name) const { return m_values.value(name); }

    AppContext &m_context;
    std::optional<BookingForAssignment> m_shown;
    std::optional<qint64> m_consultant;  // the code whose name lbl_ConsName shows

    QLineEdit *m_number = nullptr;
    QLineEdit *m_consCode = nullptr;
    QLabel *m_consName = nullptr;
    QMap<QString, QLabel *> m_values;
};
