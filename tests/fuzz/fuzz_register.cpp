// The reader of the teacher's register (Tridy.txt), over any bytes. It never
// fails; what it reports lies inside the file in line order; what it read,
// written again, reads back the same with nothing to report; and the rules
// of the register hold for it (no name in two join groups).
#include "FuzzInput.h"
#include "teacher/register/PupilNames.h"
#include "teacher/register/RegisterFile.h"

#include <QSet>

using namespace numlab;
using namespace numlab::teacher;
using namespace numlab::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const QByteArray bytes = in.rest();
    const int lines = int(bytes.count('\n')) + 1;
    const RegisterRead read = parseRegister(bytes);
    int last = 0;
    for (const RegisterProblem& p : read.problems) {
        require(p.firstLine >= 1 && p.firstLine <= p.lastLine && p.lastLine <= lines, "problem outside the file");
        require(p.firstLine >= last, "problems out of order");
        require(!p.reason.isEmpty(), "a problem without a reason");
        last = p.firstLine;
    }
    (void)registerReport(QStringLiteral("Tridy.txt"), read.problems);

    QSet<QString> joined;
    for (const QStringList& group : read.reg.joins()) {
        require(group.size() >= 2, "a join of one name");
        for (const QString& name : group) {
            require(!joined.contains(pupilKey(name)), "a name in two joins");
            joined.insert(pupilKey(name));
        }
    }
    for (const SchoolClass& c : read.reg.classes())
        require(Register::classNameFault(c.name).isEmpty(), "a class of a name it refuses");

    const QByteArray again = registerBytes(read.reg);
    const RegisterRead back = parseRegister(again);
    require(back.problems.isEmpty(), "what was written reads back with problems");
    require(back.reg == read.reg, "what was written reads back different");
    require(registerBytes(back.reg) == again, "writing is not stable");
    return 0;
}
