#pragma once
#include "app/app_context.h"
#include "postings/cancellations/document_cancel.h"
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The cancellation forms (frm_CNCL_ANCP02, _ANCP03, _FRDB01, _APCM01, _FRDM01,
// _BCAP01, _BDAP01, _FTCB01, _ANCP08, _ANDP08, _FAAN01), set up from their
// kind's traits: the document of a typed number is shown whatever its status
// and cancelled with a reason. The cancellation acts on the document shown,
// never on a number typed since; the forms that read again at the button show
// and confirm the document typed before they act on it.
class frm_CancelDocument : public QWidget {
    Q_OBJECT
public:
    frm_CancelDocument(AppContext &context, CancelKind kind, QWidget *parent = nullptr);

    void Load_Init();
    void Show_Record();
    void CNCL_Record();

private:
    using AddRow = std::function<void(const QString &, QWidget *)>;
    void buildFields();
    void buildListedFields(QWidget *frame, const AddRow &addRow);
    void buildOwnFields(QWidget *frame, const AddRow &addRow);
    ReadResult<CancelShown> readTypedNumber() const;  // not found for no number
    void showRead(const ReadResult<CancelShown> &read);
    bool documentShown() const;
    void showReason(const QString &stored);
    void showStatus(const QString &status);
    void show(const CancelShown &shown);

    AppContext &m_context;
    const CancelKind m_kind;
    const CancelTraits &m_traits;
    QLabel *m_docCode = nullptr, *m_docDate = nullptr, *m_partyName = nullptr, *m_partyCode = nullptr,
           *m_status = nullptr, *m_created = nullptr, *m_cancelled = nullptr;
    QList<QLabel *> m_fields;   // by the traits' fields; none for the reason box
    QList<QLabel *> m_besides;  // listed kinds: the value beside a field, if any
    QLineEdit *m_number = nullptr, *m_reason = nullptr;
    QPushButton *m_cancel = nullptr;
    std::optional<CancelShown> m_shown;  // the document the cancellation acts on
    bool m_reasonFromDocument = false;   // the reason box holds a stored reason
};
