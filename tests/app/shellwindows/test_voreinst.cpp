/*
 * Tests the preferences window TVoreinstForm against a GB.INI kept in a temporary program folder.
 * Each test writes the file it needs through ProgramFolder, builds the form, and reads or sets its
 * controls by object name. It then checks either the controls or the exact file text left after
 * Save or Cancel. For the folder-browser tests, ScriptedModal queues a callback before the click,
 * and that callback drives the TDurchsuchenForm dialog while it runs modally. ScriptedDialogs
 * collects message boxes so they are never shown. checkedPeriod and periodSection tie the eight
 * date-range keys to RadioButton3 through RadioButton10.
 */
#include "app/language/MultiLanguage.h"
#include "app/language/PropertyWriter.h"
#include "app/language/ScriptParser.h"
#include "app/language/ScriptResource.h"
#include "app/preferences/TDurchsuchenForm.h"
#include "app/preferences/TVoreinstForm.h"
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

// The keys are listed in radio order, so entry i belongs to RadioButton(i+3): Heute is
// RadioButton3 and KommendeJahre is RadioButton10. The saved file uses a different order, with
// KommendeJahre right after 2Monate, so tests that loop over this list look for each line and
// never check their order.
const char* const kPeriodKeys[] = {"Heute", "Woche", "Monat", "2Monate", "Gestern", "LetzteWoche", "LetztenMonat",
                                   "KommendeJahre"};

// A program folder of its own per test, with GB.INI written as given.
class ProgramFolder {
public:
    // Each instance owns a fresh QTemporaryDir, which is removed when the object goes out of
    // scope, so no two tests ever share a GB.INI.
    ProgramFolder() { QVERIFY(m_dir.isValid()); }

    QString path() const { return m_dir.path(); }
    QString iniPath() const { return m_dir.filePath(QStringLiteral("GB.INI")); }

    // The text is written as Latin-1 bytes, the encoding the settings tests require of GB.INI.
    // WriteOnly discards any earlier content.
    void writeIni(const QString& text) const
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
    }

    // Returns an empty string when the file cannot be opened, so a missing file and an empty file
    // look the same; missingFileGivesTheDefaults relies on this to show that nothing was written.
    QString readIni() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    // mkpath also creates intermediate folders, so "Mein Ordner/Befunde" creates both levels. The
    // absolute path is returned so it can be compared with what the browser puts into the field.
    QString subfolder(const QString& name) const
    {
        QDir(m_dir.path()).mkpath(name);
        return QDir(m_dir.path()).absoluteFilePath(name);
    }

private:
    QTemporaryDir m_dir;
};

// Looks up a descendant widget by object name. A missing name aborts the whole run through qFatal
// instead of failing one check, because every later step would dereference the result.
template <typename T>
T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("control %s missing", name);
    return found;
}

// Joins the names of all checked buttons among RadioButton3..10. An empty result means none is
// checked, and two joined names would reveal a second checked button, so comparing with a single
// name proves exactly one.
QString checkedPeriod(const TVoreinstForm& form)
{
    QString checked;
    for (int i = 3; i <= 10; ++i) {
        const QByteArray name = "RadioButton" + QByteArray::number(i);
        if (control<QRadioButton>(form, name.constData())->isChecked())
            checked += QString::fromLatin1(name);
    }
    return checked;
}

// Writes all eight keys, using JA for those listed and NEIN for the rest; for example, {"Gestern"}
// gives Gestern=JA and seven NEIN lines.
QString periodSection(const QStringList& ja)
{
    QString text = QStringLiteral("[TERMINANZEIGE]\n");
    for (const char* key : kPeriodKeys)
        text += QStringLiteral("%1=%2\n").arg(QLatin1String(key), ja.contains(QLatin1String(key)) ? "JA" : "NEIN");
    return text;
}

