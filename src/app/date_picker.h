#pragma once
#include <QString>

class QDateEdit;
class QWidget;

// A date box as the forms show one: today's date, a calendar to pick from,
// and the day first ("dd/MM/yyyy").
QDateEdit *makeDatePicker(QWidget *parent, const QString &name);
