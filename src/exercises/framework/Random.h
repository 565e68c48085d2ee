#pragma once
// The random source of the problem generators. Every generator calls
// Randomize() once before it draws and then Random(n) for each draw. The
// program uses a source seeded from the clock; tests install one with a fixed
// seed (or a script of values) through setRandomSource(), like setClock().
#include <QtGlobal>
#include <random>

namespace numlab {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the generator afresh (the program: from the clock).
    virtual void randomize() = 0;
    // A whole number drawn uniformly from 0 to n - 1; n must be at least 1.
    virtual int draw(int n) = 0;
};

// A Mersenne Twister behind the interface. randomize() seeds it from the
// clock unless the source was made with a fixed seed, in which case the seed
// given stays and the sequence repeats from run to run.
class EngineRandomSource : public RandomSource {
public:
    // Seeded from the clock.
    EngineRandomSource();
    // Fixed seed: randomize() keeps the sequence going instead of reseeding.
    explicit EngineRandomSource(quint64 seed);
    void randomize() override;
    int draw(int n) override;
    void seed(quint64 value);

private:
    std::mt19937_64 m_engine;
    bool m_fixed = false;
};

// The source in use. Never null: a clock-seeded source until another one is
// installed.
RandomSource& randomSource();
// Installs a source (tests); nullptr goes back to the program's own. The
// caller keeps ownership.
void setRandomSource(RandomSource* source);

// Randomize: seeds the source in use (from the clock in the program).
void Randomize();
// Random(n): a whole number from 0 to n - 1; 0 when n is 0 or less.
int Random(int n);

} // namespace numlab