// The drive is chosen by its item data, and the check that the tree's root has moved to that drive
// comes before the folder is selected, because model->index(folder) has to resolve inside the
// shown tree.
void choose(QDialog& browser, const QString& drive, const QString& folder)
{
    auto* drives = control<QComboBox>(browser, "DriveComboBox1");
    drives->setCurrentIndex(drives->findData(drive));
    auto* tree = control<QTreeView>(browser, "DirectoryListBox1");
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    QVERIFY(model);
    QCOMPARE(model->filePath(tree->rootIndex()), drive);
    tree->setCurrentIndex(model->index(folder));
}

} // namespace

class TestVoreinst : public QObject {
    Q_OBJECT

private slots:
    void creatingWithoutShowingLoadsTheSettings();
    void missingFileGivesTheDefaults();
    void bothLanguagesSetSelectEnglish();
    void periodKeysSelectOneRadioButton_data();
    void periodKeysSelectOneRadioButton();
    void savingWritesEveryKeyInOrder();
    void emptyDatabaseFieldWritesEmptyLocation();
    void closingWithoutSavingWritesNothing();
    void failedWriteIsReportedAndTheWindowStays();
    void handedOverLanguageTranslatesAndGermanRestores();
    void scriptAddressesRealControlsInBothLanguages();
    void folderBrowserOkFillsTheField_data();
    void folderBrowserOkFillsTheField();
    void closingTheFolderBrowserKeepsTheField();
    void folderBrowserStartsAtTheFieldsFolder();
    void backupSettingsLoadAndSave_data();
    void backupSettingsLoadAndSave();
};

// Building the form without showing it already fills every control from the file. Keys that are
// absent, such as Woche, count as not set. CheckBox1 follows DRUCK/Vorschau, RadioButton2 follows
// GB=JA, and the last compare shows that reading back the unchanged controls gives exactly what
// was loaded.
void TestVoreinst::creatingWithoutShowingLoadsTheSettings()
{
    ProgramFolder folder;
    folder.writeIni(QStringLiteral("[DRUCK]\nVorschau=NEIN\n"
                                   "[PFAD]\nIBPfad=dbserver:/data/gb.fdb\nGBExPfad=/export\nGBImPfad=/import\n"
                                   "BefundPfad=/befunde\nBildPfad=/bilder\n"
                                   "[SPRACHE]\nD=NEIN\nGB=JA\n"
                                   "[TERMINANZEIGE]\nTerminVorschau=NEIN\nHeute=NEIN\nMonat=JA\n"));
    const TVoreinstForm form(QString(), folder.path());

    QVERIFY(!form.isVisible());
    QVERIFY(!control<QCheckBox>(form, "CheckBox1")->isChecked());
    QCOMPARE(control<QLineEdit>(form, "Edit1")->text(), QStringLiteral("dbserver:/data/gb.fdb"));
    QCOMPARE(control<QLineEdit>(form, "Edit2")->text(), QStringLiteral("/export"));
    QCOMPARE(control<QLineEdit>(form, "Edit3")->text(), QStringLiteral("/import"));
    QCOMPARE(control<QLineEdit>(form, "Edit4")->text(), QStringLiteral("/befunde"));
    QCOMPARE(control<QLineEdit>(form, "Edit5")->text(), QStringLiteral("/bilder"));
    QVERIFY(!control<QRadioButton>(form, "RadioButton1")->isChecked());
    QVERIFY(control<QRadioButton>(form, "RadioButton2")->isChecked());
    QVERIFY(!control<QCheckBox>(form, "CheckBox2")->isChecked());
    QVERIFY(!form.terminVorschau());
    QCOMPARE(checkedPeriod(form), QStringLiteral("RadioButton5"));
    QCOMPARE(form.terminZeitraum(), int(TerminZeitraum::Monat));
    QVERIFY(form.loadedPreferences().monat);
    QVERIFY(!form.loadedPreferences().heute);
    QCOMPARE(form.preferences(), form.loadedPreferences());
}

