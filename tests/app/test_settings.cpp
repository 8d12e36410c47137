/*
 * Tests IniFile, GbIni and GbLIni against GB.INI and GB_L.INI in a temporary folder that init
 * recreates before every test. Files are written as raw bytes, so line endings, case, blanks and
 * Latin-1 bytes are exactly controlled. They are then read back through the classes or compared
 * byte for byte. The cases cover defaults, lookup rules, in-place writes that keep comments and
 * order, Latin-1 storage and the refusal of other text, failed writes, owner-only permissions once
 * an account is stored, and the rule for choosing one date period.
 */
#include "data/settings/IniFile.h"
#include "data/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <unistd.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads as empty.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Comparing the byte count makes a short write fail the test instead of leaving a truncated file.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "section/key" of every key line, in file order.
QStringList keyOrder(const QByteArray& bytes)
{
    QStringList order;
    QString section;
    // SkipEmptyParts drops blank lines. A section name is the text between '[' and the first ']',
    // so a trailing '\r' is left out, and a key is everything before the first '='. For example,
    // "[PFAD]\r\nIBPfad=x\r\n" gives "PFAD/IBPfad".
    for (const QString& line : QString::fromLatin1(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            section = line.mid(1, line.indexOf(u']') - 1);
        else if (line.contains(u'='))
            order << section + u'/' + line.left(line.indexOf(u'='));
    }
    return order;
}

// The values include backslashes, a UNC path, inner blanks, one empty path, English only and the
// Gestern period, so every round trip goes through these awkward cases.
Preferences samplePreferences()
{
    Preferences p;
    p.vorschau = false;
    p.ibPfad = QStringLiteral("praxis:e:\\interbase\\databases\\gb.gdb");
    p.gbExPfad = QStringLiteral("C:\\Export\\");
    p.gbImPfad = QString();
    p.befundPfad = QStringLiteral("\\\\server\\befunde");
    p.bildPfad = QStringLiteral("C:\\Bilder mit Leerzeichen");
    p.spracheDeutsch = false;
    p.spracheEnglisch = true;
    p.terminVorschau = false;
    selectPeriod(p, int(TerminZeitraum::Gestern));
    return p;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init();

    void defaultsWhenFileMissing();
    void databaseLocation_data();
    void databaseLocation();
    void hinweisAnzeigen_data();
    void hinweisAnzeigen();
    void setHinweisAnzeigenWritesJOrN();
    void kennwortMaske_data();
    void kennwortMaske();
    void databaseAccount_data();
    void databaseAccount();

    void lookup_data();
    void lookup();
    void valueRoundTripsVerbatim_data();
    void valueRoundTripsVerbatim();
    void writeKeepsTheRestOfTheFile_data();
    void writeKeepsTheRestOfTheFile();
    void latin1RoundTrip();
    void textOutsideLatin1IsRefused_data();
    void textOutsideLatin1IsRefused();
    void writeFailureThrows_data();
    void writeFailureThrows();
    void fileWithAnAccountIsWrittenForItsOwnerOnly_data();
    void fileWithAnAccountIsWrittenForItsOwnerOnly();

    void yesNoCountsOnlyExactJa_data();
    void yesNoCountsOnlyExactJa();
    void writePreferencesInDocumentedOrder();
    void writePreferencesReplacesInPlace();
    void selectedPeriod_data();
    void selectedPeriod();

    void lastLoginName();

private:
    QString iniPath() const { return m_dir->filePath(QStringLiteral("GB.INI")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// QTest calls init before each test function. Assigning a new unique_ptr destroys the previous
// QTemporaryDir and its files, so every test starts with an empty folder.
void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// With no file, the location defaults to gb.fdb in the program folder with native separators, the
// mask to 170, the notice to shown, and the language to German. Only the Heute period is set.
void TestSettings::defaultsWhenFileMissing()
{
    const GbIni ini(m_dir->path());
    QCOMPARE(ini.databaseLocation(), QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("gb.fdb"))));
    // No account is built in: the set-up writes it.
    QVERIFY(ini.databaseUser().isEmpty());
    QVERIFY(ini.databasePassword().isEmpty());
    QCOMPARE(ini.kennwortMaske(), quint8(170));
    QVERIFY(ini.hinweisAnzeigen());
    QVERIFY(ini.spracheDeutsch());
    QVERIFY(!ini.spracheEnglisch());
    QVERIFY(ini.terminVorschau());

    const Preferences p = ini.readPreferences();
    QVERIFY(p.vorschau);
    QCOMPARE(p.ibPfad, ini.databaseLocation());
    QVERIFY(p.gbExPfad.isEmpty() && p.gbImPfad.isEmpty() && p.befundPfad.isEmpty() && p.bildPfad.isEmpty());
    QVERIFY(p.spracheDeutsch);
    QVERIFY(!p.spracheEnglisch);
    QVERIFY(p.terminVorschau);
    QCOMPARE(::selectedPeriod(p), int(TerminZeitraum::Heute));
    QVERIFY(!p.woche && !p.monat && !p.zweiMonate && !p.kommendeJahre && !p.gestern && !p.letzteWoche
            && !p.letztenMonat);

    QVERIFY2(!QFile::exists(iniPath()), "reading must not create the file");
}

// Only IBPfad inside PFAD counts, and case and surrounding blanks are ignored. An empty or blank
// value gives an empty location instead of the default, comment lines are skipped, and the first
// of two duplicate keys wins.
void TestSettings::databaseLocation_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected"); // "<embedded>" stands for gb.fdb in the program folder

    QTest::newRow("key absent") << QByteArray("[PFAD]\r\nBildPfad=C:\\Bilder\r\n") << "<embedded>";
    QTest::newRow("section absent") << QByteArray("[DRUCK]\r\nVorschau=JA\r\n") << "<embedded>";
    QTest::newRow("present but empty") << QByteArray("[PFAD]\r\nIBPfad=\r\n") << "";
    QTest::newRow("blanks only") << QByteArray("[PFAD]\r\nIBPfad=   \r\n") << "";
    QTest::newRow("server location") << QByteArray("[PFAD]\r\nIBPfad=praxis:e:\\interbase\\databases\\gb.gdb\r\n")
                                     << "praxis:e:\\interbase\\databases\\gb.gdb";
    QTest::newRow("blanks around key and value")
        << QByteArray("[PFAD]\r\n  IBPfad =  /srv/db/gb.fdb \t\r\n") << "/srv/db/gb.fdb";
    QTest::newRow("other case, LF only") << QByteArray("[pfad]\nibpfad=host:/x.fdb\n") << "host:/x.fdb";
    QTest::newRow("key of the same name in another section")
        << QByteArray("[ALT]\r\nIBPfad=alt:/alt.gdb\r\n[PFAD]\r\nGBExPfad=x\r\n") << "<embedded>";
    QTest::newRow("commented out") << QByteArray("[PFAD]\r\n;IBPfad=alt:/alt.gdb\r\n") << "<embedded>";
    QTest::newRow("first of two") << QByteArray("[PFAD]\r\nIBPfad=eins\r\nIBPfad=zwei\r\n") << "eins";
}

void TestSettings::databaseLocation()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    // The default path depends on the temporary folder, which is known only at run time, so the
    // placeholder is replaced here.
    if (expected == u"<embedded>")
        expected = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("gb.fdb")));

    writeBytes(iniPath(), file);
    const GbIni ini(m_dir->path());
    QCOMPARE(ini.databaseLocation(), expected);
    // readPreferences must agree with databaseLocation in every row.
    QCOMPARE(ini.readPreferences().ibPfad, expected);
}

