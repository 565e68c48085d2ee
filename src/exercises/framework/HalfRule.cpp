#include "HalfRule.h"

#include "Random.h"

#include <algorithm>
#include <utility>

namespace numlab {

namespace {

// Fisher-Yates with Random: every arrangement equally likely.
template <typename T>
void shuffle(std::vector<T>& places)
{
    for (int k = int(places.size()) - 1; k > 0; --k) {
        const int other = Random(k + 1);
        const T kept = places[static_cast<size_t>(k)];
        places[static_cast<size_t>(k)] = places[static_cast<size_t>(other)];
        places[static_cast<size_t>(other)] = kept;
    }
}

} // namespace

std::vector<bool> halfRulePlaces(int count)
{
    if (count <= 0)
        return {};
    std::vector<bool> places(static_cast<size_t>(count), false);
    std::fill_n(places.begin(), count / 2, true);
    shuffle(places);
    return places;
}

std::vector<int> balancedKinds(int count, int kinds)
{
    if (count <= 0 || kinds <= 0)
        return {};
    // The kinds that take one more: the first count mod kinds of the kinds
    // in a random order.
    std::vector<int> order(static_cast<size_t>(kinds));
    for (int i = 0; i < kinds; ++i)
        order[static_cast<size_t>(i)] = i;
    shuffle(order);
    std::vector<int> places;
    places.reserve(static_cast<size_t>(count));
    for (int i = 0; i < kinds; ++i) {
        const int times = count / kinds + (i < count % kinds ? 1 : 0);
        places.insert(places.end(), static_cast<size_t>(times), order[static_cast<size_t>(i)]);
    }
    shuffle(places);
    return places;
}

} // namespace numlab
