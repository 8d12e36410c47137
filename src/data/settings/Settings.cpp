/*
 * Maps the named keys of GbIniKey and GbLIniKey onto two IniFile objects in the program folder,
 * GB.INI and GB_L.INI. Reads fall back to each key's default, except IbPfad, whose default is
 * gb.fdb in the program folder. Yes/no settings are written as JA or NEIN and count as set only
 * when exactly JA. The eight appointment periods are reached through a table of member pointers in
 * radio order. The preference groups are stored with one writeStrings call each, and GB.INI turns
 * owner-only once it holds the password's section.
 */
#include "data/settings/Settings.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

const QString kJa = QStringLiteral("JA");
const QString kNein = QStringLiteral("NEIN");

QString jaNein(bool set)
{
    // Every yes/no setting written here is either JA or NEIN, the two spellings isJa reads back.
    return set ? kJa : kNein;
}

// The periods in radio-group order, matching TerminZeitraum.
constexpr std::array<bool Preferences::*, 8> kPeriodsInRadioOrder{
    &Preferences::heute,       &Preferences::woche,   &Preferences::monat,       &Preferences::zweiMonate,
    &Preferences::gestern,     &Preferences::letzteWoche, &Preferences::letztenMonat, &Preferences::kommendeJahre};

bool sameKey(const IniKey& a, const IniKey& b)
{
    // The strings are compared rather than the pointers, so a copy of an IniKey with the same
    // section and key also matches.
    return std::strcmp(a.section, b.section) == 0 && std::strcmp(a.key, b.key) == 0;
}

QString programFile(const QString& programDir, const QString& name)
{
    // A name is resolved against the program folder, not against the current working directory.
    return QDir(programDir).absoluteFilePath(name);
}

} // namespace

bool isJa(const QString& value)
{
    return value == kJa;
}

int selectedPeriod(const Preferences& preferences)
{
    int selected = -1;
    // The loop does not stop at the first match: with heute (index 0) and monat (index 2) both
    // set, the result is 2.
    for (int i = 0; i < int(kPeriodsInRadioOrder.size()); ++i) {
        if (preferences.*kPeriodsInRadioOrder[i])
            selected = i;
    }
    return selected;
}

bool isPeriodSet(const Preferences& preferences, int index)
{
    // The index is checked against the table before it is used, so -1 or 8 reads as not set
    // instead of indexing out of range.
    return index >= 0 && index < int(kPeriodsInRadioOrder.size()) && preferences.*kPeriodsInRadioOrder[size_t(index)];
}

void selectPeriod(Preferences& preferences, int index)
{
    // Every entry is written, so index -1 or any index outside 0 to 7 clears all eight periods.
    for (int i = 0; i < int(kPeriodsInRadioOrder.size()); ++i)
        preferences.*kPeriodsInRadioOrder[i] = i == index;
}

// The password key's section is named as private, so GB.INI is written readable by its owner alone
// once it contains that section.
GbIni::GbIni(const QString& programDir)
    : m_programDir(programDir)
    , m_file(programFile(programDir, QStringLiteral("GB.INI")),
             QString::fromLatin1(GbIniKey::DatenbankKennwort.section))
{
}

const QString& GbIni::path() const
{
    return m_file.path();
}

QString GbIni::defaultValue(const IniKey& key) const
{
    // This default is computed from the program folder, so an absent IbPfad points at gb.fdb
    // beside the program, shown with native separators.
    if (sameKey(key, GbIniKey::IbPfad))
        return QDir::toNativeSeparators(programFile(m_programDir, QStringLiteral("gb.fdb")));
    return QString::fromLatin1(key.defaultValue);
}

QString GbIni::value(const IniKey& key) const
{
    return m_file.readString(QString::fromLatin1(key.section), QString::fromLatin1(key.key), defaultValue(key));
}

void GbIni::write(const IniKey& key, const QString& value)
{
    m_file.writeString(QString::fromLatin1(key.section), QString::fromLatin1(key.key), value);
}

QString GbIni::databaseLocation() const
{
    return value(GbIniKey::IbPfad);
}

QString GbIni::databaseUser() const
{
    return value(GbIniKey::DatenbankBenutzer);
}

QString GbIni::databasePassword() const
{
    return value(GbIniKey::DatenbankKennwort);
}

bool GbIni::hasDatabaseAccount() const
{
    // Both values must be non-empty; a value made only of blanks still counts as set.
    return !databaseUser().isEmpty() && !databasePassword().isEmpty();
}

QString GbIni::missingAccountMessage() const
{
    return QStringLiteral("In der Einstellungsdatei %1 fehlt das Datenbankkonto. Bitte tragen Sie im Abschnitt "
                          "[DATENBANK] den Benutzer (Benutzer=) und sein Kennwort (Kennwort=) ein.")
        .arg(QDir::toNativeSeparators(path()));
}

quint8 GbIni::kennwortMaske() const
{
    const QString text = value(GbIniKey::KennwortMaske);
    // Only one to three decimal digits count, so toUInt cannot overflow. For example, "170" gives
    // 170 and "255" gives 255. "300" is above 0xFF and falls back to the default, as do "", "+5",
    // "abc" and "1234", through the 0x100 marker.
    const bool digitsOnly = !text.isEmpty() && text.size() <= 3
                            && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const uint mask = digitsOnly ? text.toUInt() : 0x100;
    return mask <= 0xFF ? quint8(mask) : kDefaultKennwortMaske;
}

bool GbIni::hinweisAnzeigen() const
{
    // "J" and "JA" both count as yes, but a lower-case "j" does not.
    return value(GbIniKey::Hinweis1).startsWith(u'J');
}