// The notice counts as shown only for an exact J or JA, or when the key is missing; lower-case j,
// N, NEIN and an empty value all hide it.
void TestSettings::hinweisAnzeigen_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("shown");

    QTest::newRow("N") << QByteArray("[HINWEISE]\r\nHINWEIS1=N\r\n") << false;
    QTest::newRow("lower-case j") << QByteArray("[HINWEISE]\r\nHINWEIS1=j\r\n") << false;
    QTest::newRow("JA") << QByteArray("[HINWEISE]\r\nHINWEIS1=JA\r\n") << true;
    QTest::newRow("J") << QByteArray("[HINWEISE]\r\nHINWEIS1=J\r\n") << true;
    QTest::newRow("empty") << QByteArray("[HINWEISE]\r\nHINWEIS1=\r\n") << false;
    QTest::newRow("NEIN") << QByteArray("[HINWEISE]\r\nHINWEIS1=NEIN\r\n") << false;
    QTest::newRow("absent") << QByteArray("[HINWEISE]\r\n") << true;
}

void TestSettings::hinweisAnzeigen()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, shown);

    writeBytes(iniPath(), file);
    QCOMPARE(GbIni(m_dir->path()).hinweisAnzeigen(), shown);
}

// The flag is written as J or N, not JA or NEIN, and the first write creates the file. Removing
// '\r' makes the comparison independent of which line ending is written.
void TestSettings::setHinweisAnzeigenWritesJOrN()
{
    GbIni ini(m_dir->path());
    ini.setHinweisAnzeigen(false);
    QCOMPARE(readBytes(iniPath()).replace('\r', ""), QByteArray("[HINWEISE]\nHINWEIS1=N\n"));
    QVERIFY(!ini.hinweisAnzeigen());
    ini.setHinweisAnzeigen(true);
    QCOMPARE(readBytes(iniPath()).replace('\r', ""), QByteArray("[HINWEISE]\nHINWEIS1=J\n"));
    QVERIFY(ini.hinweisAnzeigen());
}

