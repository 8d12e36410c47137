/*
 * Runs pdftotext on a PDF and splits its layout-preserving UTF-8 text into pages at form feeds. It
 * throws when the tool cannot start, runs past 60 seconds or exits nonzero.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The pages of a PDF file as `pdftotext -layout` lays them out; a missing tool fails.
inline QStringList pdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                 QStringLiteral("UTF-8"), path, QStringLiteral("-") });
    if (!process.waitForStarted() || !process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error("pdftotext failed: " + process.errorString().toStdString()
                                 + process.readAllStandardError().toStdString());
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, so the split leaves one blank piece at the end,
    // which is dropped here; output "a\fb\f" gives two pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
