#include "Random.h"

#include "base/Seam.h"

#include <QDateTime>
#include <atomic>
#include <chrono>

namespace numlab {

namespace {

quint64 clockSeed()
{
    // The wall clock in milliseconds alone would give two generators started
    // in the same millisecond the same problems; the monotonic clock's
    // nanoseconds and a counter keep every seeding different.
    static std::atomic<quint64> counter{0};
    const quint64 wall = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    const quint64 mono = static_cast<quint64>(std::chrono::steady_clock::now().time_since_epoch().count());
    return wall * 0x9E3779B97F4A7C15ull ^ mono ^ (++counter << 32);
}

} // namespace

EngineRandomSource::EngineRandomSource()
    : m_engine(clockSeed())
{
}

EngineRandomSource::EngineRandomSource(quint64 seed)
    : m_engine(seed)
    , m_fixed(true)
{
}

void EngineRandomSource::randomize()
{
    if (!m_fixed)
        m_engine.seed(clockSeed());
}

void EngineRandomSource::seed(quint64 value)
{
    m_engine.seed(value);
}

int EngineRandomSource::draw(int n)
{
    if (n <= 1)
        return 0;
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(m_engine);
}

RandomSource& randomSource()
{
    return Seam<RandomSource, EngineRandomSource>::get();
}

void setRandomSource(RandomSource* source)
{
    Seam<RandomSource, EngineRandomSource>::install(source);
}

void Randomize()
{
    randomSource().randomize();
}

int Random(int n)
{
    if (n <= 0)
        return 0;
    const int value = randomSource().draw(n);
    // A scripted test source may hand back anything; the generators rely on
    // the bounds.
    if (value < 0)
        return 0;
    if (value >= n)
        return n - 1;
    return value;
}

} // namespace numlab
