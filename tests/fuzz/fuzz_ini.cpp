// The INI reader on any file: cp1250 bytes, any line ends, sections and keys
// of any shape. Looks up the keys the program reads and a section and key
// taken from the input itself.
#include "FuzzInput.h"
#include "base/IniFile.h"
#include "base/TextFile.h"

using namespace numlab;
using namespace numlab::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const QString section = QString::fromUtf8(in.chunk());
    const QString key = QString::fromUtf8(in.chunk());
    const QStringList lines = splitTextLines(in.rest());
    for (const char* k : {"CD", "HD"}) {
        bool has = false;
        const std::optional<QString> value = findIniValue(lines, QStringLiteral("MAT"), QLatin1String(k), &has);
        require(!value || has, "a value outside its section");
        require(!value || !value->contains(QLatin1Char('\n')), "a value across lines");
    }
    bool has = false;
    const std::optional<QString> value = findIniValue(lines, section, key, &has);
    require(!value || has, "a value outside its section");
    return 0;
}