void GbIni::setHinweisAnzeigen(bool show)
{
    // This key is written as J or N, unlike the JA/NEIN keys.
    write(GbIniKey::Hinweis1, show ? QStringLiteral("J") : QStringLiteral("N"));
}

bool GbIni::spracheDeutsch() const
{
    return isJa(value(GbIniKey::SpracheD));
}

bool GbIni::spracheEnglisch() const
{
    return isJa(value(GbIniKey::SpracheGB));
}

bool GbIni::terminVorschau() const
{
    return isJa(value(GbIniKey::TerminVorschau));
}

void GbIni::setTerminVorschau(bool show)
{
    write(GbIniKey::TerminVorschau, jaNein(show));
}

Preferences GbIni::readPreferences() const
{
    Preferences p;
    p.vorschau = isJa(value(GbIniKey::Vorschau));
    // The effective location, not an empty field: saving the window unchanged must not
    // leave the program without its database.
    p.ibPfad = value(GbIniKey::IbPfad);
    p.gbExPfad = value(GbIniKey::GbExPfad);
    p.gbImPfad = value(GbIniKey::GbImPfad);
    p.befundPfad = value(GbIniKey::BefundPfad);
    p.bildPfad = value(GbIniKey::BildPfad);
    p.spracheDeutsch = isJa(value(GbIniKey::SpracheD));
    p.spracheEnglisch = isJa(value(GbIniKey::SpracheGB));
    p.terminVorschau = isJa(value(GbIniKey::TerminVorschau));
    p.heute = isJa(value(GbIniKey::Heute));
    p.woche = isJa(value(GbIniKey::Woche));
    p.monat = isJa(value(GbIniKey::Monat));
    p.zweiMonate = isJa(value(GbIniKey::ZweiMonate));
    p.kommendeJahre = isJa(value(GbIniKey::KommendeJahre));
    p.gestern = isJa(value(GbIniKey::Gestern));
    p.letzteWoche = isJa(value(GbIniKey::LetzteWoche));
    p.letztenMonat = isJa(value(GbIniKey::LetztenMonat));
    return p;
}

void GbIni::writePreferences(const Preferences& p)
{
    const auto entry = [](const IniKey& key, const QString& value) {
        return IniFile::Entry{QString::fromLatin1(key.section), QString::fromLatin1(key.key), value};
    };
    // One call checks and stores all seventeen keys together: if any value cannot be stored, none
    // of them is written.
    m_file.writeStrings({
        entry(GbIniKey::Vorschau, jaNein(p.vorschau)),
        entry(GbIniKey::IbPfad, p.ibPfad),
        entry(GbIniKey::GbExPfad, p.gbExPfad),
        entry(GbIniKey::GbImPfad, p.gbImPfad),
        entry(GbIniKey::BefundPfad, p.befundPfad),
        entry(GbIniKey::BildPfad, p.bildPfad),
        entry(GbIniKey::SpracheD, jaNein(p.spracheDeutsch)),
        entry(GbIniKey::SpracheGB, jaNein(p.spracheEnglisch)),
        entry(GbIniKey::TerminVorschau, jaNein(p.terminVorschau)),
        entry(GbIniKey::Heute, jaNein(p.heute)),
        entry(GbIniKey::Woche, jaNein(p.woche)),
        entry(GbIniKey::Monat, jaNein(p.monat)),
        entry(GbIniKey::ZweiMonate, jaNein(p.zweiMonate)),
        entry(GbIniKey::KommendeJahre, jaNein(p.kommendeJahre)),
        entry(GbIniKey::Gestern, jaNein(p.gestern)),
        entry(GbIniKey::LetzteWoche, jaNein(p.letzteWoche)),
        entry(GbIniKey::LetztenMonat, jaNein(p.letztenMonat)),
    });
}

BackupPreferences GbIni::readBackupPreferences() const
{
    BackupPreferences p;
    p.beimBeenden = isJa(value(GbIniKey::SicherungBeimBeenden));
    bool number = false;
    // Blanks around the number are ignored, so " 12 " gives 12. "0", "100" or "abc" keep the
    // default of 5.
    const int anzahl = value(GbIniKey::SicherungAnzahl).trimmed().toInt(&number);
    if (number && anzahl >= BackupPreferences::minAnzahl && anzahl <= BackupPreferences::maxAnzahl)
        p.anzahl = anzahl;
    return p;
}

void GbIni::writeBackupPreferences(const BackupPreferences& p)
{
    const auto entry = [](const IniKey& key, const QString& value) {
        return IniFile::Entry{QString::fromLatin1(key.section), QString::fromLatin1(key.key), value};
    };
    m_file.writeStrings({
        entry(GbIniKey::SicherungBeimBeenden, jaNein(p.beimBeenden)),
        entry(GbIniKey::SicherungAnzahl, QString::number(p.anzahl)),
    });
}

void GbIni::setDatabaseLocation(const QString& location)
{
    write(GbIniKey::IbPfad, location);
}

// GB_L.INI gets no private section, so it keeps the permissions it is written with.
GbLIni::GbLIni(const QString& programDir)
    : m_file(programFile(programDir, QStringLiteral("GB_L.INI")))
{
}

const QString& GbLIni::path() const
{
    return m_file.path();
}

QString GbLIni::lastLoginName() const
{
    const IniKey& key = GbLIniKey::LastLoginName;
    // An absent name reads as the key's default, the empty string.
    return m_file.readString(QString::fromLatin1(key.section), QString::fromLatin1(key.key),
                             QString::fromLatin1(key.defaultValue));
}

void GbLIni::setLastLoginName(const QString& name)
{
    const IniKey& key = GbLIniKey::LastLoginName;
    m_file.writeString(QString::fromLatin1(key.section), QString::fromLatin1(key.key), name);
}
