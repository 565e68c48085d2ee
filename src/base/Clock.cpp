/*
 * RealClock measures ticks with a QElapsedTimer started when it is built. Each waitUntil call
 * waits in nested QEventLoops, one at a time, each stopped by a single-shot timer, and lists its
 * running loop so that wake() can quit it early. clock() and setClock() hand out and replace the
 * clock in use through Seam.
 */
#include "Clock.h"
#include "Seam.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <memory>
#include <vector>

namespace numlab {

// Kept behind a shared_ptr, so copies of a RealClock share one timer and one list of waiting
// loops.
struct RealClock::Private {
    QElapsedTimer timer;
    std::vector<QPointer<QEventLoop>> loops;
};

RealClock::RealClock() : d(std::make_shared<Private>())
{
    d->timer.start();
}

qint64 RealClock::tickCount() const
{
    return d->timer.elapsed();
}

QDateTime RealClock::now() const
{
    return QDateTime::currentDateTime();
}

// done is checked before the deadline, and again after every loop returns, so a condition already
// true ends the wait even past the deadline. An empty function, as waitMilliseconds passes, is
// skipped.
void RealClock::waitUntil(qint64 deadline, const std::function<bool()>& done)
{
    while (true) {
        if (done && done())
            return;
        const qint64 remaining = deadline - tickCount();
        if (remaining <= 0)
            return;
        // A local event loop sleeps in the event dispatcher until an event or
        // the deadline arrives; events are handled meanwhile.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The timer takes an int, so each round waits at most 1,000,000 ms and the outer loop
        // starts another: 2,500,000 ms left take three rounds.
        timer.start(static_cast<int>(std::min<qint64>(remaining, 1000 * 1000)));
        // Registered for wake(). Nested waits push and pop in stack order, because an inner
        // waitUntil returns before the outer exec resumes; QPointer turns null if a loop is
        // destroyed.
        d->loops.emplace_back(&loop);
        loop.exec();
        d->loops.pop_back();
    }
}

void RealClock::sleep(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// Quitting makes each registered loop's exec return, so its waitUntil checks done and the deadline
// again and, if neither holds, waits once more.
void RealClock::wake()
{
    for (auto& loop : d->loops) {
        if (loop)
            loop->quit();
    }
}

Clock& clock()
{
    return Seam<Clock, RealClock>::get();
}

void setClock(Clock* c)
{
    Seam<Clock, RealClock>::install(c);
}

} // namespace numlab
