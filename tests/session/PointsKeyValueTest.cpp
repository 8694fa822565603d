/*
 * Exercises the step lookup, in which a number selects the entry with the greatest key that is not
 * above it. The first test checks the index search on bare lists, where having no match is an
 * empty optional. The others look values up in key/value tables, with keys out of order, repeated,
 * negative or absent. On a miss TryGetValue gives an empty optional, while GetValue falls back to
 * a value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/EnumerableExtensions.h"
#include "session/PointsKeyValueExtensions.h"

using Quillo::Common::EnumerableExtensions;
using Quillo::Common::KeyValueTable;
using Quillo::Common::PointsKeyValueExtensions;

namespace {

std::optional<std::size_t> Nearest(const std::vector<std::int32_t>& list, std::int32_t digit) {
    return EnumerableExtensions::GetNearestLessElementIndex(list, digit);
}

}  // namespace

TEST(EnumerableExtensionsTest, FindsTheGreatestElementNotAboveTheDigit) {
    struct Case {
        std::vector<std::int32_t> list;
        std::int32_t digit;
        std::optional<std::size_t> expected;
    };
    // The index is a position in the list as given, not in sorted order: {10, 0} with 12 expects
    // 0, since 10 stands first.
    const std::vector<Case> cases{
        {{}, 0, std::nullopt},  {{0, 10, 25}, 0, 0},       {{0, 10, 25}, 9, 0},
        {{0, 10, 25}, 10, 1},                                                  // equality counts
        {{0, 10, 25}, 1000, 2}, {{10, 0}, 3, 1},                               // unsorted list
        {{10, 0}, 12, 0},       {{5, 7}, 4, std::nullopt}, {{5, 7, 5}, 6, 0},  // first of equal elements wins
        {{-5, -10}, -7, 1},                                                    // signed
        {{3, 9, 1, 9}, 100, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Nearest(c.list, c.digit), c.expected) << "digit " << c.digit;
}

TEST(PointsKeyValueTest, StepLookupGivesTheValueOfTheGreatestKeyNotAbovePoints) {
    const KeyValueTable<std::int32_t, std::string> table{{0, "a"}, {10, "b"}, {25, "c"}};
    // Each range stops one short of the next key, at 9 and 24, so both edges of a step are
    // checked.
    for (int points = 0; points <= 9; ++points) EXPECT_EQ(PointsKeyValueExtensions::GetValue(table, points), "a");
    for (int points = 10; points <= 24; ++points) EXPECT_EQ(PointsKeyValueExtensions::GetValue(table, points), "b");
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(table, 25), "c");
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(table, 100000), "c");

    const KeyValueTable<std::int32_t, std::string> reversed{{10, "x"}, {0, "y"}};
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(reversed, 3), "y");
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(reversed, 12), "x");
}

TEST(PointsKeyValueTest, DuplicateKeysGiveTheFirstRecord) {
    const KeyValueTable<std::int32_t, int> table{{0, 1}, {5, 2}, {5, 3}};
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(table, 7), 2);
}

TEST(PointsKeyValueTest, NegativeNumbersAreOrdinaryKeys) {
    // For -3 the key 0 is already too high, which leaves -10 and its 1.5.
    const KeyValueTable<std::int32_t, float> table{{-10, 1.5f}, {0, 2.5f}};
    EXPECT_FLOAT_EQ(PointsKeyValueExtensions::GetValue(table, -3), 1.5f);
    EXPECT_FLOAT_EQ(PointsKeyValueExtensions::GetValue(table, 0), 2.5f);
}

TEST(PointsKeyValueTest, NoKeyAtOrBelowTheNumberIsDefinedAndSafe) {
    // The keys are unsorted on purpose: 4 lies below them all, and the expected 3 belongs to the
    // smallest key, not to the record that stands first.
    const KeyValueTable<std::int32_t, int> table{{20, 7}, {5, 3}, {5, 4}};
    EXPECT_EQ(PointsKeyValueExtensions::TryGetValue(table, 4), std::nullopt);
    // Falls back to the table's first step: the smallest key, first of equal ones.
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(table, 4), 3);

    // With no step to fall back on, GetValue gives a zero int.
    const KeyValueTable<std::int32_t, int> empty;
    EXPECT_EQ(PointsKeyValueExtensions::TryGetValue(empty, 0), std::nullopt);
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(empty, 0), 0);
}
