#pragma once

#include "app/preferences/VoreinstPages.h"
#include "data/settings/Settings.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TMultilanguage;

// The preferences window "Voreinstellungen": shows and saves the settings of GB.INI.
// Creating it loads GB.INI, so windows that only need a setting create it without showing it.
class TVoreinstForm : public QDialog {
    Q_OBJECT

public:
    // language: the main window's current language (only its first 10 characters count;
    // empty keeps the German design texts). programDir: the folder of GB.INI.
    TVoreinstForm(const QString& language, const QString& programDir, QWidget* parent = nullptr);

    // The settings as GB.INI held them at creation; several periods may be set.
    const Preferences& loadedPreferences() const;
    // The settings as the controls show them now.
    Preferences preferences() const;
    BackupPreferences backupPreferences() const;

    // The "Termine anzeigen" box.
    bool terminVorschau() const;
    void setTerminVorschau(bool show);
    // The checked period radio button in radio order (TerminZeitraum), -1 for none.
    int terminZeitraum() const;
    void setTerminZeitraum(int index);

    // Writes every key of GB.INI from the controls; throws IniFileError when it cannot.
    void save();

    TMultilanguage* multilanguage() const;

private:
    void load();
    void Button1Click();
    void browseFolder(QLineEdit* field, const QString& caption);

    QString m_programDir;
    Preferences m_loaded;
    VoreinstControls m_controls;
    TMultilanguage* m_multilanguage = nullptr;
};