// Only plain decimal numbers from 0 to 255 are taken, with blanks around them trimmed. A value
// above 255, a sign, hex, text or an empty value all fall back to 170.
void TestSettings::kennwortMaske_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("mask");

    QTest::newRow("85") << QByteArray("85") << 85;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("255") << QByteArray("255") << 255;
    QTest::newRow("blanks around") << QByteArray(" 7 ") << 7;
    QTest::newRow("256") << QByteArray("256") << 170;
    QTest::newRow("negative") << QByteArray("-1") << 170;
    QTest::newRow("hex") << QByteArray("0xAA") << 170;
    QTest::newRow("plus sign") << QByteArray("+5") << 170;
    QTest::newRow("text") << QByteArray("abc") << 170;
    QTest::newRow("empty") << QByteArray("") << 170;
}

void TestSettings::kennwortMaske()
{
    QFETCH(QByteArray, value);
    QFETCH(int, mask);

    writeBytes(iniPath(), "[SICHERHEIT]\r\nKennwortMaske=" + value + "\r\n");
    QCOMPARE(int(GbIni(m_dir->path()).kennwortMaske()), mask);
}

// An account is complete only when the DATENBANK section holds both Benutzer and a non-empty
// Kennwort; the same keys in another section do not count. "k w" checks that an inner blank
// survives.
void TestSettings::databaseAccount_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("complete");

    QTest::newRow("user and password") << QByteArray("[DATENBANK]\r\nBenutzer=SALVORIA\r\nKennwort=k w\r\n") << true;
    QTest::newRow("no section") << QByteArray("[PFAD]\r\nIBPfad=gb.fdb\r\n") << false;
    QTest::newRow("password only") << QByteArray("[DATENBANK]\r\nKennwort=geheim\r\n") << false;
    QTest::newRow("user only") << QByteArray("[DATENBANK]\r\nBenutzer=SYSDBA\r\n") << false;
    QTest::newRow("empty password") << QByteArray("[DATENBANK]\r\nBenutzer=SYSDBA\r\nKennwort=\r\n") << false;
    QTest::newRow("keys in another section") << QByteArray("[PFAD]\r\nBenutzer=SYSDBA\r\nKennwort=geheim\r\n")
                                             << false;
}

void TestSettings::databaseAccount()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, complete);

    writeBytes(iniPath(), file);
    const GbIni ini(m_dir->path());
    QCOMPARE(ini.hasDatabaseAccount(), complete);
    if (complete) {
        QCOMPARE(ini.databaseUser(), QStringLiteral("SALVORIA"));
        QCOMPARE(ini.databasePassword(), QStringLiteral("k w"));
    } else {
        // When the account is incomplete, the message must name the file, in native separators.
        QVERIFY(ini.missingAccountMessage().contains(QDir::toNativeSeparators(iniPath())));
    }
}

