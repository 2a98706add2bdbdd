#pragma once
#include "app/app_context.h"
#include "quotation/lines/quotation_host.h"
#include <QDialog>
#include <QString>

class FormToolbar;
class QLabel;
class QPlainTextEdit;

// MODIFY NOTES: rewrites the quotation's own copy of one note of its itinerary
// (inclusions, exclusions or hotels to be used). The note code is the one the
// quotation form's button stands for.
class frm_BusinessLeads_ModNotes : public QDialog {
    Q_OBJECT
public:
    frm_BusinessLeads_ModNotes(AppContext &context, QuotationHost &host, const QString &noteCode,
                               QWidget *parent = nullptr);
    ~frm_BusinessLeads_ModNotes() override;

    void Show_Record();
    void Save_Record();

private:
    void buildFields();

    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_itnNo = nullptr;
    QLabel *m_quoteNo = nullptr;
    QLabel *m_noteType = nullptr;
    QPlainTextEdit *m_note = nullptr;
};
