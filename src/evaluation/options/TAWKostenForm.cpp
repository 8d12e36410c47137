/*
 * Asks for the year and the form of the cost evaluation and stores both for the caller. wahl()
 * reports Liste or Grafik after Weiter and Abgebrochen otherwise, including when the window is
 * closed without a button.
 */
#include "TAWKostenForm.h"

#include "widgets/Clock.h"
#include "widgets/Look.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Years offered before the current one; with it the list holds 51 entries.
constexpr int yearsBack = 50;

} // namespace

TAWKostenForm::TAWKostenForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AWKostenForm"));
    setWindowTitle(QStringLiteral("Auswahloptionen für Kosten"));

    m_jahre = new QComboBox(this);
    m_jahre->setObjectName(QStringLiteral("ComboBox1"));
    m_jahre->setToolTip(QStringLiteral("Bitte die Jahreszahl vierstellig (JJJJ) eingeben!"));
    const int current = Clock::today().year();
    // Newest first, so index 0 is the current year.
    for (int year = current; year >= current - yearsBack; --year)
        m_jahre->addItem(QString::number(year));
    m_jahre->setCurrentIndex(0);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Jahr der Auswertung auswählen:"), this));
    yearRow->addWidget(m_jahre);
    yearRow->addStretch();

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    m_liste = new QRadioButton(QStringLiteral("Darstellung als Liste"), group);
    m_liste->setObjectName(QStringLiteral("RadioButton1"));
    auto* grafik = new QRadioButton(QStringLiteral("Darstellung als Grafik"), group);
    grafik->setObjectName(QStringLiteral("RadioButton2"));
    m_liste->setChecked(true);
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(m_liste);
    choices->addWidget(grafik);

    auto* weiter = new QPushButton(QStringLiteral("&Weiter"), this);
    weiter->setObjectName(QStringLiteral("Button1"));
    // Return triggers Weiter.
    weiter->setDefault(true);
    auto* beenden = new QPushButton(QStringLiteral("Be&enden"), this);
    beenden->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(weiter);
    buttons->addWidget(beenden);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(yearRow);
    layout->addWidget(group);
    layout->addLayout(buttons);
    look::paintBackground(this, look::editMode());

    connect(weiter, &QPushButton::clicked, this, &TAWKostenForm::Button1Click);
    connect(beenden, &QPushButton::clicked, this, &TAWKostenForm::Button2Click);
    // Wide enough for its caption beside the title bar's icon and buttons; the controls
    // alone made a window whose title was cut.
    QFont titleFont = font();
    titleFont.setBold(true);
    setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 140);
    look::scaleToScreen(this);
}

void TAWKostenForm::Button1Click()
{
    // Liste unless the second radio button was chosen.
    m_wahl = m_liste->isChecked() ? Liste : Grafik;
    // The combo box holds only number strings, so the conversion gives the shown year.
    m_jahr = m_jahre->currentText().toInt();
    accept();
}

void TAWKostenForm::Button2Click()
{
    // Set explicitly, though it is also the value before any click.
    m_wahl = Abgebrochen;
    reject();
}
