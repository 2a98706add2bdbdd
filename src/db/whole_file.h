#pragma once

class QSaveFile;

// Puts a file written through QSaveFile in place only when every byte reached
// it. QSaveFile's own commit() renames the file even when the last of its
// buffered bytes could not be written (a full disk), leaving a file cut short
// and reporting success; here the buffer is written out first, and a file
// that failed is dropped, its error kept for errorString().
bool commitWhole(QSaveFile &file);
