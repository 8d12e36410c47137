/*
 * Builds the evaluation panel: a top bar with the logo and an end button, and two tabs of large
 * buttons for the event report, the cost evaluation and three measurement charts. bigButton makes
 * each button and page places them two to a row; the constructor then connects each button to its
 * handler. Every handler opens its window with the panel's parent and the user last given through
 * setUser, then closes the panel, except when the cost choice comes back cancelled.
 * registerEvaluationPanel enters the panel as the "Auswertung" shell window, whose setInputs hands
 * the user to an existing panel.
 */
#include "TPopup_AuswertFrm.h"

#include "evaluation/charts/TKostenGrafikForm.h"
#include "evaluation/options/TAWKostenForm.h"
#include "evaluation/options/TEreignisAWForm.h"
#include "evaluation/report/TPRN_GesundheitsRepForm.h"
#include "families/CommandTable.h"
#include "medical/kosten/KostenWindows.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"
#include "widgets/Logo.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Every large button is at least 150 by 42 with a bold caption. It is not auto-default, so
// focusing it never makes it the dialog's default button.
QPushButton* bigButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(150, 42);
    button->setAutoDefault(false);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

// Button i goes to row i / 2, column i % 2, in the order given. For the three measurement buttons
// that gives row 0 with two buttons and row 1 with the third alone in column 0.
QWidget* page(std::initializer_list<QPushButton*> buttons)
{
    auto* made = new QWidget;
    auto* grid = new QGridLayout(made);
    grid->setSpacing(8);
    int index = 0;
    for (QPushButton* button : buttons) {
        // The buttons are created with the dialog as their parent and are moved onto the page
        // here.
        button->setParent(made);
        grid->addWidget(button, index / 2, index % 2);
        ++index;
    }
    // A stretching row after the last used row keeps the buttons at the top of the page. With
    // three buttons, index ends at 3, so row 3 / 2 + 1 = 2 takes the spare height.
    grid->setRowStretch(index / 2 + 1, 1);
    return made;
}

} // namespace

TPopup_AuswertFrm::TPopup_AuswertFrm(const CommandTable& commands, QWidget* parent)
    : QDialog(parent)
    , m_commands(commands)
{
    setObjectName(QStringLiteral("Popup_AuswertFrm"));
    setWindowTitle(QStringLiteral("Messwerte anzeigen"));

    auto* top = new QWidget(this);
    auto* bar = new QHBoxLayout(top);
    auto* picture = new QLabel(top);
    picture->setPixmap(productLogo(40));
    auto* end = new QPushButton(QStringLiteral("Be&enden"), top);
    end->setObjectName(QStringLiteral("Button1"));
    end->setAutoDefault(false);
    bar->addWidget(picture);
    bar->addStretch();
    bar->addWidget(end);
    look::paintBackground(top, look::editMode());

    QPushButton* ereignisse = bigButton("BitBtn7", QStringLiteral("Ereignisse"), this);
    QPushButton* kosten = bigButton("BitBtn8", QStringLiteral("Kosten"), this);
    QPushButton* blutdruck = bigButton("BitBtn1", QStringLiteral("Blutdruck"), this);
    QPushButton* gewicht = bigButton("BitBtn2", QStringLiteral("Gewicht"), this);
    QPushButton* temperatur = bigButton("BitBtn3", QStringLiteral("Temperatur"), this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    // Tab 0 holds events and costs; showEvent returns to it each time the panel is shown.
    m_tabs->addTab(page({ ereignisse, kosten }), QStringLiteral("Ereignisse / Kosten"));
    m_tabs->addTab(page({ blutdruck, gewicht, temperatur }), QStringLiteral("Messwerte"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(top);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addWidget(m_tabs);
    layout->addLayout(body);

    connect(end, &QPushButton::clicked, this, &QDialog::close);
    connect(ereignisse, &QPushButton::clicked, this, &TPopup_AuswertFrm::BitBtn7Click);
    connect(kosten, &QPushButton::clicked, this, &TPopup_AuswertFrm::BitBtn8Click);
    // The three measurement buttons differ only in the shell command name they hand to openChart.
    connect(blutdruck, &QPushButton::clicked, this, [this] { openChart(QStringLiteral("TAWBlutdruckForm")); });
    connect(gewicht, &QPushButton::clicked, this, [this] { openChart(QStringLiteral("TAWGewichtForm")); });
    connect(temperatur, &QPushButton::clicked, this, [this] { openChart(QStringLiteral("TAWTempForm")); });
    look::scaleToScreen(this);
}

void TPopup_AuswertFrm::showEvent(QShowEvent* event)
{
    // The tab is reset before the base handler runs, so the panel never appears on the tab that
    // was left open last time.
    m_tabs->setCurrentIndex(0);
    QDialog::showEvent(event);
}

void TPopup_AuswertFrm::openChart(const QString& chart)
{
    // The chart gets the panel's parent rather than the panel, because the panel closes right
    // after. The result of runShellCommand is not checked, so an unregistered name just closes the
    // panel.
    m_commands.runShellCommand(chart, parentWidget(), m_user);
    close();
}

void TPopup_AuswertFrm::BitBtn7Click()
{
    // The options dialog is a local that is shown modally; its choice is read only after exec
    // returns.
    TEreignisAWForm options(m_user, parentWidget());
    modal::exec(options);
    // A report exists only when the options gave a usable choice; otherwise the user is told the
    // selection is cancelled. The panel closes in both cases.
    if (const std::optional<Gesundheitsreport>& report = options.gesundheitsreport())
        TPRN_GesundheitsRepForm(*report).preview(parentWidget());
    else
        dialogs::message(parentWidget(),
                         QStringLiteral("Es wurden keine verwertbaren Daten eingegeben, daher wird die Auswahl abgebrochen!"));
    close();
}

void TPopup_AuswertFrm::BitBtn8Click()
{
    TAWKostenForm options(parentWidget());
    modal::exec(options);
    // Only Abgebrochen returns early and leaves the panel open. Liste shows the year's costs and
    // Grafik shows a modal chart for the same year.
    switch (options.wahl()) {
    case TAWKostenForm::Abgebrochen:
        return;
    case TAWKostenForm::Liste:
        showKostenJahr(parentWidget(), m_user, options.jahr());
        break;
    case TAWKostenForm::Grafik: {
        TKostenGrafikForm chart(options.jahr(), m_user, parentWidget());
        modal::exec(chart);
        break;
    }
    }
    close();
}

void registerEvaluationPanel(CommandTable& table)
{
    table.addShellWindow(QStringLiteral("Auswertung"),
                         { [](QWidget* parent, const CommandTable& commands) -> QWidget* {
                               return new TPopup_AuswertFrm(commands, parent);
                           },
                           [](QWidget* window, const SignedInUser& user) {
                               // The cast holds because the create function above always makes a
                               // TPopup_AuswertFrm for this entry.
                               static_cast<TPopup_AuswertFrm*>(window)->setUser(user);
                           } });
}