// Section and key match regardless of case, and blanks inside the brackets are ignored. An empty
// value is returned as an empty string rather than the default, and only the first '=' splits a
// line, so "GB=a=b" gives "a=b".
void TestSettings::lookup_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("as written") << "TERMINANZEIGE" << "TerminVorschau" << "NEIN";
    QTest::newRow("section lower case") << "terminanzeige" << "TerminVorschau" << "NEIN";
    QTest::newRow("key upper case") << "TERMINANZEIGE" << "TERMINVORSCHAU" << "NEIN";
    QTest::newRow("section with blanks in file") << "PFAD" << "BildPfad" << "D:\\Bilder";
    QTest::newRow("empty value is not the default") << "DRUCK" << "Vorschau" << "";
    QTest::newRow("second equals sign is part of the value") << "SPRACHE" << "GB" << "a=b";
    QTest::newRow("missing key") << "SPRACHE" << "D" << "<default>";
    QTest::newRow("missing section") << "NIRGENDS" << "D" << "<default>";
}

void TestSettings::lookup()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    writeBytes(iniPath(), "; Einstellungen\r\n"
                          "[TerminAnzeige]\r\n"
                          "terminvorschau=NEIN\r\n"
                          "\r\n"
                          "[ PFAD ]\r\n"
                          "BildPfad=D:\\Bilder\r\n"
                          "[DRUCK]\r\n"
                          "Vorschau=\r\n"
                          "[SPRACHE]\r\n"
                          "GB=a=b\r\n");
    QCOMPARE(IniFile(iniPath()).readString(section, key, QStringLiteral("<default>")), expected);
}

// Each value contains characters that could look like INI syntax or blanks, and must come back
// unchanged; non-breaking spaces are not trimmed as blanks.
void TestSettings::valueRoundTripsVerbatim_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("backslashes") << "e:\\interbase\\databases\\gb.gdb";
    QTest::newRow("UNC path with trailing backslash") << "\\\\server\\freigabe\\";
    QTest::newRow("equals signs") << "a=b==c";
    QTest::newRow("quotes") << "\"C:\\Programme\\x\" 'y'";
    QTest::newRow("semicolon and brackets") << "x;[y]";
    QTest::newRow("non-breaking spaces are no blanks") << QStringLiteral("\u00A0C:\\Bilder\u00A0");
    QTest::newRow("empty") << "";
}

void TestSettings::valueRoundTripsVerbatim()
{
    QFETCH(QString, value);

    IniFile(iniPath()).writeString(QStringLiteral("PFAD"), QStringLiteral("BefundPfad"), value);
    QCOMPARE(IniFile(iniPath()).readString(QStringLiteral("PFAD"), QStringLiteral("BefundPfad"),
                                           QStringLiteral("<default>")),
             value);
    QCOMPARE(GbIni(m_dir->path()).value(GbIniKey::BefundPfad), value);
    // Splitting on an optional '\r' finds the written line as a whole, which proves the value was
    // stored raw, without quoting or escaping.
    const QStringList lines = QString::fromLatin1(readBytes(iniPath())).split(QRegularExpression("\r?\n"));
    QVERIFY2(lines.contains(QStringLiteral("BefundPfad=") + value), qPrintable(lines.join(u'|')));
}

// A write touches only its own line. An existing key keeps its place and its spelling ("ibpfad")
// but loses the blanks around '='. A missing key goes after the last non-blank line of its
// section, and a missing section is appended at the end. An LF-only file stays LF and gains a
// final line end.
void TestSettings::writeKeepsTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    const QByteArray file = "; von Hand gepflegt\r\n"
                            "\r\n"
                            "[pfad]\r\n"
                            "ibpfad = alt:/alt.gdb\r\n"
                            "; Bilder\r\n"
                            "BildPfad=C:\\Bilder\r\n"
                            "\r\n"
                            "\r\n"
                            "[DRUCK]\r\n"
                            "Vorschau=JA\r\n";

    QTest::newRow("existing key keeps place and spelling")
        << file << "PFAD" << "IBPfad" << "neu:/neu.fdb"
        << QByteArray("; von Hand gepflegt\r\n"
                      "\r\n"
                      "[pfad]\r\n"
                      "ibpfad=neu:/neu.fdb\r\n"
                      "; Bilder\r\n"
                      "BildPfad=C:\\Bilder\r\n"
                      "\r\n"
                      "\r\n"
                      "[DRUCK]\r\n"
                      "Vorschau=JA\r\n");
    QTest::newRow("missing key goes before the section's trailing blank lines")
        << file << "PFAD" << "GBExPfad" << "E:\\"
        << QByteArray("; von Hand gepflegt\r\n"
                      "\r\n"
                      "[pfad]\r\n"
                      "ibpfad = alt:/alt.gdb\r\n"
                      "; Bilder\r\n"
                      "BildPfad=C:\\Bilder\r\n"
                      "GBExPfad=E:\\\r\n"
                      "\r\n"
                      "\r\n"
                      "[DRUCK]\r\n"
                      "Vorschau=JA\r\n");
    QTest::newRow("missing key in the last section")
        << file << "DRUCK" << "Extra" << "1"
        << QByteArray("; von Hand gepflegt\r\n"
                      "\r\n"
                      "[pfad]\r\n"
                      "ibpfad = alt:/alt.gdb\r\n"
                      "; Bilder\r\n"
                      "BildPfad=C:\\Bilder\r\n"
                      "\r\n"
                      "\r\n"
                      "[DRUCK]\r\n"
                      "Vorschau=JA\r\n"
                      "Extra=1\r\n");
    QTest::newRow("missing section goes to the end")
        << file << "SPRACHE" << "D" << "JA" << file + "[SPRACHE]\r\nD=JA\r\n";
    QTest::newRow("LF file stays LF, last line without line end")
        << QByteArray("[A]\nx=1\n[B]\ny=2") << "A" << "X" << "3" << QByteArray("[A]\nx=3\n[B]\ny=2\n");
}

void TestSettings::writeKeepsTheRestOfTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    writeBytes(iniPath(), before);
    IniFile(iniPath()).writeString(section, key, value);
    QCOMPARE(readBytes(iniPath()), after);
}

// Every accented letter must be stored as a single Latin-1 byte, and the UTF-8 form must not
// appear anywhere in the file.
void TestSettings::latin1RoundTrip()
{
    const QString umlauts = QStringLiteral("C:\\Befunde\\Jürgen Größe ÄÖÜ äöü ß é ÿ");
    IniFile(iniPath()).writeString(QStringLiteral("PFAD"), QStringLiteral("BefundPfad"), umlauts);

    const QByteArray bytes = readBytes(iniPath());
    QVERIFY2(bytes.contains("BefundPfad=" + umlauts.toLatin1()), bytes.constData());
    QVERIFY2(!bytes.contains(umlauts.toUtf8()), "the file must not be UTF-8");
    QCOMPARE(GbIni(m_dir->path()).value(GbIniKey::BefundPfad), umlauts);

    // A file written by another Latin-1 program.
    writeBytes(m_dir->filePath(QStringLiteral("GB_L.INI")), "[LASTLOGIN]\r\nNAME=M\xFCller\r\n");
    QCOMPARE(GbLIni(m_dir->path()).lastLoginName(), QStringLiteral("Müller"));
}

void TestSettings::textOutsideLatin1IsRefused_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("value");

    QTest::newRow("euro sign, file present") << true << QStringLiteral("Kosten in €");
    QTest::newRow("polish letter, file present") << true << QStringLiteral("C:\\Łódź");
    QTest::newRow("emoji, no file yet") << false << QStringLiteral("C:\\\U0001F600");
}

void TestSettings::textOutsideLatin1IsRefused()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, value);

    // The same starting content is used in every row where a file exists, so the byte comparison
    // at the end shows that nothing was written.
    const QByteArray before = "[PFAD]\r\nBildPfad=C:\\Bilder\r\n";
    if (fileExists)
        writeBytes(iniPath(), before);

    Preferences p = samplePreferences();
    p.bildPfad = value; // the last path: everything before it must stay unwritten as well
    // Both the whole preference write and a single writeString must throw IniFileError before they
    // store anything.
    QVERIFY_THROWS_EXCEPTION(IniFileError, GbIni(m_dir->path()).writePreferences(p));
    QVERIFY_THROWS_EXCEPTION(IniFileError,
                             IniFile(iniPath()).writeString(QStringLiteral("PFAD"), QStringLiteral("BildPfad"), value));

    if (fileExists)
        QCOMPARE(readBytes(iniPath()), before);
    else
        QVERIFY(!QFile::exists(iniPath()));
}

void TestSettings::writeFailureThrows_data()
{
    QTest::addColumn<bool>("readOnlyFolder");

    QTest::newRow("folder missing") << false;
    QTest::newRow("folder read-only") << true;
}

