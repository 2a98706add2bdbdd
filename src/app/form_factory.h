#pragma once
#include "app/app_context.h"
#include <QHash>
#include <QString>
#include <functional>

class QWidget;

// How the main window makes the form behind a menu entry. Forms opened modally
// are dialogs; forms opened alongside become child windows of the main window.
struct FormFactory {
    std::function<QWidget *(AppContext &context, QWidget *parent)> create;
    bool ownSize = false;  // alongside forms that keep their own size instead of opening maximised
};

// Keyed by the form's object name (frm_Party, frm_LstCBPT01, ...).
using FormTable = QHash<QString, FormFactory>;
