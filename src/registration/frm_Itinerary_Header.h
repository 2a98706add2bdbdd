#pragma once
#include "app/app_context.h"
#include "db/read_result.h"
#include <QList>
#include <QWidget>

class FormToolbar;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class VbGrid;
struct ItineraryLineRow;

// ITINERARY HEADER: an itinerary's header, its eleven notes and, on the first
// tab, its day grid. The hub of the itinerary forms: the day-line form and the
// import read the itinerary on screen from it and call back into it.
class frm_Itinerary_Header : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSearchCaller = 1;

    explicit frm_Itinerary_Header(AppContext &context, QWidget *parent = nullptr);
    ~frm_Itinerary_Header() override;

    void Load_Init(bool newRecord);
    void Show_Duration();
    void Save_Record();
    // False when the user cancelled the read: the form shows what it showed.
    bool Show_Record();
    void Load_Grid1();
    void Load_EmptyGrid1();
    void Load_Active();
    // The itinerary search's hand-back: shows the chosen itinerary.
    void receiveItineraryCode(const QString &code);

    // What the day-line and import forms read of the itinerary on screen.
    QString itineraryCodeCaption() const;
    QString itineraryName() const;
    QString durationCaption() const;

private:
    void buildHeader(QWidget *frame);
    void buildTabs();
    void openSearch();
    void openDetails();
    void openImport();
    void focusField(const QString &objectName);
    void showLines(const ReadResult<QList<ItineraryLineRow>> &lines);
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_code = nullptr;
    qint64 m_unstoredNo = 0;  // drawn by a save that then failed: shown only once stored
    QLineEdit *m_name = nullptr;
    QLineEdit *m_states = nullptr;
    QLineEdit *m_desc = nullptr;
    QLineEdit *m_places = nullptr;
    QLineEdit *m_nights = nullptr;
    QLabel *m_days = nullptr;
    QLabel *m_duration = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_updateByOn = nullptr;
    QComboBox *m_active = nullptr;
    QTabWidget *m_tabs = nullptr;
    VbGrid *m_grid = nullptr;
    QList<QPlainTextEdit *> m_notes;  // in the order of itineraryNotes()
};
