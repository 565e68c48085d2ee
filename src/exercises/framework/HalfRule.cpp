#include "HalfRule.h"

#include "Random.h"

#include <algorithm>
#include <utility>

namespace numlab {

std::vector<bool> halfRulePlaces(int count)
{
    if (count <= 0)
        return {};
    std::vector<bool> places(static_cast<size_t>(count), false);
    std::fill_n(places.begin(), count / 2, true);
    // Fisher-Yates: every arrangement equally likely.
    for (int k = count - 1; k > 0; --k) {
        const int other = Random(k + 1);
        const bool kept = places[static_cast<size_t>(k)];
        places[static_cast<size_t>(k)] = places[static_cast<size_t>(other)];
        places[static_cast<size_t>(other)] = kept;
    }
    return places;
}

} // namespace numlab
