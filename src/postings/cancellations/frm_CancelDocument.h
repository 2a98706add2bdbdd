#pragma once
#include "app/app_context.h"
#include "postings/cancellations/document_cancel.h"
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// frm_CNCL_ANCP02, frm_CNCL_ANCP03 and frm_CNCL_FRDB01: the document of a
// typed number is shown whatever its status and cancelled with a reason. The
// cancellation acts on the document shown, never on a number typed since.
class frm_CancelDocument : public QWidget {
    Q_OBJECT
public:
    frm_CancelDocument(AppContext &context, CancelKind kind, QWidget *parent = nullptr);

    void Load_Init();
    void Show_Record();
    void CNCL_Record();

private:
    void buildFields();
    void showStatus(const QString &status);
    void show(const CancelShown &shown);

    AppContext &m_context;
    const CancelKind m_kind;
    const CancelTraits &m_traits;
    QLabel *m_docCode = nullptr, *m_docDate = nullptr, *m_partyName = nullptr, *m_partyCode = nullptr,
           *m_status = nullptr, *m_created = nullptr, *m_cancelled = nullptr;
    QList<QLabel *> m_fields;
    QLineEdit *m_number = nullptr, *m_reason = nullptr;
    QPushButton *m_cancel = nullptr;
    std::optional<CancelShown> m_shown;  // the document the cancellation acts on
};
