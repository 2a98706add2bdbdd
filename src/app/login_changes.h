#pragma once
#include <QObject>

// Tells the open forms that what the logged-in user acts as changed while the
// program runs: the consultant register linked his login to a consultant, or
// took the link away (the forms that decide by his consultant decide again);
// or the company profile corrected the company's name, which the main
// window's caption shows.
class LoginChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void consultantChanged();
    void companyRenamed();
};
