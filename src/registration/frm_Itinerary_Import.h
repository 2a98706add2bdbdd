#pragma once
#include "app/app_context.h"
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class frm_Itinerary_Header;

// IMPORT ITINERARY: replaces the day lines, the notes or both of the itinerary
// shown in the header form (the target) by copies of another's (the source).
class frm_Itinerary_Import : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSearchCaller = 3;

    frm_Itinerary_Import(AppContext &context, frm_Itinerary_Header *header, QWidget *parent = nullptr);

    void Load_Init();
    // False when the source itinerary could not be read (the error is shown).
    bool Show_ItnDetails();
    void Import_Details();
    // The itinerary search's hand-back: shows the chosen source.
    void receiveItineraryCode(const QString &code);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openSearch();
    void showProgress(const QString &text, int turns);
    void endProgress();

    AppContext &m_context;
    QPointer<frm_Itinerary_Header> m_header;
    QStackedLayout *m_pages = nullptr;
    QFrame *m_entry = nullptr;
    QFrame *m_progress = nullptr;
    QLabel *m_targetCode = nullptr;
    QLabel *m_targetName = nullptr;
    QLabel *m_targetDuration = nullptr;
    QLineEdit *m_sourceCode = nullptr;
    QLabel *m_sourceName = nullptr;
    QLabel *m_sourceDuration = nullptr;
    QCheckBox *m_lines = nullptr;
    QCheckBox *m_notes = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_import = nullptr;
    QLabel *m_message = nullptr;
    bool m_running = false;
};
