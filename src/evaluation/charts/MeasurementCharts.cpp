/*
 * Describes the three measured quantities as static ChartQuantity values and registers one shell
 * command per window class. Each command copies the signed-in user's PIDNR and measured-values
 * right into the shared measured-values context. It then creates the window, whose constructor
 * reads that context, and runs it maximised and modal.
 */
#include "MeasurementCharts.h"

#include "core/types/MesswerteType.h"
#include "families/CommandTable.h"
#include "widgets/Modal.h"

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor darkBlue(0, 0, 160);
const QColor darkGreen(0, 128, 64);
const QColor green(0, 128, 0);

const ChartQuantity& temperature()
{
    // Built once on first call and kept for the program's life, as each window holds its quantity
    // by reference; axis 33 to 43, year editable.
    static const ChartQuantity quantity {
        "AWTempForm", QStringLiteral("Temperatur-Auswertung"), QStringLiteral("Temperaturverlauf"), 33, 43,
        QStringLiteral("[° Celsius]"),
        { { "TEMPERATUR", QStringLiteral("Wert: "), QStringLiteral("Temperatur im Mittel"),
            QStringLiteral("Maximum Temperatur"), QStringLiteral("Minimum Temperatur"), red, darkBlue, darkGreen } },
        true, QStringLiteral("Temperatur-Übersicht")
    };
    return quantity;
}

const ChartQuantity& weight()
{
    static const ChartQuantity quantity {
        "AWGewichtForm", QStringLiteral("Gewichtsauswertung"), QStringLiteral("Gewichtsverlauf"), 2, 180,
        QStringLiteral("[kg]"),
        { { "KOERPERGEWICHT", QStringLiteral("Wert: "), QStringLiteral("Gewicht im Mittel"),
            QStringLiteral("Maximum Gewicht"), QStringLiteral("Minimum Gewicht"), red, blue, darkGreen } },
        true, QStringLiteral("Gewicht-Übersicht")
    };
    return quantity;
}

const ChartQuantity& bloodPressure()
{
    // Two curves, systole then diastole, with the diastole alone drawn as rectangles at its
    // points; the year list is not editable here.
    static const ChartQuantity quantity {
        "AWBlutdruckForm", QStringLiteral("Blutdruck-Auswertung"), QStringLiteral("Blutdruckverlauf"), 40, 300,
        QStringLiteral("[mm Hg]"),
        { { "BLUTDRUCKSYS", QStringLiteral("Wert, Systole: "), QStringLiteral("Blutdruck, Systole im Mittel"),
            QStringLiteral("Maximum Blutdruck, Systole"), QStringLiteral("Minimum Blutdruck, Systole"), red, blue,
            darkGreen },
          { "BLUTDRUCKDIA", QStringLiteral("Wert, Diastole: "), QStringLiteral("Blutdruck, Diastole im Mittel"),
            QStringLiteral("Maximum Blutdruck, Diastole"), QStringLiteral("Minimum Blutdruck, Diastole"), red, blue,
            green, true } },
        false, QStringLiteral("Blutdruck-Übersicht")
    };
    return quantity;
}

template <typename Window>
void addChart(CommandTable& table, const QString& name)
{
    table.addShellCommand(name, [](QWidget* parent, const SignedInUser& user, CommandKind) {
        // Set before the window is constructed, since the constructor copies them; each run of a
        // command overwrites the previous values.
        messwerteContext().listePIDNR = user.BenutzerPIDNR;
        messwerteContext().listeAlle = user.RechtMesswerte;
        // The window is destroyed when the command returns after modal::exec.
        Window window(parent);
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        modal::exec(window);
    });
}

} // namespace

TAWTempForm::TAWTempForm(QWidget* parent) : MeasurementChartWindow(temperature(), parent) { }

TAWGewichtForm::TAWGewichtForm(QWidget* parent) : MeasurementChartWindow(weight(), parent) { }

TAWBlutdruckForm::TAWBlutdruckForm(QWidget* parent) : MeasurementChartWindow(bloodPressure(), parent) { }

void registerMeasurementCharts(CommandTable& table)
{
    addChart<TAWTempForm>(table, QStringLiteral("TAWTempForm"));
    addChart<TAWGewichtForm>(table, QStringLiteral("TAWGewichtForm"));
    addChart<TAWBlutdruckForm>(table, QStringLiteral("TAWBlutdruckForm"));
}
