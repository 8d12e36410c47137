/*
 * Builds a record type's search dialog from its criteria; on start it writes a search condition
 * and a sort column into the type's shared RecordContext and accepts. The constructor clears the
 * previous condition and order. buildWindow makes one input per criterion (a combo box, a date
 * range or a line edit) and an optional order radio button, keeping m_inputs, m_orders and
 * m_untils index-aligned with the criteria. startSearch checks every criterion, or only the chosen
 * one for one-criterion types, through addEntered.
 */
#include "SearchWindow.h"

#include "FieldControls.h"
#include "core/SearchConditions.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/fields/DateField.h"
#include "widgets/fields/KeyFilter.h"
#include "widgets/fields/UpperCaseInput.h"
#include "widgets/Look.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The entry that means "no criterion": the blank one at the end, or none selected.
int noChoice(const QComboBox& list, const Criterion& criterion)
{
    // Fixed entries always get an empty item appended in buildWindow, and a database list keeps
    // its last item only with blankEntry, so in both cases the last item is the blank one. A
    // database list without blankEntry gets -1, which selects nothing.
    return criterion.blankEntry || !criterion.entries.isEmpty() ? list.count() - 1 : -1;
}

// What one statement parameter carries even when the condition doubles every character
// (telephone digits, escaped wildcards) and adds its wildcards.
constexpr int maxSearchText = 16000;

} // namespace

SearchWindow::SearchWindow(const RecordType& type, QWidget* parent)
    : QDialog(parent)
    , m_type(type)
    , m_context(*type.context)
{
    setWindowTitle(type.searchCaption);
    // The context is shared with the overview, so a cancelled dialog, or one accepted with nothing
    // entered, leaves it with no condition and no order.
    m_context.suchBedingung.clear();
    m_context.suchSortierung.clear();
    buildWindow();
    // Focus goes to the input named as the type's start field when one exists, otherwise to the
    // first input; with no criteria nothing gets focus.
    QWidget* start = m_inputs.empty() ? nullptr : m_inputs.front();
    for (QWidget* input : m_inputs)
        if (input->objectName() == m_type.searchStartField)
            start = input;
    if (start)
        start->setFocus();
}

