#pragma once
#include "postings/misc_advice/sws_form.h"

// MODIFY SINGLE WINDOWS SERVIER: calls a stored service up by the number of
// its ANDP08 half and rewrites both halves in place. Only the pair that was
// called up is written, and only while the number box still names it; a
// cancelled service is shown locked.
class frm_SWS_ANCPANDP08_Mod : public SwsForm {
    Q_OBJECT
public:
    explicit frm_SWS_ANCPANDP08_Mod(AppContext &context, QWidget *parent = nullptr);

    void Load_Init(bool newRecord);
    void Show_Record();
    void Save_Record();

protected:
    void newRecord() override { Load_Init(true); }
    void saveRecord() override { Save_Record(); }

private:
    struct ShownPair {
        qint64 customerNo = 0;
        qint64 vendorNo = 0;
    };
    bool stillShown();

    std::optional<ShownPair> m_shown;  // the pair the last call-up found
};
