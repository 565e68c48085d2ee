/*
 * Defines the check fuzz targets call; a false condition prints its description to stderr, then
 * aborts.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace numlab::fuzz {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace numlab::fuzz