// The missing folder "fehlt" is never created by the failed write. The read-only case is skipped
// for root, because root can write there anyway.
void TestSettings::writeFailureThrows()
{
    QFETCH(bool, readOnlyFolder);

    QString folder = m_dir->filePath(QStringLiteral("fehlt"));
    const QByteArray before = "[HINWEISE]\r\nHINWEIS1=J\r\n";
    if (readOnlyFolder) {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the permission case needs an ordinary user");
        folder = m_dir->filePath(QStringLiteral("nurlesen"));
        QVERIFY(QDir().mkpath(folder));
        writeBytes(QDir(folder).filePath(QStringLiteral("GB.INI")), before);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }

    GbIni ini(folder);
    try {
        ini.setHinweisAnzeigen(false);
        QFAIL("a failed write must throw");
    } catch (const IniFileError& error) {
        // The message must carry the German failure text and the file's native path.
        QVERIFY2(error.message().contains(u"konnte nicht geschrieben werden"), error.what());
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(ini.path())), error.what());
    }

    if (readOnlyFolder) {
        // After the failure, the old bytes are still in place and the flag still reads J.
        QCOMPARE(readBytes(ini.path()), before);
        QVERIFY(ini.hinweisAnzeigen());
        // Write permission is given back so the temporary directory can delete the folder
        // afterwards.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}

// A file holding a DATENBANK account, in any case, must end up readable and writable by its owner
// only after either kind of write, even though it was readable by everyone before. Without an
// account, the permission bits stay as they were set.
void TestSettings::fileWithAnAccountIsWrittenForItsOwnerOnly_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("preferences"); // else the start notice flag
    QTest::addColumn<bool>("ownerOnly");

    const QByteArray account = "[DATENBANK]\r\nBenutzer=SYSDBA\r\nKennwort=geheim\r\n";
    const QByteArray noAccount = "[HINWEISE]\r\nHINWEIS1=J\r\n";
    QTest::newRow("notice flag, account") << account << false << true;
    QTest::newRow("preferences, account") << account << true << true;
    QTest::newRow("notice flag, account section in lower case") << QByteArray(account).replace("DATENBANK", "datenbank")
                                                                << false << true;
    QTest::newRow("notice flag, no account") << noAccount << false << false;
    QTest::newRow("preferences, no account") << noAccount << true << false;
}

void TestSettings::fileWithAnAccountIsWrittenForItsOwnerOnly()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, preferences);
    QFETCH(bool, ownerOnly);

    writeBytes(iniPath(), before);
    // The file starts out readable by group and others, so that removing those bits can be seen.
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                 | QFile::ReadOther));
    GbIni ini(m_dir->path());
    if (preferences)
        ini.writePreferences(samplePreferences());
    else
        ini.setHinweisAnzeigen(false);

    const QFile::Permissions permissions = QFile::permissions(iniPath());
    QVERIFY(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    const auto othersMay = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QCOMPARE(bool(permissions & othersMay), !ownerOnly);
    // The password can still be read afterwards, so the rewrite kept the account.
    if (ownerOnly)
        QCOMPARE(ini.databasePassword(), QStringLiteral("geheim"));
}

void TestSettings::yesNoCountsOnlyExactJa_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("set");

    QTest::newRow("JA") << QByteArray("JA") << true;
    QTest::newRow("JA with blanks in the file") << QByteArray("  JA ") << true;
    QTest::newRow("ja") << QByteArray("ja") << false;
    QTest::newRow("Ja") << QByteArray("Ja") << false;
    QTest::newRow("J") << QByteArray("J") << false;
    QTest::newRow("JAA") << QByteArray("JAA") << false;
    QTest::newRow("NEIN") << QByteArray("NEIN") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestSettings::yesNoCountsOnlyExactJa()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, set);

    // isJa gets the value untrimmed, so "  JA " is false here, while the same value read through
    // the file counts as JA; this shows the trimming happens at lookup.
    QCOMPARE(isJa(QString::fromLatin1(value)), set && value == "JA");

    // Every yes/no key, including those whose default is "JA".
    writeBytes(iniPath(), "[DRUCK]\r\nVorschau=" + value + "\r\n[SPRACHE]\r\nD=" + value + "\r\nGB=" + value
                              + "\r\n[TERMINANZEIGE]\r\nTerminVorschau=" + value + "\r\nHeute=" + value
                              + "\r\nWoche=" + value + "\r\nMonat=" + value + "\r\n2Monate=" + value
                              + "\r\nKommendeJahre=" + value + "\r\nGestern=" + value + "\r\nLetzteWoche=" + value
                              + "\r\nLetztenMonat=" + value + "\r\n");
    const GbIni ini(m_dir->path());
    const Preferences p = ini.readPreferences();
    // The list includes keys whose default is JA, so every value other than an exact JA has to
    // turn them off rather than fall back to the default.
    const bool all[] = {p.vorschau,   p.spracheDeutsch, p.spracheEnglisch, p.terminVorschau,
                        p.heute,      p.woche,          p.monat,           p.zweiMonate,
                        p.kommendeJahre, p.gestern,     p.letzteWoche,     p.letztenMonat,
                        ini.spracheDeutsch(), ini.spracheEnglisch(), ini.terminVorschau()};
    for (bool flag : all)
        QCOMPARE(flag, set);
}

