// The answer rules on whatever a pupil's boxes can hold: a number is read
// with the decimal comma or the box counts as empty; judging never throws.
#include "FuzzInput.h"
#include "exercises/framework/Answers.h"
#include "base/Errors.h"
#include "base/Locale.h"

#include <cmath>

using namespace numlab;
using namespace numlab::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int places = in.choice(12);
    const QString first = in.text();
    const QString second = in.text();
    const QString third = in.text();

    const std::optional<double> v = readAnswer(first);
    require(!v || std::isfinite(*v), "an answer that is not finite");
    double parsed = 0;
    require(tryTextToFloat(first, &parsed) == v.has_value(), "the box and the conversion disagree");
    try {
        const double t = textToFloat(first);
        require(v.has_value() && t == *v, "textToFloat read what readAnswer refused");
    } catch (const ConversionError&) {
        require(!v.has_value(), "textToFloat refused what readAnswer read");
    }
    if (const std::optional<double> w = readWholeAnswer(first))
        require(std::floor(*w) == *w, "a whole answer with a fraction");

    const double value = v.value_or(0.5);
    (void)roundToPlaces(value, places);
    (void)isZeroAfterMulti(value);
    (void)Multi6(value);
    (void)answerIsRight(second, [value](double x) { return value - x; });
    (void)fractionAnswerIsRight(second, third, value);
    return 0;
}
