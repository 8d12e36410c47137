/*
 * Builds the backup dialog and runs the backup. The file field is filled in advance by
 * newBackupFile with a dated name in the default folder, and the "…" button offers a save dialog
 * for a local database only. Button1Click checks the name and creates the default folder when it
 * is the target. It then runs the backup under a progress window and reports the outcome. The
 * dialog closes only after a successful backup; an error leaves it open with the name kept.
 */
#include "TSicherungForm.h"

#include "BackupTexts.h"
#include "ServiceProgress.h"
#include "data/PrivateFiles.h"
#include "data/backup/BackupFiles.h"
#include "data/backup/DatabaseBackup.h"
#include "data/firebird/DbError.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TSicherungForm::TSicherungForm(const db::ConnectionParams& database, QWidget* parent)
    : QDialog(parent)
    , m_database(database)
    , m_local(db::parseLocation(database.location).embedded)
{
    setObjectName(QStringLiteral("SicherungForm"));
    setWindowTitle(QStringLiteral("Datensicherung erstellen"));

    const QString folder = db::backup::defaultBackupFolder(db::parseLocation(database.location));
    m_file = new QLineEdit(db::backup::newBackupFile(folder, Clock::now(), m_local));
    m_file->setObjectName(QStringLiteral("Edit1"));
    auto* suchen = new QToolButton;
    suchen->setObjectName(QStringLiteral("SpeedButton1"));
    suchen->setText(QStringLiteral("…"));
    suchen->setToolTip(QStringLiteral("Datei wählen"));
    // A file dialog shows this machine's folders, not the server's.
    suchen->setVisible(m_local);
    connect(suchen, &QToolButton::clicked, this, &TSicherungForm::browse);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(suchen);

    auto* hinweis = new QLabel(
        m_local ? QStringLiteral("Die Datenbank %1 wird in diese Datei gesichert:").arg(database.location)
                : QStringLiteral("Die Datenbank %1 liegt auf einem Server. Der Server schreibt die Sicherung selbst: "
                                 "Name und Ordner gelten auf dem Server, und der Ordner muss dort bereits bestehen "
                                 "und für den Server beschreibbar sein.")
                      .arg(database.location));
    hinweis->setObjectName(QStringLiteral("Label1"));
    hinweis->setWordWrap(true);

    auto* sichern = new QPushButton(QStringLiteral("&Sichern"));
    sichern->setObjectName(QStringLiteral("Button1"));
    sichern->setDefault(true);
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"));
    abbruch->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(sichern, QDialogButtonBox::AcceptRole);
    buttons->addButton(abbruch, QDialogButtonBox::RejectRole);
    // Button1Click instead of accept(), so a failed backup keeps the dialog open for another try.
    connect(sichern, &QPushButton::clicked, this, &TSicherungForm::Button1Click);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hinweis);
    layout->addLayout(fileRow);
    layout->addWidget(buttons);
    resize(560, sizeHint().height());
}

void TSicherungForm::browse()
{
    const QString chosen = dialogs::saveFileName(this, QStringLiteral("Datensicherung speichern unter"),
                                                 QStringLiteral("Datensicherungen (*.fbk)"));
    // An empty result means the file dialog was cancelled, and the field keeps its text.
    if (!chosen.isEmpty())
        m_file->setText(chosen);
}

void TSicherungForm::Button1Click()
{
    const QString file = m_file->text().trimmed();
    if (file.isEmpty()) {
        dialogs::message(this, QStringLiteral("Bitte geben Sie die Datei für die Datensicherung an."));
        return;
    }
    // The dated folder beside a local database is the program's own; any other folder must exist.
    if (m_local) {
        // Both sides are compared as absolute paths, so a relative entry that resolves to the
        // default folder is recognised too.
        const QString folder = QFileInfo(file).absolutePath();
        if (folder == QFileInfo(db::backup::defaultBackupFolder(db::parseLocation(m_database.location))).absoluteFilePath())
            privatefiles::makePrivateFolder(folder);
    }
    try {
        db::backup::BackupOutcome outcome;
        {
            ServiceProgress progress(this, QStringLiteral("Datensicherung erstellen"));
            outcome = db::backup::backupDatabase(m_database, file, progress.callback());
        }
        dialogs::message(this, backuptexts::backupDone(outcome));
    } catch (const db::Error& error) {
        // The engine's message is shown and the dialog stays open with the chosen name.
        dialogs::message(this, error.message());
        return;
    }
    accept();
}
