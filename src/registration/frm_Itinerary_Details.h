#pragma once
#include "app/app_context.h"
#include "registration/itinerary_day_fields.h"
#include "registration/itinerary_lines.h"
#include <QDialog>
#include <QPointer>
#include <optional>

class FormToolbar;
class QLabel;
class VbGrid;
class frm_Itinerary_Header;

// ADD ITINERARY DETAILS: adds, changes and deletes the day lines of the
// itinerary shown in the header form, and keeps the header form's day grid in
// step after every change.
class frm_Itinerary_Details : public QDialog {
    Q_OBJECT
public:
    frm_Itinerary_Details(AppContext &context, frm_Itinerary_Header *header, QWidget *parent = nullptr);
    ~frm_Itinerary_Details() override;

    void Load_Init();
    void Load_EmptyGrid1();
    void Load_Grid1();
    // Loads the line with serial number `slno` into the fields.
    void Show_Record(const QString &slno);
    void Save_Record();
    void Delete_Record();

private:
    void buildFields();
    void pickRow(int row);
    qint64 itineraryNumber() const;
    void reloadGrids();
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppContext &m_context;
    QPointer<frm_Itinerary_Header> m_header;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_code = nullptr;
    ItineraryDayFields m_fields;
    VbGrid *m_grid = nullptr;
    // The line the user chose from the grid: what a deletion acts on.
    std::optional<qint64> m_chosenSlno;
};
