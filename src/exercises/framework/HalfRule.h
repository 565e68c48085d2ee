#pragma once
// The half rule of a page or worksheet: exactly count div 2 of its problems
// take one form (exercise 01: the sum missing; exercise 07: a product), at
// random places, every choice of places equally likely. This is the
// distribution of drawing each problem's form afresh and keeping only the
// pages with the right number of that form, without generating the pages
// that would be thrown away.
#include <vector>

namespace numlab {

// count entries; exactly count div 2 of them true, at places drawn with
// Random. An empty list for a count of 0 or less.
std::vector<bool> halfRulePlaces(int count);

} // namespace numlab
