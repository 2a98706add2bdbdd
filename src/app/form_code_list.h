#pragma once
#include "db/code_lists.h"
#include <QString>
#include <optional>

struct AppContext;
class QWidget;

// A code list (M_TBL_CODES) that a form sums its figures over, read when the
// form opens. An opening whose earlier read failed leaves it unread, and a
// read of it that fails is told: the form's next use of it reads it then.
class FormCodeList {
public:
    explicit FormCodeList(QString key) : m_key(std::move(key)) {}

    // Reads the list unless it is read, telling a failure. False when it is
    // not read: the action that asked goes no further.
    bool read(AppContext &context, QWidget *form);
    // Whether a read was tried, whatever it came to.
    bool tried() const { return m_codes.has_value(); }
    // The list as read; failed and empty while it is not read.
    const CodeList &codes() const;

private:
    QString m_key;
    std::optional<CodeList> m_codes;
};
