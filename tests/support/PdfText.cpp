/*
 * Reads PDF files back through poppler's command-line tools, which run calls as child processes.
 * run turns a start failure, a crash or a non-zero exit into error text. read splits the text
 * output into pages, imageCount counts the listed pictures, and pdfPages throws on any failure.
 */
#include "PdfText.h"

#include <stdexcept>

#include <QProcess>

namespace {

// Output is filled only on success, and error is set only on failure.
bool run(const QString& program, const QStringList& arguments, QByteArray& output, QString& error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        error = program + QStringLiteral(" could not be started: ") + process.errorString();
        return false;
    }
    // Waits at most 60 seconds for the tool to finish.
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    output = process.readAllStandardOutput();
    return true;
}

} // namespace

PdfText PdfText::read(const QString& path)
{
    PdfText result;
    QByteArray output;
    // The last argument "-" makes pdftotext write to standard output, which run captures.
    if (!run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                            path, QStringLiteral("-") },
             output, result.error))
        return result;
    // Every page ends with a form feed.
    result.pages = QString::fromUtf8(output).split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty final piece: "A\fB\f" splits into "A", "B"
    // and "", and the empty one is dropped.
    if (!result.pages.isEmpty() && result.pages.last().trimmed().isEmpty())
        result.pages.removeLast();
    result.ok = true;
    return result;
}

int PdfText::imageCount(const QString& path)
{
    QByteArray output;
    QString error;
    // A failed tool gives -1. Otherwise five non-empty lines, say, mean three pictures.
    if (!run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path }, output, error))
        return -1;
    // Two heading lines, then one line per picture.
    return int(QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}

QStringList pdfPages(const QString& path)
{
    const PdfText pdf = PdfText::read(path);
    // Throws so that a missing or failing tool makes the test fail instead of yielding no pages.
    if (!pdf.ok)
        throw std::runtime_error("pdftotext failed: " + pdf.error.toStdString());
    return pdf.pages;
}
