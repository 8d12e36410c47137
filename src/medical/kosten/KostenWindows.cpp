/*
 * Cost windows: the editor prefills the invoice date for a new cost and reformats the two amount
 * fields when they are left. The print list appends a summary band whose sums come from re-running
 * the overview's current statement. The overview opens the chosen row as on a double-click and
 * refuses to print an empty list. showKostenJahr sets the context for one year's review, then
 * resets the year.
 */
#include "KostenWindows.h"

#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "families/RecordCommands.h"
#include "families/binder/FieldKinds.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"
#include "widgets/grid/ColumnSums.h"
#include "widgets/grid/DataGrid.h"

#include <QLocale>
#include <QPushButton>

namespace {

// Where the amounts stand in the printed line, in millimetres from the left margin.
constexpr double reBetragX = 95;
// Each "Summe:" label stands 20 to the left of its amount.
constexpr double erstBetragX = 150;
constexpr double amountWidth = 30;

// Summary text is 9-point bold, left-aligned unless another alignment is given.
report::TextStyle summaryStyle(Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    report::TextStyle style;
    style.font.size = 9;
    style.font.bold = true;
    style.alignment = alignment;
    return style;
}

} // namespace

TKostenNeuForm::TKostenNeuForm(QWidget* parent)
    : EditorWindow(kostenType(), parent)
{
    setObjectName(QStringLiteral("KostenNeuForm"));
    finishCreation();
    // Only in modus 0 is MaskEdit2 prefilled, with today as day.month.four-digit year.
    if (modus() == 0)
        setText(QStringLiteral("MaskEdit2"), Clock::today().toString(QStringLiteral("dd.MM.yyyy")));
}

void TKostenNeuForm::fieldLeft(const QString& name)
{
    // The base handling runs first; then Edit1 and Edit2 are redisplayed in their stored
    // hundredths form.
    EditorWindow::fieldLeft(name);
    if (name == QLatin1String("Edit1") || name == QLatin1String("Edit2"))
        static_cast<HundredthsBinding*>(binding(name))->showAsStored();
}

TPRN_KostenListeForm::TPRN_KostenListeForm(ListStatement statement)
    : PrintList(kostenType())
    , m_statement(std::move(statement))
{
}

// Decimal, integer and double sums are converted. Any other content, such as a null sum, stays 0
// and prints "0,00". For example, 1234.5 prints as "1.234,50".
QString TPRN_KostenListeForm::sumText(const db::Value& sum)
{
    double value = 0;
    if (const auto* decimal = std::get_if<db::Decimal>(&sum.storage()))
        value = decimal->toDouble();
    else if (const auto* whole = std::get_if<qint64>(&sum.storage()))
        value = double(*whole);
    else if (const auto* real = std::get_if<double>(&sum.storage()))
        value = *real;
    return QLocale(QLocale::German, QLocale::Germany).toString(value, 'f', 2);
}

report::ReportModel TPRN_KostenListeForm::model() const
{
    report::ListReport list = listReport();
    // A year of 0 means no year, and the title stays unchanged.
    const int year = kostenContext().listeJahr;
    if (year != 0)
        list.title += QStringLiteral(" ") + QString::number(year);
    report::ReportModel made = list.build();

    // The same SQL and values the list prints are run again, so the sums cover exactly the printed
    // rows.
    db::Query rows(transactionOf(DataModules::current(), kostenType().transaction), m_statement.sql);
    rows.bindAll(m_statement.values);
    rows.execute();
    // Sums are indexed like kostenType().grid. A missing amount column leaves its default value,
    // which prints as "0,00".
    const std::vector<db::Value> sums = columnSums(rows, m_statement.values, kostenType().grid);
    rows.close();
    db::Value reSum;
    db::Value erstSum;
    for (size_t c = 0; c < sums.size(); ++c) {
        if (kostenType().grid[c].field == QLatin1String("REBETRAG"))
            reSum = sums[c];
        else if (kostenType().grid[c].field == QLatin1String("ERSTBETRAG"))
            erstSum = sums[c];
    }
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The summary band is 14 high and opens with a rule across 277.
    report::Band summary { 14, false, {} };
    summary.elements.push_back(report::Line { QLineF(0, 1, 277, 1) });
    summary.elements.push_back(report::Label { QRectF(0, 3, 40, 5), QStringLiteral("Summen"), summaryStyle() });
    summary.elements.push_back(report::Label { QRectF(reBetragX - 20, 8, 20, 5), QStringLiteral("Summe:"), summaryStyle() });
    summary.elements.push_back(report::Label { QRectF(reBetragX, 8, amountWidth, 5), sumText(reSum), summaryStyle(right) });
    summary.elements.push_back(report::Label { QRectF(erstBetragX - 20, 8, 20, 5), QStringLiteral("Summe:"), summaryStyle() });
    summary.elements.push_back(report::Label { QRectF(erstBetragX, 8, amountWidth, 5), sumText(erstSum),
                                               summaryStyle(right) });
    made.summary = summary;
    return made;
}

TKostenUebsForm::TKostenUebsForm(QWidget* parent)
    : OverviewWindow(kostenType(), parent)
{
    setObjectName(QStringLiteral("KostenUebsForm"));
    finishCreation();
}

void TKostenUebsForm::changePressed()
{
    // The chosen cost opens as on a double-click.
    const int row = grid()->chosenRow();
    // Any row number below 1 counts as nothing chosen.
    if (row < 1) {
        explainChanging();
        return;
    }
    openEditorAt(row, 1);
}

void TKostenUebsForm::showPrintList()
{
    // An empty grid gives a message instead of a print list.
    if (grid()->rowCount() == 0) {
        dialogs::message(this, QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden."));
        return;
    }
    OverviewWindow::showPrintList();
}

std::unique_ptr<PrintList> TKostenUebsForm::printList() const
{
    // The current statement is passed so that the printed sums match the filtered grid.
    return std::make_unique<TPRN_KostenListeForm>(currentStatement());
}

bool TKostenUebsForm::deleteConfirmed()
{
    return dialogs::confirm(this, QStringLiteral("Möchten Sie den markierten Datensatz löschen?"));
}

void registerKostenWindows(CommandTable& table)
{
    registerPatientBoundRecord<TKostenUebsForm, TKostenNeuForm>(table, QStringLiteral("Kosten"), kostenContext(),
                                                                &SignedInUser::RechtKosten);
}

void showKostenJahr(QWidget* parent, const SignedInUser& user, int year)
{
    RecordContext& context = kostenContext();
    context.modus = modeFor(CommandKind::Uebersicht);
    // The list and patient default to the user's own PIDNR. RechtKosten decides whether all
    // patients are listed and whether another patient can be chosen.
    context.listePIDNR = user.BenutzerPIDNR;
    context.listeAlle = user.RechtKosten;
    context.patientPIDNR = user.BenutzerPIDNR;
    context.patientWahl = user.RechtKosten;
    context.listeJahr = year;
    {
        TKostenUebsForm overview(parent);
        if (overview.grid()->rowCount() == 0)
            dialogs::message(parent, QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden."));
        else
            modal::exec(overview);
    }
    // The reset keeps later cost overviews and print titles from staying on this year.
    context.listeJahr = 0;
}
