/*
 * Builds the five tabs of the preferences dialog into a given QTabWidget and returns pointers to
 * the controls that hold settings. Every widget gets an object name through named. addLines and
 * the period loop number their names on from a start value. These helpers only create and place
 * widgets and fill VoreinstControls; this file connects no signals and reads no settings. The tabs
 * are added in the order Drucken, Pfade, Sprache, Termine, Sicherung.
 */
#include "app/preferences/VoreinstPages.h"

#include "data/settings/Settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Constructs any widget type with forwarded constructor arguments and sets its object name. The
// widget has no parent until a layout or tab takes it.
template <typename T, typename... Args>
T* named(const char* name, Args&&... args)
{
    T* widget = new T(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// font() returns a copy, so the bold font has to be assigned back.
QLabel* label(const char* name, const QString& text, bool bold = false)
{
    auto* result = named<QLabel>(name, text);
    if (bold) {
        QFont font = result->font();
        font.setBold(true);
        result->setFont(font);
    }
    return result;
}

// The caller gives the page its layout by constructing one with the returned widget as parent.
QWidget* page(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* widget = named<QWidget>(name);
    pages->addTab(widget, caption);
    return widget;
}

// Lines of a note kept one label each, so the language script can replace them one by one.
void addLines(QVBoxLayout* layout, int firstLabel, const QStringList& lines)
{
    // Spacing 0 makes the separate labels read as one paragraph.
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    for (int i = 0; i < lines.size(); ++i) {
        // The names run on from firstLabel. With firstLabel 2 and four lines, the Drucken note
        // becomes Label2 to Label5, after Label1 for "Hinweis:".
        const QByteArray name = "Label" + QByteArray::number(firstLabel + i);
        column->addWidget(label(name.constData(), lines[i]));
    }
    layout->addLayout(column);
}

void addDruckenPage(QTabWidget* pages, VoreinstControls& controls)
{
    auto* layout = new QVBoxLayout(page(pages, "TabSheet1", QStringLiteral("Drucken")));
    auto* box = named<QGroupBox>("GroupBox1", QStringLiteral("Druck-Optionen"));
    auto* boxLayout = new QVBoxLayout(box);
    controls.vorschau = named<QCheckBox>("CheckBox1", QStringLiteral("Druckvorschau"));
    boxLayout->addWidget(controls.vorschau);
    layout->addWidget(box);
    layout->addSpacing(12);
    layout->addWidget(label("Label1", QStringLiteral("Hinweis:"), true));
    addLines(layout, 2,
             {QStringLiteral("Mit dieser Option können Sie festlegen, ob Sie beim"),
              QStringLiteral("Betätigen des Buttons \"Drucken\" sofort drucken möchten"),
              QStringLiteral("oder zunächst eine Druckvorschau auf dem Bildschirm"),
              QStringLiteral("wünschen (von der Sie dann auch drucken können).")});
    layout->addStretch();
}

void addPfadePage(QTabWidget* pages, VoreinstControls& controls)
{
    // Rows come in pairs: the label spans both columns in row 2*i, the field sits in row 2*i+1,
    // column 0, and its button in column 1. For i = 3, "Pfad für Befund-Dateien:" goes to row 6,
    // and Edit4 to row 7 with SpeedButton2 beside it.
    auto* grid = new QGridLayout(page(pages, "TabSheet2", QStringLiteral("Pfade")));
    const char* labels[] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    const QString texts[] = {QStringLiteral("Datenbankpfad und -name:"),
                             QStringLiteral("Pfad für Export von Gesundheitsdaten:"),
                             QStringLiteral("Pfad Import von Gesundheitsdaten:"),
                             QStringLiteral("Pfad für Befund-Dateien:"), QStringLiteral("Pfad für Bild-Dateien:")};
    const char* edits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    const char* buttons[] = {"SpeedButton11", "SpeedButton1", "SpeedButton2", "SpeedButton3"};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(label(labels[i], texts[i]), 2 * i, 0, 1, 2);
        controls.pfade[i] = named<QLineEdit>(edits[i]);
        grid->addWidget(controls.pfade[i], 2 * i + 1, 0);
        // Edit1, the database path, gets no search button, so pfadSuchen[k] belongs to pfade[k +
        // 1].
        if (i == 0)
            continue;
        auto* button = named<QToolButton>(buttons[i - 1]);
        button->setIcon(button->style()->standardIcon(QStyle::SP_DirOpenIcon));
        button->setToolTip(QStringLiteral("Pfad suchen"));
        button->setStatusTip(QStringLiteral("Pfad suchen"));
        controls.pfadSuchen[i - 1] = button;
        grid->addWidget(button, 2 * i + 1, 1);
    }
    // Rows 0 to 9 hold the five pairs; the stretch in row 10 keeps them at the top.
    grid->setRowStretch(10, 1);
}

void addSprachePage(QTabWidget* pages, VoreinstControls& controls)
{
    auto* layout = new QVBoxLayout(page(pages, "TabSheet3", QStringLiteral("Sprache")));
    layout->addWidget(label("Label11", QStringLiteral("Bitte wählen Sie eine Sprache aus:")));
    // Both buttons end up as children of the page widget, so Qt's auto-exclusivity makes them one
    // group, separate from the period buttons inside GroupBox2.
    controls.deutsch = named<QRadioButton>("RadioButton1", QStringLiteral("Deutsch"));
    controls.englisch = named<QRadioButton>("RadioButton2", QStringLiteral("Englisch"));
    layout->addWidget(controls.deutsch);
    layout->addWidget(controls.englisch);
    layout->addSpacing(12);
    layout->addWidget(label("Label12", QStringLiteral("Wichtiger Hinweis:"), true));
    // These lines become Label13 to Label17, after Label12 for the heading.
    addLines(layout, 13,
             {QStringLiteral("Andere Sprachen als Deutsch werden zur Zeit noch nicht"),
              QStringLiteral("voll unterstützt. Wir werden aber mit den nächsten Updates"),
              QStringLiteral("auch weitere Sprachen unterstützen. Bitte sehen Sie daher"),
              QStringLiteral("die mögliche Auswahl \"Englisch\" vorerst als Test an."),
              QStringLiteral("Danke für Ihr Verständnis.")});
    layout->addStretch();
}

void addTerminePage(QTabWidget* pages, VoreinstControls& controls)
{
    auto* layout = new QVBoxLayout(page(pages, "TabSheet4", QStringLiteral("Termine")));
    controls.terminVorschau = named<QCheckBox>("CheckBox2", QStringLiteral("Termine anzeigen"));
    layout->addWidget(controls.terminVorschau);
    auto* box = named<QGroupBox>("GroupBox2", QStringLiteral("für"));
    auto* boxLayout = new QVBoxLayout(box);
    // The order matters: index i is the position that terminZeitraum returns and setTerminZeitraum
    // takes.
    const QString periods[] = {QStringLiteral("heute und morgen"),       QStringLiteral("die nächsten 7 Tage"),
                               QStringLiteral("den nächsten Monat"),     QStringLiteral("die nächsten 2 Monate"),
                               QStringLiteral("gestern und vorgestern"), QStringLiteral("die letzten 7 Tage"),
                               QStringLiteral("den letzten Monat"),
                               QStringLiteral("dieses Jahr und die nächsten Jahre, ab heute")};
    for (int i = 0; i < 8; ++i) {
        // Names start after the two language buttons: index 0 is RadioButton3 and index 7 is
        // RadioButton10.
        const QByteArray name = "RadioButton" + QByteArray::number(i + 3);
        controls.zeitraeume[i] = named<QRadioButton>(name.constData(), periods[i]);
        boxLayout->addWidget(controls.zeitraeume[i]);
    }
    layout->addWidget(box);
    layout->addStretch();
}

void addSicherungPage(QTabWidget* pages, VoreinstControls& controls)
{
    auto* layout = new QVBoxLayout(page(pages, "TabSheetSicherung", QStringLiteral("Sicherung")));
    controls.sicherungBeimBeenden = named<QCheckBox>("SicherungBeimBeenden", QStringLiteral("Beim Beenden sichern"));
    layout->addWidget(controls.sicherungBeimBeenden);
    auto* row = new QHBoxLayout;
    auto* anzahlLabel = label("SicherungAnzahlLabel", QStringLiteral("Anzahl aufbewahrter Sicherungen:"));
    controls.sicherungAnzahl = named<QSpinBox>("SicherungAnzahl");
    // The range comes from BackupPreferences, so the spin box clamps any value outside
    // minAnzahl..maxAnzahl that load sets.
    controls.sicherungAnzahl->setRange(BackupPreferences::minAnzahl, BackupPreferences::maxAnzahl);
    anzahlLabel->setBuddy(controls.sicherungAnzahl);
    row->addWidget(anzahlLabel);
    row->addWidget(controls.sicherungAnzahl);
    row->addStretch();
    layout->addLayout(row);
    auto* note = label("SicherungHinweis",
                       QStringLiteral("Die Sicherungen liegen im Ordner „Sicherungen“ neben der Datenbankdatei; "
                                      "ältere Sicherungen darüber hinaus werden gelöscht. Eine Datenbank auf einem "
                                      "Server wird beim Beenden nicht gesichert: Bitte sichern Sie sie über "
                                      "„Datei“ ▸ „Datensicherung erstellen…“."));
    // The note is one long string, so it needs word wrap to fit the page width.
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
}

} // namespace

// The order of the calls is the order of the tabs; each call fills only its own members of
// controls.
VoreinstControls addVoreinstPages(QTabWidget* pages)
{
    VoreinstControls controls;
    addDruckenPage(pages, controls);
    addPfadePage(pages, controls);
    addSprachePage(pages, controls);
    addTerminePage(pages, controls);
    addSicherungPage(pages, controls);
    return controls;
}
