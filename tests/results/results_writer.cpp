// A program that ends sessions into a results folder, for the test of a
// folder shared by several computers (tst_sharedresults).
//
//   results_writer <results dir> sessions <count> <name>
//       ends count sessions of exercise 01, range 1: the log record, then the
//       row into P01do20.res; the pupil is <name>-<i>, the mark 1 + i * 3 % 5;
//       prints "ms <n>": how long the sessions took, waits for locks included
//   results_writer <results dir> session <name>
//       ends one session of <name>; prints "saved ms <n>" or, when it was
//       kept pending (the folder cannot be written now), "pending ms <n>"
//   results_writer <results dir> flush
//       writes the pending sessions; prints "written <n> left <m>"
//   results_writer <results dir> hold
//       takes the locks of Vysledky.dat and P01do20.res, says "held" on its
//       standard output and waits to be killed
//
// Pending sessions go to $XDG_STATE_HOME/numlab as in numlab.
#include "base/FileLock.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "results/FinishedSession.h"
#include "common/Shared.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

using namespace numlab;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    ResultsDir = args.at(1);
    const QString table = ResultsDir + QStringLiteral("\\P01do20.res");

    if (args.at(2) == QLatin1String("hold")) {
        const FileLock logLock(sessionLogPath());
        const FileLock tableLock(nativePath(table));
        std::puts("held");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    }

    ignoreFileSizeSignal();
    const auto endSession = [&](const QString& pupil, int i) {
        const QString mark = QString::number(1 + i * 3 % 5);
        const QString right = QString::number(20 - i % 20);
        const QString wrong = QString::number(i % 20);
        saveFinishedSession(SessionLogEntry{LogVariant::Marked, pupil, QStringLiteral("Sčítání dvou čísel"),
                                            QStringLiteral("do 20"), right, wrong, mark},
                            table, TableRecord{pupil, right, wrong, mark});
    };

    if (args.at(2) == QLatin1String("session") && args.size() >= 4) {
        QElapsedTimer timer;
        timer.start();
        const char* outcome = "saved";
        try {
            endSession(args.at(3), 0);
        } catch (const ResultsPendingError&) {
            outcome = "pending";
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        std::printf("%s ms %lld\n", outcome, static_cast<long long>(timer.elapsed()));
        return 0;
    }
    if (args.at(2) == QLatin1String("flush")) {
        try {
            const PendingFlush flush = flushPendingResults();
            std::printf("written %d left %d\n", flush.written, flush.left);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return 0;
    }

    if (args.at(2) != QLatin1String("sessions") || args.size() < 5)
        return 2;
    const int count = args.at(3).toInt();
    const QString name = args.at(4);
    QElapsedTimer timer;
    timer.start();
    try {
        for (int i = 0; i < count; ++i)
            endSession(QStringLiteral("%1-%2").arg(name).arg(i), i);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("ms %lld\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
