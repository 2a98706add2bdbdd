#pragma once
#include "postings/misc_advice/sws_form.h"

// SINGLE WINDOW SERVICE: enters new services. Each successful save writes a
// new pair and shows it locked; New starts the next one, keeping the two
// codes and the service.
class frm_SWS_ANCPANDP08 : public SwsForm {
    Q_OBJECT
public:
    explicit frm_SWS_ANCPANDP08(AppContext &context, QWidget *parent = nullptr);

    void Load_Init(bool newRecord);
    void Save_Record();
    // Shows the service just saved; false when it cannot be read back.
    bool Show_Record();

protected:
    void newRecord() override { Load_Init(true); }
    void saveRecord() override { Save_Record(); }

private:
    // The numbers drawn for this service; kept after a failed save, so that
    // saving again completes the same pair, until New.
    qint64 m_customerNo = 0;
    qint64 m_vendorNo = 0;
};
