// A stand-in for Tisk, Tisk2 and Tisk3 in the binding's tests: every entry
// point writes what it received to the file named by NUMLAB_RECORDING_FILE
// and returns the status given in NUMLAB_RECORDING_STATUS (0 when unset).
//
// The file holds one "key=value" line each: entry, count, range, and the
// bytes of name, caption, the 50 records and the extra array in hex. With
// NUMLAB_RECORDING_APPEND set, every call adds its lines (and an empty line)
// to the file instead of replacing it, so a series of calls can be read back;
// while a class set's page target is set, each call also writes its part,
// code and variant.
#include "base/PrintRecords.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace numlab::print;

namespace {

std::size_t recordSize(const char* entry)
{
    struct Size {
        const char* prefix;
        std::size_t size;
    };
    static const Size sizes[] = {
        {"TR10", sizeof(TrainRecord)},        {"TR11", sizeof(PyramidRecord)},
        {"TR12", sizeof(MagicSquareRecord)},  {"TR13", sizeof(OperationTableRecord)},
        {"TR14", sizeof(ComparisonRecord)},   {"TR1", sizeof(TwoOperandRecord)},
        {"TR2", sizeof(TwoOperandRecord)},    {"TR3", sizeof(ThreeOperandRecord)},
        {"TR4", sizeof(TwoOperandRecord)},    {"TR5", sizeof(TwoOperandRecord)},
        {"TR6", sizeof(BracketRecord)},       {"TR7", sizeof(ComparisonRecord)},
        {"TR8", sizeof(ComparisonRecord)},    {"TR9", sizeof(NumberLineRecord)},
    };
    for (const Size& s : sizes) {
        if (std::strncmp(entry, s.prefix, std::strlen(s.prefix)) == 0)
            return s.size;
    }
    return 0;
}

void writeHex(std::FILE* f, const char* key, const void* data, std::size_t size)
{
    std::fprintf(f, "%s=", key);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; data && i < size; ++i)
        std::fprintf(f, "%02x", bytes[i]);
    std::fprintf(f, "\n");
}

// The class-set page target last handed over ("TRCIL"), or nullptr.
PageTarget* pageTarget = nullptr;

std::int32_t record(const char* entry, const void* problems, std::uint8_t count, int range,
                    const ShortString* name, const ShortString* caption, const std::int32_t* extra)
{
    if (const char* path = std::getenv("NUMLAB_RECORDING_FILE")) {
        const bool append = std::getenv("NUMLAB_RECORDING_APPEND") != nullptr;
        if (std::FILE* f = std::fopen(path, append ? "ab" : "wb")) {
            std::fprintf(f, "entry=%s\ncount=%d\nrange=%d\n", entry, count, range);
            writeHex(f, "name", name, sizeof(ShortString));
            writeHex(f, "caption", caption, sizeof(ShortString));
            writeHex(f, "records", problems, recordSize(entry) * WorksheetCapacity);
            writeHex(f, "extra", extra, extra ? sizeof(std::int32_t) * WorksheetCapacity : 0);
            if (pageTarget) {
                std::fprintf(f, "part=%d\n", pageTarget->part);
                writeHex(f, "code", &pageTarget->code, sizeof(ShortString));
                writeHex(f, "variant", &pageTarget->variant, sizeof(ShortString));
            }
            if (append)
                std::fprintf(f, "\n");
            std::fclose(f);
        }
    }
    const char* status = std::getenv("NUMLAB_RECORDING_STATUS");
    return status ? std::atoi(status) : PrintStatusPrinted;
}

} // namespace

#define EXPORT extern "C" __attribute__((visibility("default")))
#define FOUR(name)                                                                                        \
    EXPORT std::int32_t name(const void* p, std::uint8_t c, const ShortString* n, const ShortString* t)   \
    {                                                                                                     \
        return record(#name, p, c, -1, n, t, nullptr);                                                    \
    }

FOUR(TR1) FOUR(TR1ZL) FOUR(TR2) FOUR(TR2ZL) FOUR(TR4) FOUR(TR4ZL) FOUR(TR5) FOUR(TR5ZL) FOUR(TR6) FOUR(TR7)
FOUR(TR8) FOUR(TR10) FOUR(TR11) FOUR(TR12) FOUR(TR12ZL) FOUR(TR13) FOUR(TR14)

#define FIVE(name)                                                                                        \
    EXPORT std::int32_t name(const void* p, std::uint8_t c, const ShortString* n, const ShortString* t,   \
                             const std::int32_t* patterns)                                                \
    {                                                                                                     \
        return record(#name, p, c, -1, n, t, patterns);                                                   \
    }

FIVE(TR3) FIVE(TR3ZL)

EXPORT std::int32_t TR9(const void* p, std::uint8_t c, std::uint8_t range, const ShortString* n,
                        const ShortString* t, const std::int32_t* offsets)
{
    return record("TR9", p, c, range, n, t, offsets);
}

// A class set's page target: kept, and written down with every call while set.
EXPORT std::int32_t TRCIL(PageTarget* target)
{
    pageTarget = target;
    return PrintStatusPrinted;
}
