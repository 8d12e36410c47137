#pragma once

#include "data/settings/IniFile.h"

#include <QString>


// One value of a settings file and what reading yields while it is absent.
struct IniKey {
    const char* section;
    const char* key;
    const char* defaultValue;
};

// Every key of GB.INI. Nothing else in the program spells a section or key name.
namespace GbIniKey {
inline constexpr IniKey IbPfad{"PFAD", "IBPfad", ""}; // absent: the embedded gb.fdb, see GbIni::value
inline constexpr IniKey GbExPfad{"PFAD", "GBExPfad", ""};
inline constexpr IniKey GbImPfad{"PFAD", "GBImPfad", ""};
inline constexpr IniKey BefundPfad{"PFAD", "BefundPfad", ""};
inline constexpr IniKey BildPfad{"PFAD", "BildPfad", ""};
inline constexpr IniKey Hinweis1{"HINWEISE", "HINWEIS1", "J"};
inline constexpr IniKey Vorschau{"DRUCK", "Vorschau", "JA"};
inline constexpr IniKey SpracheD{"SPRACHE", "D", "JA"};
inline constexpr IniKey SpracheGB{"SPRACHE", "GB", ""};
inline constexpr IniKey TerminVorschau{"TERMINANZEIGE", "TerminVorschau", "JA"};
inline constexpr IniKey Heute{"TERMINANZEIGE", "Heute", "JA"};
inline constexpr IniKey Woche{"TERMINANZEIGE", "Woche", ""};
inline constexpr IniKey Monat{"TERMINANZEIGE", "Monat", ""};
inline constexpr IniKey ZweiMonate{"TERMINANZEIGE", "2Monate", ""};
inline constexpr IniKey KommendeJahre{"TERMINANZEIGE", "KommendeJahre", ""};
inline constexpr IniKey Gestern{"TERMINANZEIGE", "Gestern", ""};
inline constexpr IniKey LetzteWoche{"TERMINANZEIGE", "LetzteWoche", ""};
inline constexpr IniKey LetztenMonat{"TERMINANZEIGE", "LetztenMonat", ""};
// The database account is only ever a setting, written by the set-up: the program has none built in.
inline constexpr IniKey DatenbankBenutzer{"DATENBANK", "Benutzer", ""};
inline constexpr IniKey DatenbankKennwort{"DATENBANK", "Kennwort", ""};
// Kept as a setting so that an installation can keep reading passwords of its old scrambled form.
inline constexpr IniKey KennwortMaske{"SICHERHEIT", "KennwortMaske", "170"};
// The automatic backup when the program ends, and how many of its files are kept.
inline constexpr IniKey SicherungBeimBeenden{"SICHERUNG", "BeimBeenden", "NEIN"};
inline constexpr IniKey SicherungAnzahl{"SICHERUNG", "Anzahl", "5"};
} // namespace GbIniKey

namespace GbLIniKey {
inline constexpr IniKey LastLoginName{"LASTLOGIN", "NAME", ""};
} // namespace GbLIniKey

inline constexpr quint8 kDefaultKennwortMaske = 170;

// A yes/no setting counts as set only when it is exactly "JA".
bool isJa(const QString& value);

// The values the preferences window shows and saves.
struct Preferences {
    bool vorschau = true;
    QString ibPfad;
    QString gbExPfad;
    QString gbImPfad;
    QString befundPfad;
    QString bildPfad;
    bool spracheDeutsch = true;
    bool spracheEnglisch = false;
    bool terminVorschau = true;
    bool heute = true;
    bool woche = false;
    bool monat = false;
    bool zweiMonate = false;
    bool kommendeJahre = false;
    bool gestern = false;
    bool letzteWoche = false;
    bool letztenMonat = false;

    bool operator==(const Preferences&) const = default;
};

// The automatic backup on exit.
struct BackupPreferences {
    static constexpr int minAnzahl = 1;
    static constexpr int maxAnzahl = 99;
    static constexpr int defaultAnzahl = 5;
    bool beimBeenden = false;
    int anzahl = defaultAnzahl;

    bool operator==(const BackupPreferences&) const = default;
};

// The appointment periods in the order of the preferences window's radio group.
enum class TerminZeitraum : int { Heute, Woche, Monat, ZweiMonate, Gestern, LetzteWoche, LetztenMonat, KommendeJahre };

// The radio button to check: of several periods set the last in radio order wins; -1 when none is set.
int selectedPeriod(const Preferences& preferences);

// Whether the period of the given radio index is set, whatever the others hold.
bool isPeriodSet(const Preferences& preferences, int index);

// Sets exactly the period of the given radio index, or none for -1.
void selectPeriod(Preferences& preferences, int index);

// GB.INI in the program folder.
class GbIni {
public:
    explicit GbIni(const QString& programDir);

    const QString& path() const;

    // The stored value of any key, or its default while the key is absent.
    QString value(const IniKey& key) const;

    // Where the database is: "host:path" for a server, a plain path for the embedded engine.
    QString databaseLocation() const;
    QString databaseUser() const;
    QString databasePassword() const;
    // Both user and password are set; without them the program cannot open its database.
    bool hasDatabaseAccount() const;
    // What to tell when the account is missing: which file and which keys to fill in.
    QString missingAccountMessage() const;
    // Not a valid decimal byte: the default mask, since a wrong mask locks every old account out.
    quint8 kennwortMaske() const;

    // The start notice is shown when the value begins with an upper-case "J".
    bool hinweisAnzeigen() const;
    void setHinweisAnzeigen(bool show);

    bool spracheDeutsch() const;
    bool spracheEnglisch() const;

    bool terminVorschau() const;
    void setTerminVorschau(bool show);

    Preferences readPreferences() const;
    // Writes every preferences key in the order the preferences window has always saved them.
    void writePreferences(const Preferences& preferences);

    // A count outside 1 to 99 or not a number reads as the default.
    BackupPreferences readBackupPreferences() const;
    void writeBackupPreferences(const BackupPreferences& preferences);

    // Points the next start at another database.
    void setDatabaseLocation(const QString& location);

private:
    QString defaultValue(const IniKey& key) const;
    void write(const IniKey& key, const QString& value);

    QString m_programDir;
    IniFile m_file;
};

// GB_L.INI in the program folder: the user name of the last login.
class GbLIni {
public:
    explicit GbLIni(const QString& programDir);

    const QString& path() const;

    QString lastLoginName() const;
    void setLastLoginName(const QString& name);

private:
    IniFile m_file;
};
