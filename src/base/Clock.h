#pragma once
// Time for the whole program: the millisecond tick count, the wall clock for
// the session log, waits that keep the screens alive, and the short blocking
// pause of the picture buttons. Tests install a FakeClock.
#include <QDateTime>
#include <functional>
#include <memory>

namespace numlab {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic clock.
    virtual qint64 tickCount() const = 0;
    // Local date and time (for the session log).
    virtual QDateTime now() const = 0;
    // Returns once tickCount() has reached deadline or done() returns true;
    // meanwhile window events are dispatched, so other handlers may run. It
    // sleeps between events and never spins a core.
    virtual void waitUntil(qint64 deadline, const std::function<bool()>& done) = 0;
    // Blocks the thread without dispatching events.
    virtual void sleep(int milliseconds) = 0;
    // Makes a running waitUntil look at its done condition again now.
    virtual void wake() = 0;

    // WaitMilliseconds: waits at least ms milliseconds, dispatching events.
    void waitMilliseconds(int milliseconds)
    {
        if (milliseconds <= 0)
            return;
        waitUntil(tickCount() + milliseconds, {});
    }
};

class RealClock : public Clock {
public:
    RealClock();
    qint64 tickCount() const override;
    QDateTime now() const override;
    void waitUntil(qint64 deadline, const std::function<bool()>& done) override;
    void sleep(int milliseconds) override;
    void wake() override;

private:
    struct Private;
    std::shared_ptr<Private> d;
};

// The clock in use. Never null: a RealClock until another one is installed.
Clock& clock();
// Installs a clock (tests); nullptr goes back to the real one. The caller
// keeps ownership.
void setClock(Clock* clock);

} // namespace numlab
