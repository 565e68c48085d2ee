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

// A page or sheet whose problems fall into `kinds` kinds (exercise 14: the
// three signs) drawn balanced: count entries 0 to kinds - 1, each kind
// count div kinds times, the remainder one each to kinds drawn at random, all
// at places drawn with Random. 50 problems of three kinds give 17, 17 and 16
// (34 %, 34 %, 32 %), where a free draw per problem often gives one kind
// half of a sheet. An empty list for a count or kinds of 0 or less.
std::vector<int> balancedKinds(int count, int kinds);

} // namespace numlab
