#pragma once
#include "app/app_context.h"
#include "registration/address_book_find.h"
#include "registration/contact_masters.h"
#include <QObject>

class QComboBox;
class QLabel;
class QWidget;

// The business-type, country, state and place pickers of the address book
// forms. Choosing a country reloads its states, choosing a state its places.
//
// - Entry: the lists hold names with the codes they stand for; each choice's
//   code is kept and shown in the label beside its picker (" 0" for none).
// - Search: names; "%" heads the type list (when there are types), the
//   countries, states and places are chosen by name.
// - List (also the bulk e-mail): names; "%" heads all four lists and stands
//   for every value.
enum class PickerFlavour { Entry, Search, List };

struct ContactPickerBoxes {
    QComboBox *type = nullptr;
    QComboBox *country = nullptr;
    QComboBox *state = nullptr;
    QComboBox *place = nullptr;
    // Entry flavour only: the code labels beside the pickers.
    QLabel *typeCode = nullptr;
    QLabel *countryCode = nullptr;
    QLabel *stateCode = nullptr;
    QLabel *placeCode = nullptr;
};

class ContactPickers : public QObject {
    Q_OBJECT
public:
    // The pickers belong to `form`, which shows any failed read.
    ContactPickers(AppContext &context, PickerFlavour flavour, const ContactPickerBoxes &boxes, QWidget *form);

    // A pick-only list, as every picker is.
    static QComboBox *makePicker(QWidget *parent, const QString &objectName);

    // Fill a list and choose its first entry ("%" where it heads the list),
    // which carries the choice down to the lists below. False when the list
    // could not be read (the failure is shown).
    bool Load_BusinessType();
    bool Load_Country();
    void Load_State();
    void Load_Place();

    // Entry flavour: the code of each choice, 0 when nothing is chosen (an
    // empty master included).
    qint64 typeCode() const { return m_typeCode; }
    qint64 countryCode() const { return m_countryCode; }
    qint64 stateCode() const { return m_stateCode; }
    qint64 placeCode() const { return m_placeCode; }
    // Entry flavour: chooses a stored entry's codes, parent before child. A
    // type or country added since the lists were filled is read in first.
    // False when one of them is not in its master any more.
    bool chooseCodes(qint64 type, qint64 country, qint64 state, qint64 place);

    // Filter flavours: the four picker texts.
    PickerFilter filter() const;

private:
    enum class Level { Type, Country, State, Place };

    void connectPicks();
    void loadStatesByCode();
    void loadPlacesByCode();
    void loadStatesByName();
    void loadPlacesByName();
    void picked(Level level);
    void choose(Level level, int index);
    bool chooseCode(Level level, qint64 code);
    void showCode(Level level);
    void fillCodes(QComboBox *list, const NamedCodes &entries);
    void fillNames(QComboBox *list, const QStringList &names, bool headedByAll);
    void showFailure(const QString &error);
    void clearEntryLevel(Level level);
    QLabel *codeLabelOf(Level level) const;
    QComboBox *list(Level level) const;
    bool entry() const { return m_flavour == PickerFlavour::Entry; }

    AppContext &m_context;
    PickerFlavour m_flavour;
    ContactPickerBoxes m_boxes;
    QWidget *m_form;
    qint64 m_typeCode = 0, m_countryCode = 0, m_stateCode = 0, m_placeCode = 0;
};
