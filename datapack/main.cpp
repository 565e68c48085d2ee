// numlab-datapack: writes the installation data pack and the initial results
// directory, or the program's icon (CommandLine.h: the usage).
#include "AppIcon.h"
#include "CommandLine.h"
#include "DataPack.h"
#include "platform/Bitmaps.h"

#include <QGuiApplication>
#include <QTextStream>
#include <exception>
#include <iterator>

using namespace numlab::datapack;

int main(int argc, char** argv)
{
    // Drawing needs fonts but never a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The command line is read before anything is drawn: a usage error
    // writes nothing.
    const DataPackCommand command = parseDataPackCommand(app.arguments());
    switch (command.outcome) {
    case DataPackCommand::Outcome::ShowHelp:
        QTextStream(stdout) << command.text;
        return 0;
    case DataPackCommand::Outcome::Error:
        QTextStream(stderr) << command.text;
        return UsageErrorStatus;
    case DataPackCommand::Outcome::Run:
        break;
    }
    try {
        if (!command.iconsDir.isEmpty()) {
            writeAppIcons(command.iconsDir);
            return 0;
        }
        // The pictures at every scale: the plain ones and their sharper twins.
        writeDataPack(command.dataDir, {std::begin(numlab::PictureScales), std::end(numlab::PictureScales)});
        if (!command.resultsDir.isEmpty())
            writeInitialResults(command.resultsDir);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "numlab-datapack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