// Without a GB.INI the form shows print preview on, German, date preview on and the first period
// (RadioButton3, Heute), and merely constructing it creates no file.
void TestVoreinst::missingFileGivesTheDefaults()
{
    ProgramFolder folder;
    const TVoreinstForm form(QString(), folder.path());
    QVERIFY(control<QCheckBox>(form, "CheckBox1")->isChecked());
    QVERIFY(control<QRadioButton>(form, "RadioButton1")->isChecked());
    QVERIFY(!control<QRadioButton>(form, "RadioButton2")->isChecked());
    QVERIFY(form.terminVorschau());
    QCOMPARE(checkedPeriod(form), QStringLiteral("RadioButton3"));
    QCOMPARE(control<QLineEdit>(form, "Edit2")->text(), QString());
    QVERIFY(!folder.readIni().size());
}

// When both D and GB are JA, the English button wins over the German one.
void TestVoreinst::bothLanguagesSetSelectEnglish()
{
    ProgramFolder folder;
    folder.writeIni(QStringLiteral("[SPRACHE]\nD=JA\nGB=JA\n"));
    const TVoreinstForm form(QString(), folder.path());
    QVERIFY(!control<QRadioButton>(form, "RadioButton1")->isChecked());
    QVERIFY(control<QRadioButton>(form, "RadioButton2")->isChecked());
}

// When several keys are JA, the one latest in radio order is shown, and saving then writes only
// that key as JA. For example, Heute and Woche give RadioButton4 and a saved Woche=JA, while
// "none" leaves every button unchecked and saves all eight keys as NEIN.
void TestVoreinst::periodKeysSelectOneRadioButton_data()
{
    QTest::addColumn<QStringList>("ja");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("savedJa");

    QTest::newRow("none") << QStringList{} << QString() << QString();
    QTest::newRow("one") << QStringList{"Gestern"} << "RadioButton7" << "Gestern";
    QTest::newRow("later in radio order wins") << QStringList{"Heute", "Woche"} << "RadioButton4" << "Woche";
    QTest::newRow("coming years come last in radio order")
        << QStringList{"KommendeJahre", "LetztenMonat", "Heute"} << "RadioButton10" << "KommendeJahre";
    QTest::newRow("last month before coming years only")
        << QStringList{"2Monate", "LetztenMonat", "Gestern"} << "RadioButton9" << "LetztenMonat";
}

void TestVoreinst::periodKeysSelectOneRadioButton()
{
    QFETCH(QStringList, ja);
    QFETCH(QString, checked);
    QFETCH(QString, savedJa);
    ProgramFolder folder;
    folder.writeIni(periodSection(ja));
    TVoreinstForm form(QString(), folder.path());
    QCOMPARE(checkedPeriod(form), checked);

    // save() is called directly, without showing the form or clicking a button.
    form.save();
    for (const char* key : kPeriodKeys) {
        // The leading newline anchors the key to the start of a line; without it, "Monat=NEIN"
        // would also match inside "LetztenMonat=NEIN".
        const QString line =
            QStringLiteral("\n%1=%2\n").arg(QLatin1String(key), savedJa == QLatin1String(key) ? "JA" : "NEIN");
        QVERIFY2(folder.readIni().contains(line), qPrintable(line));
    }
}

// Every control is changed and then Save is clicked. The expected text fixes each section and key
// in order, including SICHERUNG with its unchanged defaults (BeimBeenden=NEIN, Anzahl=5).
// RadioButton8 comes out as LetzteWoche=JA.
void TestVoreinst::savingWritesEveryKeyInOrder()
{
    ProgramFolder folder;
    TVoreinstForm form(QString(), folder.path());
    control<QCheckBox>(form, "CheckBox1")->setChecked(false);
    control<QLineEdit>(form, "Edit1")->setText(QStringLiteral("dbserver:/data/gb.fdb"));
    control<QLineEdit>(form, "Edit2")->setText(QStringLiteral("/export"));
    control<QLineEdit>(form, "Edit3")->setText(QStringLiteral("/import"));
    control<QLineEdit>(form, "Edit4")->setText(QStringLiteral("/befunde"));
    control<QLineEdit>(form, "Edit5")->setText(QStringLiteral("/Eigene Bilder"));
    control<QRadioButton>(form, "RadioButton2")->setChecked(true);
    control<QCheckBox>(form, "CheckBox2")->setChecked(false);
    control<QRadioButton>(form, "RadioButton8")->setChecked(true);

    form.show();
    QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);

    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(folder.readIni(), QStringLiteral("[DRUCK]\nVorschau=NEIN\n"
                                              "[PFAD]\nIBPfad=dbserver:/data/gb.fdb\nGBExPfad=/export\n"
                                              "GBImPfad=/import\nBefundPfad=/befunde\nBildPfad=/Eigene Bilder\n"
                                              "[SPRACHE]\nD=NEIN\nGB=JA\n"
                                              "[TERMINANZEIGE]\nTerminVorschau=NEIN\nHeute=NEIN\nWoche=NEIN\n"
                                              "Monat=NEIN\n2Monate=NEIN\nKommendeJahre=NEIN\nGestern=NEIN\n"
                                              "LetzteWoche=JA\nLetztenMonat=NEIN\n"
                                              "[SICHERUNG]\nBeimBeenden=NEIN\nAnzahl=5\n"));
}

