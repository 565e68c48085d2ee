#pragma once
// The command line of numlab-datapack:
//   numlab-datapack DATA_DIR [RESULTS_DIR]   the data pack, and the initial
//                                            results files when RESULTS_DIR
//                                            is given
//   numlab-datapack --icons DIR              the program's icon, in an icon
//                                            theme's layout
//   numlab-datapack -h | --help              the usage
// Anything else is a usage error: nothing is written then.
#include <QString>
#include <QStringList>

namespace numlab::datapack {

struct DataPackCommand {
    enum class Outcome { Run, ShowHelp, Error };
    Outcome outcome = Outcome::Error;
    // Run: either iconsDir, or dataDir with resultsDir where given.
    QString dataDir;
    QString resultsDir;
    QString iconsDir;
    // What to print for ShowHelp (stdout) or Error (stderr): the usage, and
    // for an error first what was wrong.
    QString text;
};

// arguments: the whole command line, the program's name first.
DataPackCommand parseDataPackCommand(const QStringList& arguments);

// The exit status of a usage error.
inline constexpr int UsageErrorStatus = 2;

} // namespace numlab::datapack
