#pragma once
#include "app/app_context.h"
#include "quotation/lines/hotel_line_pricing.h"
#include "quotation/lines/line_dialog_flow.h"
#include "quotation/lines/quotation_host.h"
#include "quotation/lines/quotation_line_rows.h"
#include <QDialog>

class QComboBox;
struct WhereFilled;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class FormToolbar;
class VbGrid;

// ADD HOTELS DETAILS: enters, prices, saves and deletes one hotel stay of the
// open quotation, with its per-night rows, and lists the quotation's stays.
class frm_BQ_AddHotel : public QDialog {
    Q_OBJECT
public:
    frm_BQ_AddHotel(AppContext &context, QuotationHost &host, QWidget *parent = nullptr);

    void Load_Init(bool newLine);
    void Load_RoomType();
    void Load_MealPlan();
    void Show_RoomTypeCode();
    void Load_MealPlanCode();
    // False when the hotel could not be read (the error is shown).
    bool Show_HotelName();
    void Calc_Total();
    void Save_Record();
    void Delete_Record();
    void Load_HotelGrid();
    void LoadEmptyGridHotel();
    void Show_Record();
    void Load_GridHotelItn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillMasterList(QComboBox *list, const ReadResult<QStringList> &names, const WhereFilled &where);
    void showCode(QLabel *label, const QString &name, ReadResult<qint64> (*codeOf)(const QSqlDatabase &, const QString &));
    struct Group {
        QLineEdit *count;
        QLineEdit *rate;
        QLabel *nights;
        QLabel *total;
        QString name;  // names its figures in a refusal
    };

    void buildForm();
    QLabel *valueLabel(const QString &name);
    void addGroupRow(class QGridLayout *grid, int row, const QString &name, const QString &caption,
                     const QString &countName, const QString &rateName, const QString &nightsName,
                     const QString &totalName);
    void wireFields();
    void runToolButton(int number);
    void pickHotel();
    void pickRow(int row);
    bool checkBeforeSave();
    bool readFigures(quotation_lines::HotelFigures *figures);
    quotation_lines::QuotationLine lineFromFields(const quotation_lines::HotelFigures &figures) const;
    quotation_lines::QuotationLabels quotationLabels() const;
    void refreshAfterChange();

    AppContext &m_context;
    QuotationHost &m_host;
    QuotationIdentity m_identity;
    FormToolbar *m_toolbar = nullptr;

    QLabel *lbl_DocCode = nullptr;
    QLabel *lbl_DocDate = nullptr;
    QLabel *lbl_DocNO = nullptr;
    QLabel *lbl_LeadNO = nullptr;
    QLabel *lbl_ItineraryNO = nullptr;
    QLabel *lbl_QOH = nullptr;
    QDateEdit *txt_TourDt = nullptr;
    QDateEdit *txt_ChkOtDt = nullptr;
    QLabel *lbl_Days = nullptr;
    QLineEdit *txt_HotelCode = nullptr;
    QPushButton *Cmd_SrcHotel = nullptr;
    QLabel *lbl_HotelName = nullptr;
    QLabel *lbl_Destination = nullptr;
    QComboBox *Cmb_RoomType = nullptr;
    QLabel *lbl_RoomTypeCode = nullptr;
    QLineEdit *txt_RoomType2 = nullptr;
    QComboBox *Cmb_MealType = nullptr;
    QLabel *lbl_MealTypeCode = nullptr;
    QList<Group> m_groups;  // rooms, single rooms, extra beds, CWB, CNB
    QLabel *lbl_TotalAmt = nullptr;
    QPlainTextEdit *txt_Remarks = nullptr;
    VbGrid *GridHotelItn = nullptr;
    VbGrid *GridHotel = nullptr;

    // The hotel code whose name and place the two labels show; a different
    // code in the box is looked up again before a save.
    QString m_hotelShownFor;
};
