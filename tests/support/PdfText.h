#pragma once

#include <QString>
#include <QStringList>

// Reads a PDF file back with poppler's command-line tools. A missing tool is an error
// that the test must report, never a reason to skip.
struct PdfText {
    // One entry per page, as `pdftotext -layout` lays the text out.
    static PdfText read(const QString& path);
    // Number of pictures in the file (`pdfimages -list`); -1 when the tool failed.
    static int imageCount(const QString& path);

    bool ok = false;
    QString error;
    QStringList pages;
};

// The pages of a PDF file; a missing or failing tool throws, so the test fails.
QStringList pdfPages(const QString& path);
