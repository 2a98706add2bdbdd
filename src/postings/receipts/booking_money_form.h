#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "postings/booking_documents/master_lists.h"
#include "postings/receipts/booking_money.h"
#include <QPointer>
#include <QWidget>
#include <optional>

class BookingHost;

// The money receipt frm_CBPT01_FRDB (from the booking's bill-to party, opened
// alongside the booking form) and the payment to a party frm_CBPT01_FTCR
// (opened modally): one form, the document telling them apart. A document is
// entered for the booking the form last read, saved as its pair, shown again
// locked, and the booking form whose booking it belongs to reloads its grid.
class frm_BookingMoney : public QWidget {
    Q_OBJECT
public:
    frm_BookingMoney(AppContext &context, MoneyDocument document, BookingHost &host, QWidget *parent = nullptr);
    ~frm_BookingMoney() override;

    // The booking form that New Record reads from now on (the receipt opened
    // again from another booking form); what is on display stays.
    void nameHost(BookingHost &host);

    void Load_Init(bool newDocument);
    // False when the party could not be read (the failure is told).
    bool Show_PartyName();
    void Save_Record();
    // Shows the stored document of the form's number; false when it is not found.
    bool Show_Record();
    void Chk_DocStatus();

    MoneyDocument document() const { return m_document; }
    qint64 documentNumber() const { return m_number; }
    qint64 bookingNumber() const { return m_bookingNo; }

private:
    struct HostRef {
        QPointer<QWidget> widget;  // gone once the booking form is closed
        BookingHost *host = nullptr;
        BookingHost *alive() const { return widget ? host : nullptr; }
    };

    bool isReceipt() const { return m_document == MoneyDocument::Receipt; }
    void buildFields();
    void wireEvents();
    void loadLists();
    // Shows the code of the name chosen in `list`, looked up unless `lookUp`
    // is false (then none); false when the look-up failed (and was told).
    bool refreshCode(QComboBox *list, bool lookUp = true);
    void showFirstEntries();
    bool showCode(QComboBox *list, QLabel *label, std::optional<qint64> &code, MasterList master, bool lookUp);
    void setCode(QLabel *label, std::optional<qint64> &code, const QString &value);
    MoneyEntry gather() const;
    void reloadBooking();

    AppContext &m_context;
    const MoneyDocument m_document;
    HostRef m_namedHost;  // the booking form that New Record reads
    HostRef m_shownHost;  // the booking form whose booking is on display

    FormToolbar *m_toolbar = nullptr;
    QLabel *m_docCode = nullptr, *m_inDocCode = nullptr, *m_docNo = nullptr, *m_inDocNo = nullptr;
    QDateEdit *m_docDate = nullptr;
    QLabel *m_partyCodeLabel = nullptr;     // receipt: the bill-to party
    QLineEdit *m_partyCodeBox = nullptr;    // payment: the party typed or picked
    QPushButton *m_srcParty = nullptr;
    QLabel *m_partyName = nullptr;
    QComboBox *m_bank = nullptr, *m_mode = nullptr, *m_instrBank = nullptr;
    QLabel *m_bankId = nullptr, *m_modeId = nullptr, *m_instrBankId = nullptr;
    QLineEdit *m_instrNo = nullptr;
    MaskedDateBox *m_instrDate = nullptr;
    QLineEdit *m_amount = nullptr;
    QLabel *m_words = nullptr;
    QLineEdit *m_remarks = nullptr;
    QLabel *m_status = nullptr, *m_created = nullptr;

    // The record on the form, as its look-ups found it.
    qint64 m_number = 0;
    QString m_bookingCode;
    qint64 m_bookingNo = 0;
    qint64 m_partyCode = 0;
    QString m_partyNameFound;
    std::optional<qint64> m_bankCode, m_modeCode, m_instrBankCode;
    bool m_saving = false;
};
