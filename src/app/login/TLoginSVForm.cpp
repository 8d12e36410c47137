/*
 * Sign-in dialog that only collects a name and a password. It pre-fills the last name from the
 * settings and puts the focus on the password. An event filter on both fields turns Enter into
 * moving on from the name, or into signing in from the password. Button1Click copies both texts
 * and accepts; Button2Click empties them and rejects, so callers read the result through the
 * getters after exec.
 */
#include "TLoginSVForm.h"

#include "data/settings/Settings.h"
#include "widgets/Logo.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A pointSize of 0 keeps the label font's size and only makes it bold.
QLabel* boldLabel(const QString& text, QWidget* parent, int pointSize = 0)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

} // namespace

TLoginSVForm::TLoginSVForm(const QString& programDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("LoginSVForm"));
    setWindowTitle(QStringLiteral("Ihr Salvoria"));

    auto* ihr = boldLabel(QStringLiteral("Ihr"), this, 16);
    auto* salvoria = boldLabel(QStringLiteral("Salvoria"), this, 22);
    salvoria->setStyleSheet(QStringLiteral("color: navy;"));
    auto* anmeldung = boldLabel(QStringLiteral("Anmeldung"), this, 13);
    QFont underlined = anmeldung->font();
    underlined.setUnderline(true);
    // The underline is added to the font boldLabel already made bold and enlarged.
    anmeldung->setFont(underlined);
    anmeldung->setStyleSheet(QStringLiteral("color: red;"));
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setPixmap(productLogo(96));

    const QString hint = QStringLiteral("Bitte Gross- und Kleinschreibung beachten!");
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit2"));
    m_name->setToolTip(hint);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Edit1"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setToolTip(hint);

    auto* anmelden = new QPushButton(QStringLiteral("An&melden"), this);
    anmelden->setObjectName(QStringLiteral("Button1"));
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    abbruch->setObjectName(QStringLiteral("Button2"));
    // Enter is handled per field below, never by a default button.
    anmelden->setAutoDefault(false);
    abbruch->setAutoDefault(false);

    auto* title = new QVBoxLayout;
    title->addWidget(ihr);
    title->addWidget(salvoria);
    title->addSpacing(8);
    title->addWidget(anmeldung);
    title->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setVerticalSpacing(6);
    // The grid has three columns. The title spans the first two and the logo sits right in the
    // third. Labels and fields span all three, and the buttons take columns 1 and 2, leaving
    // column 0 empty so they sit on the right.
    layout->addLayout(title, 0, 0, 1, 2);
    layout->addWidget(logo, 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(boldLabel(QStringLiteral("Benutzer-Name"), this), 1, 0, 1, 3);
    layout->addWidget(m_name, 2, 0, 1, 3);
    layout->addWidget(boldLabel(QStringLiteral("Kennwort"), this), 3, 0, 1, 3);
    layout->addWidget(m_password, 4, 0, 1, 3);
    layout->setRowMinimumHeight(5, 10);
    layout->setRowStretch(5, 1); // a larger screen's extra height goes above the buttons
    layout->addWidget(anmelden, 6, 1);
    layout->addWidget(abbruch, 6, 2);
    // The minimum width of 340 feeds into sizeHint, so the fixed size is at least that wide before
    // scaling.
    setMinimumWidth(340);
    setFixedSize(sizeHint());
    look::scaleToScreen(this);

    // The name field is pre-filled, so the focus goes straight to the password below.
    m_name->setText(GbLIni(programDir).lastLoginName());
    m_name->installEventFilter(this);
    m_password->installEventFilter(this);
    connect(anmelden, &QPushButton::clicked, this, &TLoginSVForm::Button1Click);
    connect(abbruch, &QPushButton::clicked, this, &TLoginSVForm::Button2Click);
    m_password->setFocus();
}

bool TLoginSVForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter key count.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_name)
                m_password->setFocus();
            else
                Button1Click();
            // The key is consumed, so the line edit itself never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TLoginSVForm::Button1Click()
{
    // The name is remembered by the start-up once the user check accepted it.
    m_anmeldeKennwort = m_password->text();
    m_anmeldeName = m_name->text();
    accept();
}

void TLoginSVForm::Button2Click()
{
    // Any values from an earlier accept are cleared, so a cancel always leaves both getters empty.
    m_anmeldeName.clear();
    m_anmeldeKennwort.clear();
    reject();
}
