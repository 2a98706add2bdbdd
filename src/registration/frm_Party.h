#pragma once
#include "app/app_context.h"
#include "masters/master_common.h"
#include "registration/party_master.h"
#include <QDialog>
#include <QPointer>

class FormToolbar;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// PARTY MAINTENANCE: customers, agents, hotels, vendors and every other party,
// with their type, contacts, tax numbers, country, state and place. Stored
// parties are brought up through the party search (caller 1).
class frm_Party : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSearchCaller = 1;

    explicit frm_Party(AppContext &context, QWidget *parent = nullptr);
    ~frm_Party() override;

    // False when the read failed (and was told).
    bool Load_PartyType();
    bool Load_Country();
    bool Load_State();
    void Load_Place();
    void Load_RelType();
    void Load_CFA();
    void Load_WebAccess();
    void Load_WebModule();
    void Show_PartyTypeCode();
    void Show_CountryCode();
    void Show_StateCode();
    void Show_PlaceCode();
    void Load_Init(bool newParty);
    void Save_Record();
    // Shows the stored party whose code stands in lbl_PartyCode.
    void Show_Record();
    // The party search's hand-back: shows the chosen party.
    void receivePartyCode(const QString &partyCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFields();
    void openSearch();
    void openWebPassword();
    void fillList(QComboBox *list, const QList<NamedCode> &entries);
    // Fills the list from a read; a failed read leaves it empty, is shown,
    // and gives false.
    bool fillList(QComboBox *list, const ReadResult<QList<NamedCode>> &read);
    void chooseEntry(QComboBox *list, int index);
    void chooseFirst(QComboBox *list);
    bool chooseCode(QComboBox *list, QLineEdit *codeBox, qint64 code);
    void chooseText(QComboBox *list, const QString &text);
    void runLookup(QComboBox *list);
    void showCodeOf(QComboBox *list, QLineEdit *codeBox);
    void fillAliasFromName();

    AppContext &m_context;
    MasterKey m_key;
    FormToolbar *m_toolbar = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_alias = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_typeCode = nullptr;
    QComboBox *m_relType = nullptr;
    QLineEdit *m_contact = nullptr;
    QLineEdit *m_mobile = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_gstin = nullptr;
    QLineEdit *m_pan = nullptr;
    QLineEdit *m_aadhaar = nullptr;
    QLineEdit *m_passport = nullptr;
    QComboBox *m_country = nullptr;
    QLineEdit *m_countryCode = nullptr;
    QComboBox *m_state = nullptr;
    QLineEdit *m_stateCode = nullptr;
    QComboBox *m_place = nullptr;
    QLineEdit *m_placeCode = nullptr;
    QPlainTextEdit *m_address = nullptr;
    QComboBox *m_cfa = nullptr;
    QComboBox *m_webAccess = nullptr;
    QComboBox *m_webModule = nullptr;
    QLineEdit *m_createdByOn = nullptr;
    QLineEdit *m_updateByOn = nullptr;
    QMetaObject::Connection m_focusWatch;
    QPointer<QWidget> m_lastField;  // the field of this form that last held the focus
};
