/*
 * Shows a window-modal busy window while a backup or restore runs, and feeds it the engine's
 * report lines, in German, through the callback handed to the backup code; the window lasts
 * exactly as long as the object.
 */
#include "ServiceProgress.h"

#include "BackupTexts.h"

#include <QCoreApplication>
#include <QProgressDialog>

ServiceProgress::ServiceProgress(QWidget* parent, const QString& title)
    : m_dialog(new QProgressDialog(parent))
{
    m_dialog->setObjectName(QStringLiteral("SicherungFortschritt"));
    m_dialog->setWindowTitle(title);
    m_dialog->setCancelButton(nullptr);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // Range 0,0 shows a busy bar. With minimum duration 0 and no auto close or reset, the window
    // appears at once and stays until the destructor deletes it.
    m_dialog->setRange(0, 0);
    m_dialog->setLabelText(title);
    m_dialog->show();
    // Lets the window paint before the caller blocks in the engine; user input is held back
    // meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ServiceProgress::~ServiceProgress()
{
    delete m_dialog;
}

db::backup::ProgressLine ServiceProgress::callback()
{
    // The lambda keeps a raw this, so it must not be called after the ServiceProgress is
    // destroyed.
    return [this](const QString& line) { show(line); };
}

void ServiceProgress::show(const QString& line)
{
    // A line that turns into an empty text leaves the last label standing.
    if (const QString german = backuptexts::progressLine(line); !german.isEmpty())
        m_dialog->setLabelText(german);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
