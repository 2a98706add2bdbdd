#pragma once
#include "app/form_widgets_fwd.h"
#include "postings/hotel_advice/hotel_note_record.h"
#include "postings/hotel_advice/quotation_hotel_lines.h"
#include <QObject>
#include <array>

struct AppContext;

// The fields that the entry and the modification form of the hotel advice
// note share: party, bill number, stay dates, hotel, room type, meal plan,
// the five priced parts, total and remarks, with their look-ups and the stay
// pricing. What a look-up or the pricing found is kept in typed members; the
// labels only show it.
//
// A user's edit runs the pricing or a look-up through the user-only signals;
// values the program sets (defaults, a stored note, a quotation line) run
// the same steps through explicit calls, in the order they are written.
class HotelNoteFields : public QObject {
    Q_OBJECT
public:
    HotelNoteFields(AppContext &context, QWidget *form, int partyCaller, int hotelCaller);

    // Adds the rows of the note, from the party to the created stamp, to `grid`
    // from `row` on (captions and fields in columns 0 and 1, the right side in
    // 2 and 3); answers the next free row.
    int layOut(QGridLayout *grid, int row, const QString &partyTypeCaption, const QString &nightsCaption);

    // The defaults of a new note (the form's own fields aside); false when
    // the look-up of a default code failed (and was told).
    bool clear();
    // False when the read failed (and was told).
    bool Load_RoomType();
    bool Load_MealType();
    bool Show_RoomTypeCode();  // false when the read failed (and was told)
    void Show_MealTypeCode();
    void Show_PartyName();
    // Answers whether the hotel was found.
    bool Show_HotelName();
    void Calc_GrandTotal();

    // The note as the form holds it, for the checks and the save.
    HotelNoteEntry entry() const;
    // Shows the names the save's checks just read.
    void showChecked(const HotelNoteCheck &check);
    // The checks and the question before a save of either form: runs the
    // checks into `check`, shows the names they read, tells a refusal (the
    // focus on its field) and asks to confirm. Answers whether to save.
    bool checkAndConfirm(HotelNoteSave save, const HotelNoteEntry &entry, HotelNoteCheck &check);
    // Shows a stored note; its stored figures stand at the end.
    void showStored(const StoredHotelNote &note);
    // Fills the stay from a quotation line (the check-in, party and bill stay).
    void fillFrom(const QuotationHotelLine &line);
    // Sets both dates as a user's change of the check-in would, then the check-out.
    void setStayDates(const QDate &checkIn, const QDate &checkOut);
    // The form's document date box, locked: it shows the check-in date, under
    // which the note is saved, and follows it from here on.
    void showNoteDateIn(QDateEdit *docDate);
    // Locks the entry fields on the approved colour, or opens them.
    void lock(bool locked);
    // The fields in their tab order, from the party code.
    QList<QWidget *> tabOrder() const;

    QLineEdit *partyCode = nullptr;
    QPushButton *srcParty = nullptr;
    QLabel *partyName = nullptr;
    QLabel *partyType = nullptr;
    QLineEdit *billNo = nullptr;
    QDateEdit *checkIn = nullptr;
    QDateEdit *checkOut = nullptr;
    QLabel *days = nullptr;
    QLineEdit *hotelCode = nullptr;
    QPushButton *srcHotel = nullptr;
    QLabel *hotelName = nullptr;
    QLabel *destination = nullptr;
    QComboBox *roomType = nullptr;
    QLabel *roomTypeCode = nullptr;
    QLineEdit *roomType2 = nullptr;
    QComboBox *mealType = nullptr;
    QLabel *mealTypeCode = nullptr;
    std::array<QLineEdit *, kStayParts> counts{};
    std::array<QLineEdit *, kStayParts> rates{};
    std::array<QLabel *, kStayParts> nightLabels{};
    std::array<QLabel *, kStayParts> totalLabels{};
    QLabel *totalAmt = nullptr;
    QLineEdit *remarks = nullptr;
    QLabel *status = nullptr;
    QLabel *createdByOn = nullptr;

signals:
    // A user's new check-in date (after the pricing ran), and a hotel found by its look-up.
    void checkInChanged();
    void hotelFound();
    void hotelEntered();

private:
    // A read that failed is told with the database's text, never taken for "not found".
    template <typename T>
    void reportFailure(const ReadResult<T> &read) const
    {
        if (read.isFailed())
            showFailure(read.error());
    }
    void showFailure(const QString &error) const;
    void buildControls();
    void wireEvents();
    void showFigures();
    void setCount(int part, const QString &text);
    void setRate(int part, const QString &text);
    void searchParty(int caller, bool hotel);
    void showNoteDate();

    AppContext &m_context;
    QWidget *m_form;
    int m_partyCaller;
    int m_hotelCaller;
    StayFigures m_figures;
    QString m_hotelShownFor;   // the hotel code whose name and place are shown
    qint64 m_roomTypeCode = 0; // of the name shown; 0 when none
    qint64 m_mealPlanCode = 0;
    QDateEdit *m_noteDate = nullptr;
};
