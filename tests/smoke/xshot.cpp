// numlab-xshot: screenshots of a running X display and the few questions the
// display tests ask about them.
//   numlab-xshot grab FILE.png                 the whole display
//   numlab-xshot content FILE.png              bounding box of the pixels that
//                                              are not black: "x y w h"
//   numlab-xshot differs A.png B.png X Y W H   exit 0 when the two differ
//                                              inside the rectangle
//   numlab-xshot same A.png B.png [X Y]        exit 0 when B equals the part of
//                                              A at (X, Y) pixel for pixel
//   numlab-xshot crop A.png X Y W H OUT.png    a part of A, to look at closely
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

namespace {

QImage load(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

int fail(const QString& text)
{
    QTextStream(stderr) << "numlab-xshot: " << text << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.size() < 3)
        return fail(QStringLiteral("usage: grab|content|differs|same ..."));
    const QString mode = args.at(1);

    if (mode == QLatin1String("grab")) {
        // The X display itself, also where the programs checked run on
        // another platform (Wayland inside Weston's X11 window).
        qputenv("QT_QPA_PLATFORM", "xcb");
        QGuiApplication app(argc, argv);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return fail(QStringLiteral("no screen"));
        return screen->grabWindow(0).save(args.at(2)) ? 0 : fail(QStringLiteral("cannot save"));
    }

    const QImage a = load(args.at(2));
    if (a.isNull())
        return fail(QStringLiteral("cannot read ") + args.at(2));

    if (mode == QLatin1String("crop") && args.size() == 8) {
        const QRect r(args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt());
        return a.copy(r).save(args.at(7)) ? 0 : fail(QStringLiteral("cannot save"));
    }

    if (mode == QLatin1String("content")) {
        int left = a.width(), top = a.height(), right = -1, bottom = -1;
        for (int y = 0; y < a.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                if ((line[x] & 0xffffff) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0)
            return fail(QStringLiteral("all black"));
        QTextStream(stdout) << left << ' ' << top << ' ' << right - left + 1 << ' ' << bottom - top + 1 << '\n';
        return 0;
    }

    if (args.size() < 4)
        return fail(QStringLiteral("two pictures needed"));
    const QImage b = load(args.at(3));
    if (b.isNull())
        return fail(QStringLiteral("cannot read ") + args.at(3));

    if (mode == QLatin1String("differs") && args.size() == 8) {
        const QRect r(args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt(), args.at(7).toInt());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return 0;
        return 1;
    }
    if (mode == QLatin1String("same")) {
        const QPoint at = args.size() >= 6 ? QPoint(args.at(4).toInt(), args.at(5).toInt()) : QPoint();
        if (a.copy(QRect(at, b.size())) == b)
            return 0;
        int different = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                different += a.pixel(at.x() + x, at.y() + y) != b.pixel(x, y);
        QTextStream(stderr) << different << " pixels differ\n";
        return 1;
    }
    return fail(QStringLiteral("unknown mode ") + mode);
}
