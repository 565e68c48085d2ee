// The print libraries' side of a worksheet: the records and the
// length-prefixed strings the program hands over, read as any bytes. The
// first bytes pick fractions or not, the count and the operation; then one
// length-prefixed string; the rest fills the records (zeros after the input).
#include "FuzzInput.h"
#include "TwoOperandSheets.h"
#include "base/ShortStringText.h"

#include <array>
#include <cstring>

using namespace numlab;
using namespace numlab::fuzz;
using namespace numlab::worksheets;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const bool fractions = in.choice(2) == 1;
    const int count = in.choice(print::WorksheetCapacity + 1);
    const auto operation = static_cast<Operation>(in.choice(4));

    print::ShortString name{};
    const QByteArray nameBytes = in.chunk();
    std::memcpy(&name, nameBytes.constData(), std::min<size_t>(sizeof name, size_t(nameBytes.size())));
    const QString pupil = print::fromShortString(name);
    require(pupil.size() <= 255, "a short string longer than 255 characters");
    require(print::fromShortString(print::toShortString(pupil)).size() <= pupil.size(),
            "encoding a name made it longer");

    std::array<print::TwoOperandRecord, print::WorksheetCapacity> records{};
    const QByteArray recordBytes = in.rest();
    std::memcpy(records.data(), recordBytes.constData(),
                std::min<size_t>(sizeof records, size_t(recordBytes.size())));
    try {
        const Worksheet sheet = twoOperandWorksheet(operation, records.data(), count, fractions);
        require(sheet.problems.size() <= count, "more problems than records");
        for (const Problem& problem : sheet.problems)
            for (const Term& term : problem.terms)
                (void)markedCharacters(term.text + term.numerator + term.denominator);
    } catch (const WorksheetError&) {
    }
    return 0;
}