void SearchWindow::buildWindow()
{
    auto* heading = new QLabel(QStringLiteral("Bitte eingeben:"), this);
    heading->setObjectName(QStringLiteral("Panel1"));
    heading->setContentsMargins(10, 8, 10, 8);
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    look::paintBackground(heading, look::editMode());

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    auto* orderHeading = new QLabel(m_type.searchHeading, this);
    grid->addWidget(orderHeading, 0, 2, Qt::AlignCenter);
    auto* orders = new QButtonGroup(this);
    int radioNumber = 0;
    int row = 1;
    for (const Criterion& criterion : m_type.criteria) {
        QWidget* input = nullptr;
        // A criterion becomes a combo box when it has fixed entries or a list statement; fixed
        // entries win when both are present.
        if (!criterion.entries.isEmpty() || !criterion.list.sql.isEmpty()) {
            auto* list = new QComboBox(this);
            if (!criterion.entries.isEmpty()) {
                list->addItems(criterion.entries);
                list->addItem(QString());
            } else {
                // A link-key list is filled as links, whose chosen key entry() reads back.
                // Patient-bound lists without the user's right are limited to the patient
                // onlyPatient returns.
                fieldcontrols::fill(list, criterion.list,
                                    criterion.shape == ConditionShape::LinkKey ? FieldKind::Link : FieldKind::Lookup,
                                    QString(), onlyPatient());
                // Without blankEntry the list's last item is removed, so noChoice's -1 leaves
                // nothing selected.
                if (!criterion.blankEntry)
                    list->removeItem(list->count() - 1);
            }
            list->setCurrentIndex(noChoice(*list, criterion));
            input = list;
        } else if (criterion.shape == ConditionShape::DateRange) {
            input = new DateField(this);
        } else {
            auto* edit = new QLineEdit(this);
            if (criterion.shape == ConditionShape::ContainsUpper)
                UpperCaseInput::install(edit);
            KeyFilter::install(edit, criterion.keys);
            edit->setToolTip(criterion.hint);
            input = edit;
        }
        input->setObjectName(criterion.control);
        // Date ranges keep their own width; every other input is at least 240 pixels wide.
        if (criterion.shape != ConditionShape::DateRange)
            input->setMinimumWidth(240);
        m_inputs.push_back(input);
        DateField* until = nullptr;
        QWidget* cell = input;
        // A date range puts the from-field, "bis:" and the until-field into one grid cell. Only
        // the from-field goes into m_inputs; the until-field goes into m_untils.
        if (criterion.shape == ConditionShape::DateRange) {
            until = new DateField(this);
            until->setObjectName(criterion.untilControl);
            cell = new QWidget(this);
            auto* range = new QHBoxLayout(cell);
            range->setContentsMargins(0, 0, 0, 0);
            range->addWidget(input);
            range->addWidget(new QLabel(QStringLiteral("bis:"), cell));
            range->addWidget(until);
            range->addStretch();
        }
        // Pushed for every criterion, as null when it is not a range, so m_untils stays
        // index-aligned with m_inputs and the criteria.
        m_untils.push_back(until);
        if (!criterion.heading.isEmpty()) {
            auto* heading = new QLabel(criterion.heading, this);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            // A section heading takes a row of its own across the label and input columns, and the
            // criterion moves down to the next row.
            grid->addWidget(heading, row++, 0, 1, 2);
        }
        grid->addWidget(new QLabel(criterion.label, this), row, 0, Qt::AlignRight);
        grid->addWidget(cell, row, 1);

        QRadioButton* radio = nullptr;
        // A row gets a radio button when the type searches by one criterion, or when the criterion
        // can set the sort order. All buttons share one exclusive QButtonGroup, so at most one is
        // checked.
        if (m_type.oneCriterion || !criterion.orderColumn.isEmpty() || criterion.orderByChosenEntry) {
            radio = new QRadioButton(this);
            radio->setObjectName(QStringLiteral("RadioButton%1").arg(++radioNumber));
            radio->setChecked(criterion.orderChecked);
            orders->addButton(radio);
            grid->addWidget(radio, row, 2, Qt::AlignCenter);
        }
        // Pushed even when null, keeping m_orders aligned with the criteria.
        m_orders.push_back(radio);
        if (m_type.oneCriterion) {
            // Changing a row's entry chooses it as the criterion.
            const auto choose = [radio] { radio->setChecked(true); };
            // The connect on until through QLineEdit::textEdited requires DateField to derive from
            // QLineEdit, so the static_cast also covers the from-field of a date range.
            if (auto* list = qobject_cast<QComboBox*>(input))
                connect(list, &QComboBox::currentIndexChanged, radio, choose);
            else
                connect(static_cast<QLineEdit*>(input), &QLineEdit::textEdited, radio, choose);
            if (until)
                connect(until, &QLineEdit::textEdited, radio, choose);
        }
        ++row;
    }

    auto* starten = new QPushButton(QStringLiteral("&Starten"), this);
    starten->setObjectName(QStringLiteral("Button1"));
    starten->setToolTip(QStringLiteral("Suche starten"));
    auto* beenden = new QPushButton(QStringLiteral("Be&enden"), this);
    beenden->setObjectName(QStringLiteral("Button2"));
    beenden->setToolTip(QStringLiteral("Fenster schließen"));
    auto* leeren = new QPushButton(QStringLiteral("Alle Felder &leeren"), this);
    leeren->setObjectName(QStringLiteral("Button3"));
    leeren->setToolTip(QStringLiteral("Alle Felder leeren"));
    // No button is an auto default and Starten is the dialog's default, so pressing Enter in the
    // dialog triggers Starten.
    for (QPushButton* button : { starten, beenden, leeren })
        button->setAutoDefault(false);
    starten->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(starten);
    buttons->addWidget(leeren);
    buttons->addWidget(beenden);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(heading);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 8, 14, 0);
    body->addLayout(grid);
    body->addSpacing(10);
    body->addLayout(buttons);
    layout->addLayout(body);

    connect(starten, &QPushButton::clicked, this, &SearchWindow::startSearch);
    connect(beenden, &QPushButton::clicked, this, &SearchWindow::reject);
    connect(leeren, &QPushButton::clicked, this, &SearchWindow::clearCriteria);
    // The size is fixed from the layout's hint once all rows exist, then scaled to the screen.
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

std::optional<QString> SearchWindow::onlyPatient() const
{
    // A patient is returned only for a patient-bound type whose user may not list all patients; it
    // is the context's suchPIDNR.
    if (!m_type.patientBinding.isBound() || m_context.listeAlle)
        return std::nullopt;
    return m_context.suchPIDNR;
}

QString SearchWindow::entry(size_t criterion) const
{
    QWidget* input = m_inputs[criterion];
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        // For a link-key list the value is the chosen record's key, not the text shown.
        if (m_type.criteria[criterion].shape == ConditionShape::LinkKey)
            return fieldcontrols::chosenKey(*list);
        // A blank or whitespace-only entry comes back empty, which addEntered treats as no
        // criterion.
        return list->currentText().trimmed().isEmpty() ? QString() : list->currentText();
    }
    return static_cast<QLineEdit*>(input)->text();
}

