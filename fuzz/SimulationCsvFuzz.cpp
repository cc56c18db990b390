// A verification CSV file as another program may leave it: read, simulated with and without
// filters, and shown as grids and a chart.
#include "FuzzSupport.h"

#include "verify/Simulation.h"
#include "verify/SimulationChart.h"
#include "verify/SimulationGrids.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zefa;
    const SimulationFile file = readSimulationFile(fuzz::bytesOf(data, size));
    SimulationFilters everyList;
    everyList.selected.fill(~ItemSet(0));
    everyList.dropSkipped = true;
    for (const SimulationFilters& filters : {SimulationFilters{}, everyList}) {
        const SimulationResult result = simulate(file, filters);
        (void)summaryGrid(result.totals);
        (void)simulationResultGrid(file, result.targets);
        (void)simulationChart(file, result.targets, int(size % 8));
    }
    (void)simulationFileGrid(file);
    return 0;
}
