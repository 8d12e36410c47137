/*
 * Shows a fixed-size notice of four bold lines, a "don't show again" checkbox and a Weiter button.
 * Pressing the button writes the inverted checkbox state into the settings through GbIni and then
 * accepts the dialog. If that write throws IniFileError, the error is shown, but the dialog still
 * closes, so the notice cannot hold up the start.
 */
#include "THinweis1Form.h"

#include "data/settings/Settings.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

THinweis1Form::THinweis1Form(const QString& programDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_programDir(programDir)
{
    setObjectName(QStringLiteral("Hinweis1Form"));
    setWindowTitle(QStringLiteral("Wichtiger Hinweis"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    for (const QString& line : { QStringLiteral("HINWEIS:"),
                                 QStringLiteral("Bitte verwenden Sie beim ersten Anmelden als"),
                                 QStringLiteral("Benutzer-Name und Kennwort das Wort „salvoria“ und"),
                                 QStringLiteral("klein schreiben!") }) {
        auto* label = new QLabel(line, this);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
    }
    layout->addSpacing(16);
    m_dontShowAgain = new QCheckBox(QStringLiteral("Diese Fenster beim Start nicht mehr anzeigen"), this);
    m_dontShowAgain->setObjectName(QStringLiteral("CheckBox1"));
    layout->addWidget(m_dontShowAgain);
    auto* weiter = new QPushButton(QStringLiteral("&Weiter"), this);
    weiter->setObjectName(QStringLiteral("Button1"));
    weiter->setDefault(true);
    layout->addWidget(weiter, 0, Qt::AlignRight);
    connect(weiter, &QPushButton::clicked, this, &THinweis1Form::Button1Click);
    // The size is fixed only after every label, the checkbox and the button are in the layout, so
    // the size hint covers all of them; scaling to the screen comes afterwards.
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

void THinweis1Form::Button1Click()
{
    try {
        // The setting is stored negated: a ticked "don't show again" box stores false.
        GbIni(m_programDir).setHinweisAnzeigen(!m_dontShowAgain->isChecked());
    } catch (const IniFileError& error) {
        dialogs::message(this, error.message());
    }
    // Runs whether or not the settings write succeeded.
    accept();
}
