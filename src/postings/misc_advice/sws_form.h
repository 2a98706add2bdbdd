#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "postings/misc_advice/sws_reads.h"
#include "postings/misc_advice/sws_record.h"
#include <QDialog>
#include <optional>

// What the single window service's entry form and modification form share:
// the same fields, look-ups, checks and question. The entry form shows the
// ANDP08 number in a label; the modification form takes it in a box.
class SwsForm : public QDialog {
    Q_OBJECT
public:
    ~SwsForm() override;

    void Load_ANDP_Services();
    void Show_ServCode();
    void Show_PartyName();
    void Show_VendorName();
    void Chk_DocStatus();

protected:
    enum class Mode { Entry, Modification };
    SwsForm(AppContext &context, Mode mode, QWidget *parent);

    // Load_Init's common part: every field but the numbers, the two codes and
    // the service, then the status check.
    void clearFields();
    // The service as the fields hold it; the numbers are the caller's.
    SwsEntry gatherEntry() const;
    // Checks (the names looked up again and shown), then asks; nothing when
    // the save stops here.
    std::optional<SwsCheck> checkAndConfirm(const SwsEntry &entry, SwsStep step);
    // Fills the fields from a stored service; `chooseService` also sets the
    // service box to the stored head.
    void showStored(const StoredSws &stored, bool chooseService);
    bool saveEnabled() const;
    virtual void newRecord() = 0;
    virtual void saveRecord() = 0;

    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_docCode = nullptr;
    QLabel *m_inDocCode = nullptr;
    QLabel *m_docNoLabel = nullptr;   // entry form: lbl_DocNO
    QLineEdit *m_docNoBox = nullptr;  // modification form: txt_DocNO
    QLabel *m_inDocNo = nullptr;
    QDateEdit *m_docDate = nullptr;
    QDateEdit *m_tourDate = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QLabel *m_partyName = nullptr;
    QComboBox *m_servType = nullptr;
    QLabel *m_servCode = nullptr;
    QLineEdit *m_servName = nullptr;
    QLineEdit *m_customerAmount = nullptr;
    QLabel *m_customerWords = nullptr;
    QLineEdit *m_venCode = nullptr;
    QLabel *m_venName = nullptr;
    QLineEdit *m_vendorAmount = nullptr;
    QLabel *m_vendorWords = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_createdByOn = nullptr;

private:
    void buildControls();
    void search(int caller, QLineEdit *code, void (SwsForm::*lookup)());

    Mode m_mode;
    QString m_serviceCode;  // the head's code found for the service box's text
    QPushButton *m_srcParty = nullptr;
    QPushButton *m_srcVendor = nullptr;
};
