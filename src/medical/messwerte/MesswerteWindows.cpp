/*
 * Measurement windows: the editor focuses the temperature field and stores both additional values
 * as 0 when both are empty. The print list replaces its detail band with one laid out from the
 * printedGroups table, one labelled one-decimal field per value. The overview refuses to print an
 * empty list. Registration binds both windows to the RechtMesswerte right.
 */
#include "MesswerteWindows.h"

#include "families/RecordCommands.h"
#include "widgets/Dialogs.h"
#include "widgets/grid/DataGrid.h"

#include <QWidget>

namespace {

// The printed groups of a set: a heading and its labelled values.
struct PrintedGroup {
    const char* heading;
    // Each pair is a label and the report field printed beside it.
    std::vector<std::pair<const char*, const char*>> values; // label, field
};

const std::vector<PrintedGroup>& printedGroups()
{
    // The table is built once, on the first call. Group order is column order from left to right.
    // The first three groups have 5 values each, the laboratory group 20.
    static const std::vector<PrintedGroup> groups {
        { "Allgemein:",
          { { "Temperatur:", "TEMPERGET" }, { "Blutdruck, Systole:", "SYSGET" }, { "Blutdruck, Diastole:", "DIAGET" },
            { "Blutzucker:", "ZUCKERGET" }, { "Puls:", "PU" } } },
        { "Kleines Blutbild:",
          { { "Erythrozyten:", "ERYGET" }, { "Retikulozyten:", "RETGET" }, { "Hämoglobin:", "HAEMGLOGET" },
            { "Leukozyten:", "LEUKOGET" }, { "Thrombozyten:", "THROMBOGET" } } },
        { "Differentialblutbild:",
          { { "segmentk. Neutrophile:", "SEGGET" }, { "stabk. Neutrophile:", "STABGET" }, { "Eosinophile:", "EOSGET" },
            { "Monozyten:", "MONOGET" }, { "Lymphozyten:", "LYMPHGET" } } },
        { "Laborwerte:",
          { { "Calcium:", "CAGET" }, { "Eisen:", "FEGET" }, { "Glukose:", "GLUCGET" }, { "Harnsäure:", "HARNSGET" },
            { "Harnstoff:", "HARNGET" }, { "Kalium:", "KGET" }, { "Kreatinin:", "CREAGET" },
            { "Gesamteiweiss:", "PROTEINGET" }, { "IgA:", "IGAGET" }, { "IgG:", "IGGGET" }, { "IgM:", "IGMGET" },
            { "ALT:", "ALTGET" }, { "AST:", "ASTGET" }, { "LDH:", "LDHGET" }, { "Lipase:", "LIPGET" },
            { "Alkal. Phosphatase:", "ALKGET" }, { "Amylase:", "AMYGET" }, { "GOT:", "GOTGET" }, { "GPT:", "GPTGET" },
            { "GGT:", "GGTGET" } } },
    };
    return groups;
}

report::TextStyle printStyle(bool bold)
{
    report::TextStyle style;
    style.font.size = 9;
    style.font.bold = bold;
    return style;
}

// One set: its date and time, then the groups side by side; the laboratory values, four
// times as many, in two columns.
report::Band setBand()
{
    constexpr double line = 4.5;
    constexpr double labelWidth = 38;
    constexpr double valueWidth = 14;
    // A column is 38 + 14 + 3 = 55 wide.
    constexpr double column = labelWidth + valueWidth + 3;
    constexpr int rowsPerColumn = 10;
    // Height is 6 + 4.5 × 11 + 4 = 59.5: the heading row plus ten value rows, with margins.
    report::Band band { 6 + line * (rowsPerColumn + 1) + 4, false, {} };
    // Each value is a label with a one-decimal field directly to its right.
    const auto value = [&band](double x, double y, const char* label, const char* field) {
        band.elements.push_back(report::Label { QRectF(x, y, labelWidth, line), QString::fromUtf8(label), printStyle(false) });
        band.elements.push_back(report::Field { QRectF(x + labelWidth, y, valueWidth, line), { QString::fromLatin1(field) },
                                                report::Format::OneDecimal, printStyle(false) });
    };
    band.elements.push_back(report::Label { QRectF(0, 0, 15, 5), QStringLiteral("Datum:"), printStyle(true) });
    band.elements.push_back(report::Field { QRectF(15, 0, 25, 5), { QStringLiteral("DATUM") }, report::Format::Date,
                                            printStyle(true) });
    band.elements.push_back(report::Label { QRectF(42, 0, 12, 5), QStringLiteral("Zeit:"), printStyle(true) });
    band.elements.push_back(report::Field { QRectF(54, 0, 20, 5), { QStringLiteral("ZEIT") }, report::Format::Text,
                                            printStyle(true) });
    double x = 0;
    for (const PrintedGroup& group : printedGroups()) {
        band.elements.push_back(report::Label { QRectF(x, 6, column, line), QString::fromUtf8(group.heading),
                                                printStyle(true) });
        for (size_t i = 0; i < group.values.size(); ++i) {
            // Integer division moves values 10 to 19 into a second column. For example, i = 12
            // lands at x + 55 and y = 6 + 4.5 × 3 = 19.5.
            const double columnX = x + column * double(i / rowsPerColumn);
            value(columnX, 6 + line * double(1 + i % rowsPerColumn), group.values[i].first, group.values[i].second);
        }
        // Groups start at 0, 55, 110 and 165, so x ends at 220 and the rule reaches 275.
        x += column;
    }
    // The laboratory values take a second column.
    band.elements.push_back(report::Line { QLineF(0, band.height - 1, x + column, band.height - 1) });
    return band;
}

} // namespace

