// numlab-datapack: writes the installation data pack and the initial results
// directory.
//   numlab-datapack DATA_DIR [RESULTS_DIR]
//   numlab-datapack --icons DIR      the program's icon, in an icon theme's layout
#include "AppIcon.h"
#include "DataPack.h"
#include "platform/Bitmaps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <exception>
#include <iterator>

int main(int argc, char** argv)
{
    // Drawing needs fonts but never a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: numlab-datapack DATA_DIR [RESULTS_DIR]\n";
        return 2;
    }
    try {
        if (args.at(1) == QLatin1String("--icons") && args.size() > 2) {
            numlab::datapack::writeAppIcons(args.at(2));
            return 0;
        }
        // The pictures at every scale: the plain ones and their sharper twins.
        numlab::datapack::writeDataPack(args.at(1), {std::begin(numlab::PictureScales), std::end(numlab::PictureScales)});
        if (args.size() > 2)
            numlab::datapack::writeInitialResults(args.at(2));
    } catch (const std::exception& e) {
        QTextStream(stderr) << "numlab-datapack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
