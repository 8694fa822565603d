// Pins the shared seeded random source: one seed gives one sequence, and every range keeps its bounds.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Random.h"
#include "engine/Scene.h"

using namespace Quillo::Engine;

namespace {

// A mixed run of draws, as the game makes them.
std::vector<double> Draws(Random& random) {
    std::vector<double> out;
    // Mixes integer, float and vector draws, so the sequences must also agree on how much each
    // kind of draw takes from the source.
    for (int i = 0; i < 100; ++i) {
        out.push_back(random.Range(0, 1000));
        out.push_back(random.Range(-1.0f, 1.0f));
        const glm::vec3 p = random.InsideUnitSphere();
        // Folds the point into one number with a different weight per axis, so that swapped
        // components would show as a difference.
        out.push_back(p.x + 10 * p.y + 100 * p.z);
    }
    return out;
}

TEST(EngineRandom, SameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(42);
    Random other(43);
    const std::vector<double> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(other));
    // Seeding again goes back to the start of the sequence, although 300 results have been drawn
    // from this source already.
    a.Seed(42);
    EXPECT_EQ(first, Draws(a));

    // A scene's shared source is seeded by the scene.
    Scene one(7);
    Scene two(7);
    Random seven(7);
    const std::vector<double> expected = Draws(seven);
    EXPECT_EQ(Draws(one.GetRandom()), expected);
    EXPECT_EQ(Draws(two.GetRandom()), expected);
}

TEST(EngineRandom, IntegerRangeIncludesTheMinimumAndExcludesTheMaximum) {
    struct Case {
        int min;
        int maxExclusive;
    };
    // Covers ranges above, below and across zero, and two that hold a single value: [3, 4) can
    // only give 3.
    for (const Case& c : {Case{0, 10}, Case{-5, 5}, Case{3, 4}, Case{-3, -1}, Case{1, 2 + 1}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.maxExclusive << ")");
        Random random(1);
        // One counter per value, indexed by its distance from the minimum: in [-5, 5) the value -5
        // goes to slot 0 and 4 to slot 9.
        std::vector<int> counts(static_cast<std::size_t>(c.maxExclusive - c.min), 0);
        for (int i = 0; i < 5000; ++i) {
            const int value = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            ++counts[static_cast<std::size_t>(value - c.min)];
        }
        // Every value is reached, and none is badly favoured.
        const double expected = 5000.0 / static_cast<double>(counts.size());
        // For ten values 500 hits each are expected, and 425 to 575 are accepted. The fixed seed
        // makes the counts the same on each run.
        for (const int count : counts) EXPECT_NEAR(count, expected, expected * 0.15);
    }

    Random random(3);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so computing it as maximum
        // minus minimum in int would overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(EngineRandom, EmptyIntegerRangeGivesItsMinimum) {
    Random random(5);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range counts as empty too and gives its first argument, without swapping the
    // bounds.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-7, -7), -7);
}

TEST(EngineRandom, FloatRangeAndUnitSphereKeepTheirBounds) {
    Random random(9);
    double sum = 0.0;
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Range(2.0f, 4.0f);
        ASSERT_GE(value, 2.0f);
        // The upper bound is allowed here, unlike in the integer range, so callers must not count
        // on staying below it.
        ASSERT_LE(value, 4.0f);
        sum += value;
        const glm::vec3 p = random.InsideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
    }
    EXPECT_NEAR(sum / 5000.0, 3.0, 0.05);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