void TestSettings::writePreferencesInDocumentedOrder()
{
    GbIni ini(m_dir->path());
    const Preferences p = samplePreferences();
    ini.writePreferences(p);

    const QByteArray bytes = readBytes(iniPath());
    // A file written from scratch gets the keys in this fixed order.
    QCOMPARE(keyOrder(bytes), QStringList({"DRUCK/Vorschau", "PFAD/IBPfad", "PFAD/GBExPfad", "PFAD/GBImPfad",
                                           "PFAD/BefundPfad", "PFAD/BildPfad", "SPRACHE/D", "SPRACHE/GB",
                                           "TERMINANZEIGE/TerminVorschau", "TERMINANZEIGE/Heute",
                                           "TERMINANZEIGE/Woche", "TERMINANZEIGE/Monat", "TERMINANZEIGE/2Monate",
                                           "TERMINANZEIGE/KommendeJahre", "TERMINANZEIGE/Gestern",
                                           "TERMINANZEIGE/LetzteWoche", "TERMINANZEIGE/LetztenMonat"}));
    const QString text = QString::fromLatin1(bytes);
    for (const char* line : {"Vorschau=NEIN", "IBPfad=praxis:e:\\interbase\\databases\\gb.gdb",
                             "GBExPfad=C:\\Export\\", "GBImPfad=", "BefundPfad=\\\\server\\befunde",
                             "BildPfad=C:\\Bilder mit Leerzeichen", "D=NEIN", "GB=JA", "TerminVorschau=NEIN",
                             "Heute=NEIN", "Woche=NEIN", "Monat=NEIN", "2Monate=NEIN", "KommendeJahre=NEIN",
                             "Gestern=JA", "LetzteWoche=NEIN", "LetztenMonat=NEIN"}) {
        QVERIFY2(text.contains(QString::fromLatin1(line) + u'\n'), line);
    }
    QCOMPARE(ini.readPreferences(), p);
    // HINWEIS1 is not part of Preferences, so writing them leaves the notice at its default of
    // shown.
    QVERIFY2(ini.hinweisAnzeigen(), "the start notice flag is not a preference");
}

// Existing keys keep their place and spelling ("heute" and the empty IBPfad), and the unrelated
// HINWEISE section stays intact. Missing keys are appended at the end of their own sections, and
// the missing DRUCK and SPRACHE sections are appended at the end of the file, in writing order.
void TestSettings::writePreferencesReplacesInPlace()
{
    writeBytes(iniPath(), "[TERMINANZEIGE]\r\n"
                          "heute=JA\r\n"
                          "[HINWEISE]\r\n"
                          "HINWEIS1=N\r\n"
                          "[PFAD]\r\n"
                          "IBPfad=\r\n");
    GbIni ini(m_dir->path());
    Preferences p = ini.readPreferences();
    QCOMPARE(p.ibPfad, QString());
    p.ibPfad = QStringLiteral("srv:/gb.fdb");
    selectPeriod(p, int(TerminZeitraum::KommendeJahre));
    ini.writePreferences(p);

    QCOMPARE(keyOrder(readBytes(iniPath())),
             QStringList({"TERMINANZEIGE/heute", "TERMINANZEIGE/TerminVorschau", "TERMINANZEIGE/Woche",
                          "TERMINANZEIGE/Monat", "TERMINANZEIGE/2Monate", "TERMINANZEIGE/KommendeJahre",
                          "TERMINANZEIGE/Gestern", "TERMINANZEIGE/LetzteWoche", "TERMINANZEIGE/LetztenMonat",
                          "HINWEISE/HINWEIS1", "PFAD/IBPfad", "PFAD/GBExPfad", "PFAD/GBImPfad", "PFAD/BefundPfad",
                          "PFAD/BildPfad", "DRUCK/Vorschau", "SPRACHE/D", "SPRACHE/GB"}));
    QVERIFY(!ini.hinweisAnzeigen());
    QCOMPARE(ini.readPreferences(), p);
}

