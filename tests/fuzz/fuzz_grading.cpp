// The grading table Znamky.dat as any file: refused with a conversion error
// or read into bands; marks for a few results never crash.
#include "FuzzInput.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "results/Grading.h"

using namespace numlab;
using namespace numlab::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int right = in.choice(51);
    const int total = 10 + in.choice(41);
    QList<GradingBand> bands;
    try {
        bands = parseGradingTable(splitTextLines(in.rest()));
    } catch (const ConversionError&) {
        return 0;
    }
    require(!bands.isEmpty(), "an empty grading table was accepted");
    (void)markFor(bands, right, total);
    (void)markFor(bands, 0, total);
    (void)markFor(bands, total, total);
    return 0;
}
