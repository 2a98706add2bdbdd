#pragma once
#include "app/app_context.h"
#include "postings/bulk/bulk_setup.h"
#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class VbGrid;

// The search of stored bulk postings (frm_Search_FTCR01, frm_Search_FRDB01):
// rows of one status and a date range, for every party or one; a pick hands
// the row's number to the bulk posting form, which shows the batch.
class frm_Search_BulkPosting : public QDialog {
    Q_OBJECT
public:
    using PickHandler = std::function<void(qint64 number)>;
    frm_Search_BulkPosting(AppContext &context, const BulkSetup &setup, QWidget *parent, PickHandler onPick);

    void Load_Status();
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_PartyName();

private:
    void buildControls();
    void pick(int row);

    AppContext &m_context;
    const BulkSetup &m_setup;
    PickHandler m_onPick;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QComboBox *m_status = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_byParty = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QLabel *m_partyName = nullptr;
    VbGrid *m_grid = nullptr;
};
