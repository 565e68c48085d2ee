// cp1250 text files: any bytes split into lines and decoded, and the lines
// encoded back. A line never holds a line feed; encoding what was decoded
// gives back the same number of lines.
#include "FuzzInput.h"
#include "base/TextFile.h"

using namespace numlab;
using namespace numlab::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = splitTextLines(bytes);
    QByteArray again;
    for (const QString& line : lines) {
        require(!line.contains(QLatin1Char('\n')), "a line feed inside a line");
        again += toCp1250(line) + "\r\n";
    }
    require(splitTextLines(again).size() == lines.size(), "lines lost or gained by encoding");
    return 0;
}
