#pragma once

// The widget classes that form headers name only by pointer, declared once
// here rather than listed again in every form's header.
class FormToolbar;
class MaskedDateBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class VbGrid;
