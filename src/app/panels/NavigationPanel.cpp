/*
 * Builds three non-modal launcher dialogs, each from one Description: a header strip with logo,
 * title, optional extra buttons and Beenden, above two tabs of large buttons laid out three to a
 * row. Every button is tied to an item in the command table. It is enabled only when the table
 * reports that item available for the panel's CommandKind. Clicking it runs that command with the
 * panel's stored user, using the panel's parent as owner. The Closing mode adds one more way to
 * hide the panel: a left press on its background, or losing activation. Explicit mode adds none.
 */
#include "NavigationPanel.h"

#include "app/commands/CommandItems.h"
#include "widgets/Logo.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Columns in each tab's grid; buttonPage turns a running index into row index / 3 and column index
// % 3.
constexpr int buttonsPerRow = 3;

// An empty item means the command is looked up under the caption itself, so button("Arzt") yields
// caption and item both "Arzt".
NavigationPanel::Button button(const QString& caption, const QString& item = {}, bool hidden = false)
{
    return { caption, item.isEmpty() ? caption : item, hidden };
}

// Follows the order of commanditems::hilfsdaten() and gives two items shorter captions, while
// keeping their item names for the command lookup.
QList<NavigationPanel::Button> hilfsdatenButtons()
{
    QList<NavigationPanel::Button> buttons;
    for (const QString& item : commanditems::hilfsdaten()) {
        if (item == QLatin1String("Informationsherkunft"))
            buttons << button(QStringLiteral("Info-Herkunft"), item);
        else if (item == QLatin1String("Mehrwertsteuer"))
            buttons << button(QStringLiteral("MWSt-Sätze"), item);
        else if (item != QStringLiteral("Körperbereich"))
            buttons << button(item);
    }
    // Körperbereich is skipped inside the loop and appended here, so it always ends the tab and
    // appears even when the list above lacks it.
    buttons << button(QStringLiteral("Körperbereich"));
    return buttons;
}

// Shared by the edit and review panels, which offer the same buttons and differ only in name,
// caption, mode and closing; the Planung button is created hidden and the top strip stays empty.
NavigationPanel::Description listPanel(const QString& objectName, const QString& caption, CommandKind kind,
                                       NavigationPanel::Closing closing)
{
    return { objectName,
             caption,
             kind,
             closing,
             { button(QStringLiteral("Arznei")), button(QStringLiteral("Arzt")), button(QStringLiteral("Therapie")),
               button(QStringLiteral("Ereignis")), button(QStringLiteral("Hausapotheke")),
               button(QStringLiteral("Hersteller")), button(QStringLiteral("Krankenhaus")),
               button(QStringLiteral("Krankenkasse")), button(QStringLiteral("Lieferant")),
               button(QStringLiteral("Messwerte")), button(QStringLiteral("Patient")),
               button(QStringLiteral("Planung"), {}, true), button(QStringLiteral("Therapeut")),
               button(QStringLiteral("Kosten")) },
             hilfsdatenButtons(),
             {} };
}

} // namespace

