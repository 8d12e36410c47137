/*
 * Hands out one shared set of chart inputs, created on first use.
 */
#include "ChartInputs.h"

MesswertChartInputs& messwertChartInputs()
{
    static MesswertChartInputs inputs;
    return inputs;
}
