/*
 * Builds the restore dialog and runs the restore. The constructor proposes the newest backup in
 * the default folder (for a local database only) and a new dated database name beside the open
 * one, with the server part in front for a server database. Button1Click checks both entries and
 * restores into a copy of the open connection's parameters with only the location changed. Only
 * after a successful restore does it ask whether the settings should name the new database from
 * the next start.
 */
#include "TRueckspielenForm.h"

#include "BackupTexts.h"
#include "ServiceProgress.h"
#include "data/backup/BackupFiles.h"
#include "data/backup/DatabaseRestore.h"
#include "data/firebird/DbError.h"
#include "data/settings/Settings.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* browseButton(const char* name, bool visible)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("…"));
    button->setToolTip(QStringLiteral("Datei wählen"));
    button->setVisible(visible);
    return button;
}

} // namespace

TRueckspielenForm::TRueckspielenForm(const db::ConnectionParams& database, const QString& programDir, QWidget* parent)
    : QDialog(parent)
    , m_database(database)
    , m_programDir(programDir)
    , m_local(db::parseLocation(database.location).embedded)
{
    setObjectName(QStringLiteral("RueckspielenForm"));
    setWindowTitle(QStringLiteral("Datensicherung zurückspielen"));

    const db::Location location = db::parseLocation(database.location);
    const QString folder = db::backup::defaultBackupFolder(location);
    // Backup files are listed only for a local database, and the last entry is the newest; with
    // none, or on a server, the field starts empty.
    const QStringList backups = m_local ? db::backup::backupFilesOldestFirst(folder) : QStringList();
    m_backup = new QLineEdit(backups.isEmpty() ? QString() : backups.last());
    m_backup->setObjectName(QStringLiteral("Edit1"));
    // The name carries the minute, so two restores proposed within the same minute get the same
    // name.
    const QString newName = QStringLiteral("gb-zurueckgespielt-%1.fdb").arg(Clock::now().toString(QStringLiteral("yyyy-MM-dd-HHmm")));
    // Cuts as many characters as "Sicherungen" has from the end of the backup folder. For a folder
    // ending in "/Sicherungen" this leaves the database folder with its trailing separator, ready
    // for the file name.
    const QString databaseFolder = folder.chopped(QStringLiteral("Sicherungen").size());
    // For a server database the prefix goes in front, so the proposed target parses as remote and
    // passes the check in Button1Click.
    m_target = new QLineEdit(serverPrefix() + databaseFolder + newName);
    m_target->setObjectName(QStringLiteral("Edit2"));

    // File dialogs show this machine's folders, not the server's.
    QToolButton* sucheSicherung = browseButton("SpeedButton1", m_local);
    QToolButton* sucheDatenbank = browseButton("SpeedButton2", m_local);
    connect(sucheSicherung, &QToolButton::clicked, this, [this] {
        const QString chosen = dialogs::openFileName(this, QStringLiteral("Datensicherung öffnen"),
                                                     QStringLiteral("Datensicherungen (*.fbk);;Alle Dateien (*)"));
        if (!chosen.isEmpty())
            m_backup->setText(chosen);
    });
    connect(sucheDatenbank, &QToolButton::clicked, this, [this] {
        const QString chosen = dialogs::saveFileName(this, QStringLiteral("Neue Datenbank"),
                                                     QStringLiteral("Datenbanken (*.fdb)"));
        if (!chosen.isEmpty())
            m_target->setText(chosen);
    });

    auto* hinweis = new QLabel(
        m_local ? QStringLiteral("Die Datensicherung wird in eine neue Datenbankdatei zurückgespielt; eine "
                                 "vorhandene Datei wird nie überschrieben. Die geöffnete Datenbank bleibt unverändert.")
                : QStringLiteral("Die Datenbank liegt auf einem Server: Die Datensicherung und die neue Datenbank "
                                 "werden als Dateien auf dem Server angegeben, die neue Datenbank als "
                                 "„Server:Pfad“. Eine vorhandene Datenbank wird nie überschrieben."));
    hinweis->setObjectName(QStringLiteral("Label1"));
    hinweis->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Datensicherung:")), 0, 0);
    grid->addWidget(m_backup, 0, 1);
    grid->addWidget(sucheSicherung, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Neue Datenbank:")), 1, 0);
    grid->addWidget(m_target, 1, 1);
    grid->addWidget(sucheDatenbank, 1, 2);

    auto* zurueck = new QPushButton(QStringLiteral("&Zurückspielen"));
    zurueck->setObjectName(QStringLiteral("Button1"));
    zurueck->setDefault(true);
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"));
    abbruch->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(zurueck, QDialogButtonBox::AcceptRole);
    buttons->addButton(abbruch, QDialogButtonBox::RejectRole);
    // The restore button runs Button1Click instead of accept(), so the dialog closes only after a
    // successful restore.
    connect(zurueck, &QPushButton::clicked, this, &TRueckspielenForm::Button1Click);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hinweis);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    resize(620, sizeHint().height());
}

QString TRueckspielenForm::serverPrefix() const
{
    if (m_local)
        return {};
    const QString& text = m_database.location;
    // The location minus the trailing database path that serviceAddress extracts. For a location
    // "host:/data/gb.fdb" whose databasePath is "/data/gb.fdb", the prefix is "host:". A local
    // database has no prefix.
    return text.left(text.size() - db::backup::serviceAddress(db::parseLocation(text)).databasePath.size());
}

void TRueckspielenForm::Button1Click()
{
    const QString backup = m_backup->text().trimmed();
    const QString target = m_target->text().trimmed();
    if (backup.isEmpty() || target.isEmpty()) {
        dialogs::message(this, QStringLiteral("Bitte geben Sie die Datensicherung und die neue Datenbank an."));
        return;
    }
    // The target must be of the same kind as the open database. A server target for a local
    // database, or a plain path for a server database, is refused before the engine is called.
    if (db::parseLocation(target).embedded != m_local) {
        dialogs::message(this, m_local ? QStringLiteral("Bitte geben Sie die neue Datenbank als Datei auf diesem Rechner an.")
                                       : QStringLiteral("Bitte geben Sie die neue Datenbank als „Server:Pfad“ an."));
        return;
    }
    // Everything but the location is taken from the open connection.
    db::ConnectionParams params = m_database;
    params.location = target;
    db::backup::RestoreOutcome outcome;
    try {
        // Scoped inside the try block, so the progress window is gone before the error or the
        // question appears.
        ServiceProgress progress(this, QStringLiteral("Datensicherung zurückspielen"));
        outcome = db::backup::restoreDatabase(params, backup, progress.callback());
    } catch (const db::Error& error) {
        dialogs::message(this, error.message());
        return;
    }
    // The new database exists even when the answer is no; only the setting for the next start is
    // left alone.
    if (dialogs::confirm(this, backuptexts::restoreDoneQuestion(outcome))) {
        try {
            GbIni(m_programDir).setDatabaseLocation(target);
        } catch (const IniFileError& error) {
            dialogs::message(this, error.message());
            return;
        }
        dialogs::message(this, QStringLiteral("Ab dem nächsten Start verwendet das Programm die Datenbank %1.").arg(target));
    }
    // Reached after every successful restore, whatever the answer to the question was.
    accept();
}