// CustomizeWindowHint keeps only the title bar, system menu and close button named here, so the
// panel gets no minimize or maximize buttons.
NavigationPanel::NavigationPanel(const Description& description, CommandTable& commands, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_description(description)
    , m_commands(commands)
{
    setObjectName(description.objectName);
    setWindowTitle(description.caption);
    // Non-modal, so the main window stays usable while the panel is open.
    setModal(false);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel1"));
    look::paintBackground(strip, look::editMode());
    auto* stripLayout = new QHBoxLayout(strip);
    auto* picture = new QLabel(strip);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(productLogo(40));
    stripLayout->addWidget(picture);
    auto* title = new QLabel(description.caption.trimmed(), strip);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 3);
    title->setFont(titleFont);
    stripLayout->addWidget(title);
    stripLayout->addStretch();
    // Extra header buttons sit between the stretch and Beenden, so they line up at the right edge.
    for (const Button& b : description.topStrip)
        stripLayout->addWidget(makeButton(b, strip));
    auto* beenden = new QPushButton(QStringLiteral("Be&enden"), strip);
    beenden->setObjectName(QStringLiteral("BitBtnBeenden"));
    beenden->setAutoDefault(false);
    stripLayout->addWidget(beenden);
    // Beenden ignores the Closing mode and works in every panel.
    connect(beenden, &QPushButton::clicked, this, &QDialog::close);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    tabs->addTab(buttonPage(description.hauptdaten), QStringLiteral("Hauptdaten"));
    tabs->addTab(buttonPage(description.hilfsdaten), QStringLiteral("Hilfsdaten"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(strip);
    layout->addWidget(tabs);
    look::scaleToScreen(this);
}

QPushButton* NavigationPanel::makeButton(const Button& b, QWidget* parent)
{
    auto* push = new QPushButton(b.caption, parent);
    // The object name comes from the caption, not the item, so renamed buttons such as
    // Info-Herkunft are named after their shown text.
    push->setObjectName(commanditems::objectName(QStringLiteral("Button"), b.caption));
    push->setMinimumSize(150, 42);
    push->setAutoDefault(false);
    QFont font = push->font();
    font.setBold(true);
    push->setFont(font);
    push->setVisible(!b.hidden);
    // In this class, availability is read only here, when the button is built.
    push->setEnabled(m_commands.isAvailable(m_description.kind, b.item));
    const QString item = b.item;
    // The item is captured by value, so each button keeps its own command key after the Button
    // list is gone.
    connect(push, &QPushButton::clicked, this, [this, item] { open(item); });
    return push;
}

QWidget* NavigationPanel::buttonPage(const QList<Button>& buttons)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setSpacing(8);
    int index = 0;
    for (const Button& b : buttons) {
        QPushButton* push = makeButton(b, page);
        // Hidden buttons are still created and parented to the page but take no grid cell; index
        // advances only for placed buttons, so no gap appears.
        if (b.hidden)
            continue; // kept as an object, but never placed or shown
        grid->addWidget(push, index / buttonsPerRow, index % buttonsPerRow);
        ++index;
    }
    // Stretches the row after the last filled one so the buttons stay packed at the top: with 13
    // placed buttons, index is 13, the last button sits in row 4 and row 5 takes the spare height.
    grid->setRowStretch(index / buttonsPerRow + 1, 1);
    return page;
}

void NavigationPanel::open(const QString& item)
{
    // The record window gets the panel's own parent as owner, not the panel.
    QWidget* owner = parentWidget();
    if (m_description.closing == Closing::OnDeactivation)
        hide(); // the record window takes the focus, which closes this panel anyway
    m_commands.run(m_description.kind, item, owner, m_user);
    // Every mode hides the panel after a command, Explicit included, so the review panel also goes
    // away once a record window opens.
    hide();
}

void NavigationPanel::mousePressEvent(QMouseEvent* event)
{
    // Only presses that reach the dialog count; a button handles its own press, so clicking it
    // runs its command instead of closing.
    if (m_description.closing == Closing::OnBackgroundClick && event->button() == Qt::LeftButton) {
        hide();
        return;
    }
    QDialog::mousePressEvent(event);
}

void NavigationPanel::changeEvent(QEvent* event)
{
    // The base handler runs first, so the usual activation handling happens before the panel may
    // hide.
    QDialog::changeEvent(event);
    // isVisible skips the case where open() has already hidden the panel and the focus then moves
    // on to the record window.
    if (event->type() == QEvent::ActivationChange && m_description.closing == Closing::OnDeactivation && isVisible()
        && !isActiveWindow())
        hide();
}

// The only panel with its own button lists and a top-strip entry: Planung sits in the header but
// is hidden, and a left press on the background hides the panel.
TPOPUP_NEUFrm::TPOPUP_NEUFrm(CommandTable& commands, QWidget* parent)
    : NavigationPanel(
        { QStringLiteral("POPUP_NEUFrm"),
          QStringLiteral("  Neuer Eintrag"),
          CommandKind::Neu,
          Closing::OnBackgroundClick,
          { button(QStringLiteral("Arznei")), button(QStringLiteral("Krankenkasse")), button(QStringLiteral("Arzt")),
            button(QStringLiteral("Lieferant")), button(QStringLiteral("Hausapotheke")),
            button(QStringLiteral("Messwerte")), button(QStringLiteral("Hersteller")),
            button(QStringLiteral("Patient")), button(QStringLiteral("Kosten")), button(QStringLiteral("Therapie")),
            button(QStringLiteral("Krankenhaus")), button(QStringLiteral("Therapeut")),
            button(QStringLiteral("Ereignis")) },
          { button(QStringLiteral("Ansprechpartner")), button(QStringLiteral("Geräte")),
            button(QStringLiteral("Literatur")), button(QStringLiteral("Benutzer")) },
          { button(QStringLiteral("Planung"), {}, true) } },
        commands, parent)
{
}

// Hides as soon as another window becomes active.
TPOPUP_EDITFrm::TPOPUP_EDITFrm(CommandTable& commands, QWidget* parent)
    : NavigationPanel(listPanel(QStringLiteral("POPUP_EDITFrm"), QStringLiteral("  Eintrag bearbeiten"),
                                CommandKind::Bearbeiten, Closing::OnDeactivation),
                      commands, parent)
{
}

// Adds no automatic hiding: it stays open while other windows are used, until Beenden, the close
// button or a command hides it.
TPopup_ReviewFrm::TPopup_ReviewFrm(CommandTable& commands, QWidget* parent)
    : NavigationPanel(listPanel(QStringLiteral("Popup_ReviewFrm"), QStringLiteral("  Übersicht"),
                                CommandKind::Uebersicht, Closing::Explicit),
                      commands, parent)
{
}