QString SearchWindow::tooLong(size_t criterion, const QString& text) const
{
    // A text longer than its column simply finds nothing; only one beyond what a statement
    // parameter can carry is refused.
    if (text.size() <= maxSearchText)
        return {};
    return QStringLiteral("Der Suchbegriff im Feld „%1“ ist zu lang: höchstens %2 Zeichen, eingegeben %3.")
        .arg(QString(m_type.criteria[criterion].label).remove(QLatin1Char(':')).trimmed(),
             QString::number(maxSearchText), QString::number(text.size()));
}

std::optional<size_t> SearchWindow::chosenCriterion() const
{
    for (size_t i = 0; i < m_orders.size(); ++i)
        if (m_orders[i] && m_orders[i]->isChecked())
            return i;
    return std::nullopt;
}

QString SearchWindow::addEntered(SearchCondition& condition, size_t criterion) const
{
    const Criterion& described = m_type.criteria[criterion];
    if (described.shape == ConditionShape::DateRange) {
        const auto* from = static_cast<DateField*>(m_inputs[criterion]);
        const DateField* until = m_untils[criterion];
        // Either side may be left empty, but a side that is filled in must be a valid date.
        for (const DateField* date : { from, until }) {
            if (!date->isEmpty() && !date->date().isValid())
                return QStringLiteral("Bitte ein gültiges Datum eingeben (TT.MM.JJJJ).");
        }
        // An empty side leaves the range open: the from-side defaults to 1 January 1900 and the
        // until-side to today. So filling only the from-side searches up to today.
        addDateRange(condition, described, from->isEmpty() ? QDate(1900, 1, 1) : from->date(),
                     until->isEmpty() ? Clock::today() : until->date());
        return {};
    }
    const QString text = entry(criterion);
    // An empty entry adds nothing and is not an error.
    if (text.isEmpty())
        return {};
    const QString problem = tooLong(criterion, text);
    return problem.isEmpty() ? addCondition(condition, described, text) : problem;
}

void SearchWindow::startSearch()
{
    SearchCondition condition;
    std::vector<size_t> searched;
    // Every criterion counts unless the type searches by one criterion. In that case only the
    // criterion whose radio button is checked counts, and none does when no button is checked,
    // which ends as an empty condition.
    if (!m_type.oneCriterion) {
        for (size_t i = 0; i < m_inputs.size(); ++i)
            searched.push_back(i);
    } else if (const std::optional<size_t> chosen = chosenCriterion()) {
        searched.push_back(*chosen);
    }
    for (const size_t i : searched) {
        // The first criterion that cannot be searched stops the search. Its message is shown,
        // focus moves to its input, and the dialog stays open with the context unchanged.
        if (const QString problem = addEntered(condition, i); !problem.isEmpty()) {
            dialogs::message(this, problem);
            m_inputs[i]->setFocus();
            return;
        }
    }
    // When nothing is entered the dialog is still accepted, after the type's optional notice, with
    // the condition and order left empty.
    if (condition.isEmpty()) {
        if (!m_type.nothingEntered.isEmpty())
            dialogs::message(this, m_type.nothingEntered);
        accept();
        return;
    }
    m_context.suchBedingung = condition;
    m_context.suchSortierung = m_type.defaultSearchOrder;
    // In one-criterion mode the radio button picks the criterion, not the order, so the type's
    // default order stays. Otherwise the checked button, if any, decides the order.
    for (size_t i = 0; i < m_orders.size() && !m_type.oneCriterion; ++i) {
        if (!m_orders[i] || !m_orders[i]->isChecked())
            continue;
        const Criterion& criterion = m_type.criteria[i];
        if (!criterion.orderByChosenEntry) {
            m_context.suchSortierung = criterion.orderColumn;
            continue;
        }
        // Ordered by the kind chosen beside it; without a choice the usual order stands.
        const qsizetype chosen = criterion.entries.indexOf(entry(i));
        // With entries {"A","B"} and entryColumns {"X","Y"}, choosing "B" gives index 1 and the
        // order X→Y becomes Y. An index outside entryColumns leaves the default order in place.
        if (chosen >= 0 && chosen < criterion.entryColumns.size())
            m_context.suchSortierung = criterion.entryColumns.at(chosen);
    }
    accept();
}

void SearchWindow::clearCriteria()
{
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        QWidget* input = m_inputs[i];
        if (auto* list = qobject_cast<QComboBox*>(input))
            list->setCurrentIndex(noChoice(*list, m_type.criteria[i]));
        else if (auto* date = qobject_cast<DateField*>(input))
            date->setText(QString());
        else
            static_cast<QLineEdit*>(input)->clear();
        if (m_untils[i])
            m_untils[i]->setText(QString());
    }
}