// A cleared field is saved as an empty IBPfad, and GbIni then reports an empty location instead of
// the default gb.fdb path in the program folder.
void TestVoreinst::emptyDatabaseFieldWritesEmptyLocation()
{
    ProgramFolder folder;
    folder.writeIni(QStringLiteral("[PFAD]\nIBPfad=dbserver:/data/gb.fdb\n"));
    TVoreinstForm form(QString(), folder.path());
    control<QLineEdit>(form, "Edit1")->clear();
    form.show();
    QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);

    QVERIFY(folder.readIni().contains(QStringLiteral("[PFAD]\nIBPfad=\n")));
    QCOMPARE(GbIni(folder.path()).databaseLocation(), QString());
}

// Button2 rejects the dialog, and the file keeps its old bytes even though Edit1 was edited.
void TestVoreinst::closingWithoutSavingWritesNothing()
{
    ProgramFolder folder;
    folder.writeIni(QStringLiteral("[PFAD]\nIBPfad=alt\n"));
    TVoreinstForm form(QString(), folder.path());
    control<QLineEdit>(form, "Edit1")->setText(QStringLiteral("neu"));
    form.show();
    QTest::mouseClick(control<QPushButton>(form, "Button2"), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(folder.readIni(), QStringLiteral("[PFAD]\nIBPfad=alt\n"));
}

// The Guard captures message boxes for its scope. Exactly one message must name the failing key,
// the form must stay open, and GB.INI must not exist afterwards, which shows the refusal happens
// before anything is written.
void TestVoreinst::failedWriteIsReportedAndTheWindowStays()
{
    testsupport::ScriptedDialogs::Guard dialogs;
    ProgramFolder folder;
    TVoreinstForm form(QString(), folder.path());
    // A character GB.INI (Latin-1) cannot hold makes the write fail before anything is stored.
    control<QLineEdit>(form, "Edit2")->setText(QStringLiteral("/export/\u20AC"));
    form.show();
    QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);
    QCOMPARE(dialogs->messages().size(), 1);
    QVERIFY(dialogs->lastMessage().contains(QStringLiteral("GBExPfad")));
    QVERIFY(form.isVisible());
    QVERIFY(!QFile::exists(folder.iniPath()));
}

