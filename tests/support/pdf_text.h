#pragma once
#include <QString>
#include <QStringList>

// The text of each page of a PDF file, read back with poppler's pdftotext
// (one string per page, in page order). Empty when the tool fails.
QStringList pdfPages(const QString &path);

// How many pictures each page of the PDF shows (poppler's pdfimages).
QList<int> pdfPicturesPerPage(const QString &path);
