/*
 * A small dialog that takes a medication name or part of one. Only the "&Starten" button copies
 * the field into m_suchtext and accepts, so closing the dialog any other way leaves suchtext()
 * empty, which searchMedication treats as showing all medications again.
 */
#include "TSuMArzneilisteForm.h"

#include "widgets/fields/UpperCaseInput.h"
#include "widgets/Look.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSuMArzneilisteForm::TSuMArzneilisteForm(QWidget* parent)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("SuMArzneilisteForm"));
    setWindowTitle(QStringLiteral("Suchen in der Arzneiliste"));
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_name->setMinimumWidth(260);
    // Capitals are enforced on the name field.
    UpperCaseInput::install(m_name);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Arznei-Name:"), m_name);

    auto* heading = new QLabel(QStringLiteral("Hinweise zum Suchen:"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* hints = new QLabel(QStringLiteral("In das Eingabefeld können der ganze Name der Arznei oder aber nur ein\n"
                                            "Teil des Namens eingegeben werden. Um alle Arzneien wieder anzuzei-\n"
                                            "gen, bitte das Eingabefeld einfach leer lassen. Die Ergebnisse werden in\n"
                                            "der Auswahlliste des Fensters angezeigt."),
                             this);

    auto* start = new QPushButton(QStringLiteral("&Starten"), this);
    start->setObjectName(QStringLiteral("Button1"));
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, [this] {
        // The text is taken at click time, just before accept.
        m_suchtext = m_name->text();
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(heading);
    layout->addWidget(hints);
    layout->addWidget(start, 0, Qt::AlignRight);
    // The dialog is fixed to the layout's size hint, then scaled to the screen.
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}