void TestSettings::selectedPeriod_data()
{
    // When several keys are JA, the highest radio index wins. KommendeJahre has the highest index
    // even though saved files list it earlier, and no JA at all gives -1.
    QTest::addColumn<QList<int>>("set"); // radio indexes set to "JA"
    QTest::addColumn<int>("selected");

    using Z = TerminZeitraum;
    QTest::newRow("none") << QList<int>{} << -1;
    QTest::newRow("Heute only") << QList<int>{int(Z::Heute)} << int(Z::Heute);
    QTest::newRow("Monat only") << QList<int>{int(Z::Monat)} << int(Z::Monat);
    QTest::newRow("Heute and Woche") << QList<int>{int(Z::Heute), int(Z::Woche)} << int(Z::Woche);
    QTest::newRow("KommendeJahre is last despite its place in the file")
        << QList<int>{int(Z::KommendeJahre), int(Z::LetztenMonat)} << int(Z::KommendeJahre);
    QTest::newRow("2Monate and Gestern") << QList<int>{int(Z::ZweiMonate), int(Z::Gestern)} << int(Z::Gestern);
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << int(Z::KommendeJahre);
}

void TestSettings::selectedPeriod()
{
    QFETCH(QList<int>, set);
    QFETCH(int, selected);

    // Through the file, so the key of each radio index is checked too.
    static const char* const keysInRadioOrder[] = {"Heute",  "Woche",       "Monat",        "2Monate",
                                                   "Gestern", "LetzteWoche", "LetztenMonat", "KommendeJahre"};
    QByteArray file = "[TERMINANZEIGE]\r\n";
    for (int i = 0; i < 8; ++i)
        file += QByteArray(keysInRadioOrder[i]) + (set.contains(i) ? "=JA\r\n" : "=NEIN\r\n");
    writeBytes(iniPath(), file);

    const Preferences p = GbIni(m_dir->path()).readPreferences();
    QCOMPARE(::selectedPeriod(p), selected);

    // selectPeriod with the chosen index must leave exactly one flag set, or none for -1, so stray
    // JA flags from the file are cleared.
    Preferences chosen = p;
    selectPeriod(chosen, selected);
    QCOMPARE(::selectedPeriod(chosen), selected);
    const bool flags[] = {chosen.heute,   chosen.woche,       chosen.monat,        chosen.zweiMonate,
                          chosen.gestern, chosen.letzteWoche, chosen.letztenMonat, chosen.kommendeJahre};
    QCOMPARE(std::count(std::begin(flags), std::end(flags), true), selected < 0 ? 0 : 1);
}

void TestSettings::lastLoginName()
{
    // The last login name is kept in GB_L.INI under LASTLOGIN/NAME. A fresh folder reads as empty,
    // each set is visible both to a new object and to the same object, and GB.INI is never
    // created.
    GbLIni lastLogin(m_dir->path());
    QCOMPARE(lastLogin.lastLoginName(), QString());

    lastLogin.setLastLoginName(QStringLiteral("Jürgen"));
    QCOMPARE(GbLIni(m_dir->path()).lastLoginName(), QStringLiteral("Jürgen"));
    QCOMPARE(readBytes(m_dir->filePath(QStringLiteral("GB_L.INI"))).replace('\r', ""),
             QByteArray("[LASTLOGIN]\nNAME=J\xFCrgen\n"));
    QVERIFY2(!QFile::exists(iniPath()), "the last login lives in GB_L.INI only");

    lastLogin.setLastLoginName(QStringLiteral("admin"));
    QCOMPARE(lastLogin.lastLoginName(), QStringLiteral("admin"));
}

// QTEST_GUILESS_MAIN is enough here, since these tests use only files and no widgets.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