// A language name passed to the constructor translates the form at once, and switching to Deutsch
// brings back the German script texts. A form built with an empty language keeps its built-in
// texts instead: its Button2 reads "Be&enden" rather than the script's "&Abbruch", and its
// language() stays empty.
void TestVoreinst::handedOverLanguageTranslatesAndGermanRestores()
{
    ProgramFolder folder;
    TVoreinstForm form(QStringLiteral("English"), folder.path());
    auto* pages = control<QTabWidget>(form, "PageControl1");
    QCOMPARE(form.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(control<QPushButton>(form, "Button1")->text(), QStringLiteral("&Save"));
    // Both buttons keep an access key in both languages.
    QCOMPARE(control<QPushButton>(form, "Button2")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(pages->tabText(0), QStringLiteral("Print"));
    QCOMPARE(pages->tabText(3), QStringLiteral("Dates"));
    QCOMPARE(control<QRadioButton>(form, "RadioButton10")->text(),
             QStringLiteral("this year and the following years, from now on"));
    QCOMPARE(control<QLabel>(form, "Label6")->text(), QStringLiteral("Path and name of the database:"));

    form.multilanguage()->setLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Voreinstellungen"));
    QCOMPARE(control<QPushButton>(form, "Button1")->text(), QStringLiteral("&Speichern"));
    QCOMPARE(control<QPushButton>(form, "Button2")->text(), QStringLiteral("&Abbruch"));
    QCOMPARE(pages->tabText(0), QStringLiteral("Drucken"));
    QCOMPARE(control<QRadioButton>(form, "RadioButton10")->text(),
             QStringLiteral("dieses Jahr und die nächsten Jahre, ab heute"));
    QCOMPARE(control<QLabel>(form, "Label6")->text(), QStringLiteral("Datenbankpfad und -name:"));

    const TVoreinstForm untranslated(QString(), folder.path());
    QCOMPARE(control<QPushButton>(untranslated, "Button2")->text(), QStringLiteral("Be&enden"));
    QCOMPARE(untranslated.multilanguage()->language(), QString());
}

// The script resource must hold 34 German assignments and the same number of English ones, paired
// by index with the same target. Each must apply to a real control of the form, and a failure
// prints the target name.
void TestVoreinst::scriptAddressesRealControlsInBothLanguages()
{
    ProgramFolder folder;
    TVoreinstForm form(QString(), folder.path());
    const QStringList script = multilanguage::readScript(QStringLiteral(":/lang/Voreinst.txt"));
    const auto deutsch = multilanguage::assignmentsFor(script, QStringLiteral("Deutsch"));
    const auto english = multilanguage::assignmentsFor(script, QStringLiteral("English"));
    QCOMPARE(deutsch.size(), 34);
    QCOMPARE(english.size(), deutsch.size());
    for (qsizetype i = 0; i < deutsch.size(); ++i) {
        QCOMPARE(english[i].target, deutsch[i].target);
        QVERIFY2(multilanguage::applyAssignment(&form, deutsch[i]), qPrintable(deutsch[i].target));
        QVERIFY2(multilanguage::applyAssignment(&form, english[i]), qPrintable(english[i].target));
    }
}

// Each speed button opens the browser for one field under its own German caption.
void TestVoreinst::folderBrowserOkFillsTheField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");

    QTest::newRow("export") << "SpeedButton11" << "Edit2" << "Pfad für Export suchen";
    QTest::newRow("import") << "SpeedButton1" << "Edit3" << "Pfad für Import suchen";
    QTest::newRow("findings") << "SpeedButton2" << "Edit4" << "Pfad für Befunde suchen";
    QTest::newRow("pictures") << "SpeedButton3" << "Edit5" << "Pfad für Grafiken suchen";
}

// The browser runs modally inside the click, so its callback has to be queued before the click.
// The test then expects exactly one modal, TDurchsuchenForm, and the field to hold the chosen
// folder with native separators.
void TestVoreinst::folderBrowserOkFillsTheField()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, caption);
    ProgramFolder folder;
    const QString chosen = folder.subfolder(QStringLiteral("Mein Ordner/Befunde"));
    testsupport::ScriptedModal::Guard modal;
    QString shownCaption;
    // The lambda captures by reference and runs while mouseClick is still in progress, so
    // shownCaption is filled in before the checks below.
    modal->then([&](QDialog& browser) {
        shownCaption = browser.windowTitle();
        choose(browser, QStringLiteral("/"), chosen);
        QTest::mouseClick(control<QPushButton>(browser, "Button1"), Qt::LeftButton);
    });

    TVoreinstForm form(QString(), folder.path());
    form.show();
    QTest::mouseClick(control<QToolButton>(form, button.toLatin1().constData()), Qt::LeftButton);

    QCOMPARE(modal->opened(), QStringList{QStringLiteral("TDurchsuchenForm")});
    QCOMPARE(shownCaption, caption);
    QCOMPARE(control<QLineEdit>(form, field.toLatin1().constData())->text(), QDir::toNativeSeparators(chosen));
}