TMesswerteNeuForm::TMesswerteNeuForm(QWidget* parent)
    : EditorWindow(messwerteType(), parent)
{
    setObjectName(QStringLiteral("MesswerteNeuForm"));
    finishCreation();
    // Focus goes to Edit1 only if that control exists.
    if (QWidget* temperatur = control(QStringLiteral("Edit1")))
        temperatur->setFocus();
}

void TMesswerteNeuForm::completeInput(StoredValues& input) const
{
    // Two empty additional values are stored as 0, one empty as nothing.
    auto isEmpty = [&input](const char* column) {
        // A column absent from input counts as not empty, so it leaves the values unchanged.
        for (const auto& [stored, value] : input)
            if (stored == QLatin1String(column))
                return value.isNull();
        return false;
    };
    // If either value is filled, both are kept as entered.
    if (!isEmpty("ZUSATZ1ZAHL") || !isEmpty("ZUSATZ2ZAHL"))
        return;
    // Both are empty here, so both become 0.
    for (auto& [column, value] : input)
        if (column == QLatin1String("ZUSATZ1ZAHL") || column == QLatin1String("ZUSATZ2ZAHL"))
            value = db::Value(0);
}

TPRN_MWUebsFrm::TPRN_MWUebsFrm()
    : PrintList(messwerteType())
{
}

report::ReportModel TPRN_MWUebsFrm::model() const
{
    report::ListReport list = listReport();
    // The generated detail band is replaced by the grouped set band.
    list.detail = setBand();
    return list.build();
}

TMesswerteForm::TMesswerteForm(QWidget* parent)
    : OverviewWindow(messwerteType(), parent)
{
    setObjectName(QStringLiteral("MesswerteForm"));
    finishCreation();
}

void TMesswerteForm::showPrintList()
{
    // An empty grid gives a message instead of a print list.
    if (grid()->rowCount() == 0) {
        dialogs::message(this, QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden."));
        return;
    }
    OverviewWindow::showPrintList();
}

std::unique_ptr<PrintList> TMesswerteForm::printList() const
{
    return std::make_unique<TPRN_MWUebsFrm>();
}

bool TMesswerteForm::deleteConfirmed()
{
    return dialogs::confirm(this, QStringLiteral("Möchten Sie den markierten Datensatz löschen?"));
}

void registerMesswerteWindows(CommandTable& table)
{
    // The registration is tied to the RechtMesswerte right.
    registerPatientBoundRecord<TMesswerteForm, TMesswerteNeuForm>(table, QStringLiteral("Messwerte"),
                                                                    messwerteContext(), &SignedInUser::RechtMesswerte);
}
