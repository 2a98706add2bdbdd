#pragma once

class QPlainTextEdit;

// A multi-line box has no maximum length of its own: what is typed or pasted
// past `maxLength` characters is cut off, as a QLineEdit stops at its
// maxLength. The record's check still refuses what the column cannot hold
// (db/field_limits.h), for every path that writes it.
void limitPlainText(QPlainTextEdit *box, int maxLength);