// A different folder is selected and the browser is then rejected, so the field must keep
// "/bisher"; this shows that only OK copies the selection back.
void TestVoreinst::closingTheFolderBrowserKeepsTheField()
{
    ProgramFolder folder;
    const QString other = folder.subfolder(QStringLiteral("anders"));
    testsupport::ScriptedModal::Guard modal;
    modal->then([&](QDialog& browser) {
        choose(browser, QStringLiteral("/"), other);
        browser.reject();
    });

    TVoreinstForm form(QString(), folder.path());
    auto* edit = control<QLineEdit>(form, "Edit4");
    edit->setText(QStringLiteral("/bisher"));
    form.show();
    QTest::mouseClick(control<QToolButton>(form, "SpeedButton2"), Qt::LeftButton);

    QCOMPARE(modal->opened().size(), 1);
    QCOMPARE(edit->text(), QStringLiteral("/bisher"));
}

// The browser is used on its own here: OK without any selection returns the start folder, in
// native separators.
void TestVoreinst::folderBrowserStartsAtTheFieldsFolder()
{
    ProgramFolder folder;
    const QString start = folder.subfolder(QStringLiteral("Start"));
    TDurchsuchenForm browser;
    browser.setStartFolder(start);
    browser.show();
    QTest::mouseClick(control<QPushButton>(browser, "Button1"), Qt::LeftButton);
    QCOMPARE(browser.result(), int(QDialog::Accepted));
    QCOMPARE(browser.folder(), QDir::toNativeSeparators(start));
}

// An absent section gives off and 5. Only an exact "JA" switches the option on, and a count that
// is not a number, or is 0, falls back to 5.
void TestVoreinst::backupSettingsLoadAndSave_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("shownOn");
    QTest::addColumn<int>("shownCount");
    QTest::newRow("absent: off, five") << "" << false << 5;
    QTest::newRow("on, three") << "[SICHERUNG]\nBeimBeenden=JA\nAnzahl=3\n" << true << 3;
    QTest::newRow("lower-case ja, count not a number") << "[SICHERUNG]\nBeimBeenden=ja\nAnzahl=drei\n" << false << 5;
    QTest::newRow("count out of range") << "[SICHERUNG]\nBeimBeenden=JA\nAnzahl=0\n" << true << 5;
}

void TestVoreinst::backupSettingsLoadAndSave()
{
    QFETCH(QString, section);
    QFETCH(bool, shownOn);
    QFETCH(int, shownCount);
    ProgramFolder folder;
    folder.writeIni(section);
    TVoreinstForm form(QString(), folder.path());
    auto* beimBeenden = control<QCheckBox>(form, "SicherungBeimBeenden");
    auto* anzahl = control<QSpinBox>(form, "SicherungAnzahl");
    QCOMPARE(beimBeenden->isChecked(), shownOn);
    QCOMPARE(anzahl->value(), shownCount);

    // Both values are changed away from what was loaded, with the check box flipped and the count
    // set to 12, so the saved text proves the controls are written rather than the old file
    // content copied.
    beimBeenden->setChecked(!shownOn);
    anzahl->setValue(12);
    form.show();
    QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY2(folder.readIni().contains(QStringLiteral("[SICHERUNG]\nBeimBeenden=%1\nAnzahl=12\n")
                                           .arg(shownOn ? "NEIN" : "JA")),
             qPrintable(folder.readIni()));
    // Reading back through GbIni checks that the written text also parses to the same values.
    const BackupPreferences saved = GbIni(folder.path()).readBackupPreferences();
    QCOMPARE(saved.beimBeenden, !shownOn);
    QCOMPARE(saved.anzahl, 12);
}

// QTEST_MAIN sets up an application that can show widgets, which the form and the mouse clicks
// need.
QTEST_MAIN(TestVoreinst)
#include "test_voreinst.moc"
