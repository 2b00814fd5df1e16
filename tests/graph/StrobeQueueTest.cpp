/*
 * Tests the sample queue alone, with no window or drawing. AddStrobe puts a sample at the front
 * and refreshes Maximum and Average over the newest VisibleCount samples; BuildPolygon turns the
 * same window into an outline, using Extent, Origin and the two direction flags. Those geometry
 * fields are plain values read by the next polygon, while the window goes through SetVisibleCount,
 * which recomputes when the count changes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "graph/JxGrCont.h"

namespace {

// Adds samples given newest first, so the lists read as the queue holds them.
void AddNewestFirst(TJxStrobeQueue& Q, const std::vector<int>& Newest) {
    // The newest must go in last to end up at index 0, hence the walk from the back.
    for (auto it = Newest.rbegin(); it != Newest.rend(); ++it)
        EXPECT_EQ(Q.AddStrobe(*it), *it);
}

// Compared as text, a mismatch prints the points themselves in the failure message.
std::string Str(const TPointArray& P) {
    std::string s;
    for (const TPoint& p : P) {
        s += '(';
        s += std::to_string(p.X);
        s += ", ";
        s += std::to_string(p.Y);
        s += ") ";
    }
    return s;
}

TPointArray Polygon(TJxStrobeQueue& Q) {
    TPointArray p = {{7, 7}};  // whatever was in it goes
    Q.BuildPolygon(p);
    return p;
}

}  // namespace

TEST(StrobeQueue, CreatedEmpty) {
    TJxStrobeQueue q;
    EXPECT_TRUE(q.Strobes.empty());
    EXPECT_EQ(q.VisibleCount, 10);
    EXPECT_EQ(q.Origin, (TPoint{0, 0}));
    EXPECT_FALSE(q.Horizontal);
    EXPECT_FALSE(q.Inverted);
    EXPECT_EQ(q.Extent, 0);
    EXPECT_EQ(q.Maximum, 0);
    EXPECT_EQ(q.Average, 0);
    EXPECT_TRUE(Polygon(q).empty());
    // Maximum is 0 until something is computed; over no samples the search leaves its start value,
    // INT_MIN + 1.
    q.Recompute();
    EXPECT_EQ(q.Maximum, -2147483647);
    EXPECT_EQ(q.Average, 0);
}

TEST(StrobeQueue, MaximumAndAverageOfTheWindow) {
    struct Case {
        const char* Name;
        std::vector<int> Before;  // newest first, added first with a window of 10
        int Window;
        std::vector<int> Samples;  // newest first, added after the window is set
        // The maximum takes in each sample of the window, the average just the positive ones: for
        // -5, 0, 4, 6, 0, -100 it is (4 + 6) / 2 = 5. Halves round to even, so 2.5 gives 2 and 3.5
        // gives 4. Without a positive sample the average stays as it was.
        int Maximum, Average;
    } cases[] = {
        {"2 and 3: 2.5 to even", {}, 10, {2, 3}, 3, 2},
        {"3 and 4: 3.5 to even", {}, 10, {3, 4}, 4, 4},
        {"1, 1, 2: 1.33", {}, 10, {1, 1, 2}, 2, 1},
        {"1, 2, 2: 1.67", {}, 10, {1, 2, 2}, 2, 2},
        {"negatives and zeros count for nothing", {}, 10, {-5, 0, 4, 6, 0, -100}, 6, 5},
        {"zeros only, never a positive", {}, 10, {0, 0, 0}, 0, 0},
        {"zeros only after a positive window", {}, 2, {0, 0, 7}, 0, 7},
        {"negatives only keep the last average", {9}, 3, {-1, -2, -3}, -1, 9},
        {"all the smallest value", {}, 10, {INT_MIN, INT_MIN}, -2147483647, 0},
        {"window larger than the queue", {}, 100, {5, 6, 7}, 7, 6},
        {"window smaller than the queue", {}, 2, {5, 6, 100, 100}, 6, 6},
        {"window of 0", {8}, 0, {1, 2}, -2147483647, 8},
        {"negative window", {8}, -3, {1, 2}, -2147483647, 8},
        {"largest values", {}, 3, {INT_MAX, INT_MAX - 1}, INT_MAX, INT_MAX - 1},
        {"largest values, odd sum", {}, 3, {INT_MAX, INT_MAX, INT_MAX - 2}, INT_MAX, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TJxStrobeQueue q;
        // Fills the queue while the window still has its default of 10, to leave an average that
        // the later window may have to keep.
        AddNewestFirst(q, c.Before);
        q.SetVisibleCount(c.Window);
        AddNewestFirst(q, c.Samples);
        EXPECT_EQ(q.Maximum, c.Maximum);
        EXPECT_EQ(q.Average, c.Average);
    }
}

TEST(StrobeQueue, AFullWindowOfTheLargestValuesAveragesExactly) {
    TJxStrobeQueue q;
    // The window is as large as the queue's limit, so the sum comes close to 2 to the power of 43,
    // far beyond 32 bits.
    q.SetVisibleCount(4096);
    for (int i = 0; i < 4095; ++i)
        q.AddStrobe(INT_MAX);
    q.AddStrobe(INT_MAX - 3);  // mean INT_MAX - 3/4096: rounds up
    EXPECT_EQ(q.Average, INT_MAX);
    EXPECT_EQ(q.Maximum, INT_MAX);
}

TEST(StrobeQueue, SetVisibleCountRecomputesOnlyWhenItChanges) {
    TJxStrobeQueue q;
    AddNewestFirst(q, {4, 8});
    q.Maximum = 12345;  // marks whether a recomputation happens
    q.SetVisibleCount(10);
    EXPECT_EQ(q.Maximum, 12345);
    q.SetVisibleCount(1);
    EXPECT_EQ(q.VisibleCount, 1);
    EXPECT_EQ(q.Maximum, 4);
    EXPECT_EQ(q.Average, 4);
}

TEST(StrobeQueue, KeepsAtMost4096SamplesNewestFirst) {
    TJxStrobeQueue q;
    for (int v = 1; v <= 4096; ++v)
        q.AddStrobe(v);
    ASSERT_EQ(q.Strobes.size(), 4096u);
    EXPECT_EQ(q.GetStrobe(4095).Value, 1);

    EXPECT_EQ(q.AddStrobe(4097), 4097);
    ASSERT_EQ(q.Strobes.size(), 4096u);
    EXPECT_EQ(q.GetStrobe(0).Value, 4097);
    EXPECT_EQ(q.GetStrobe(1).Value, 4096);
    EXPECT_EQ(q.GetStrobe(4095).Value, 2);  // 1, the oldest, is gone
    // A raw point pairs the value, as X, with the sample's index, as Y.
    EXPECT_EQ(q.GetRawPoint(4095), (TPoint{2, 4095}));
    EXPECT_EQ(q.Maximum, 4097);  // window of 10: 4088..4097
    EXPECT_EQ(q.Average, 4092);  // 4092.5 to even

    for (int v = 0; v < 5000; ++v)
        q.AddStrobe(-v);
    EXPECT_EQ(q.Strobes.size(), 4096u);
    // The last of the 5000 values is -4999, at index 0; index 4095 is 4095 additions older: -4999
    // + 4095 = -904.
    EXPECT_EQ(q.GetStrobe(0).Value, -4999);
    EXPECT_EQ(q.GetStrobe(4095).Value, -904);
}

TEST(StrobeQueue, IndexesOutsideTheSamplesThrow) {
    TJxStrobeQueue q;
    EXPECT_THROW(q.GetStrobe(0), std::out_of_range);
    AddNewestFirst(q, {5, 6});
    EXPECT_EQ(q.GetStrobe(1).Value, 6);
    EXPECT_EQ(q.GetRawPoint(1), (TPoint{6, 1}));
    // 2 is the first index past two samples; the extremes would show a check that overflows.
    for (int i : {-1, 2, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(i);
        EXPECT_THROW(q.GetStrobe(i), std::out_of_range);
        EXPECT_THROW(q.GetRawPoint(i), std::out_of_range);
    }
}

// An outline has a base point, one point for each sample in the window, and a closing base point
// at sample count + 1. If Maximum exceeds a positive Extent, values are scaled by Extent / Maximum
// and rounded, halves to even. Inverted gives base - value, otherwise base + value - 1: with a
// maximum of 100 and an extent of 50, 10 becomes 5 and is drawn at 50 - 5 = 45 or at 0 + 5 - 1 =
// 4.
TEST(StrobeQueue, Polygons) {
    struct Case {
        const char* Name;
        bool Horizontal, Inverted;
        int Extent;
        // X is where values start and Y where time starts, whichever way the graph lies: {0, 3}
        // with values along X begins the outline at {-1, 3}.
        TPoint Origin;
        int Window;
        std::vector<int> Samples;  // newest first
        TPointArray Expect;
    } cases[] = {
        // clang-format off
        {"worked example, inverted", true, true, 50, {50, 0}, 459, {10, 100, 0},
         {{0, 50}, {0, 45}, {1, 0}, {2, 50}, {4, 50}}},
        {"worked example, not inverted", true, false, 50, {0, 0}, 459, {10, 100, 0},
         {{0, -1}, {0, 4}, {1, 49}, {2, -1}, {4, -1}}},
        {"one sample of 30", true, true, 50, {50, 0}, 459, {30}, {{0, 50}, {0, 20}, {2, 50}}},
        {"459 x 46 fed 30", true, true, 46, {46, 0}, 459, {30}, {{0, 46}, {0, 16}, {2, 46}}},
        {"459 x 46 fed 92: halved", true, true, 46, {46, 0}, 459, {92}, {{0, 46}, {0, 0}, {2, 46}}},
        {"maximum equal to the extent: unscaled", true, true, 50, {50, 0}, 10, {50, 25},
         {{0, 50}, {0, 0}, {1, 25}, {3, 50}}},
        {"maximum one above the extent: scaled", true, true, 50, {50, 0}, 10, {51, 25},
         {{0, 50}, {0, 0}, {1, 25}, {3, 50}}},  // 25 * 50/51 = 24.5098 -> 25
        {"extent 0: never scaled", true, true, 0, {0, 0}, 10, {1000, 3},
         {{0, 0}, {0, -1000}, {1, -3}, {3, 0}}},
        {"exact halves after scaling go to even", true, false, 5, {0, 0}, 10, {10, 5, 7},
         {{0, -1}, {0, 4}, {1, 1}, {2, 3}, {4, -1}}},  // 5, 2.5 -> 2, 3.5 -> 4; less one
        {"the scaled value is rounded as a double", true, false, 5, {0, 0}, 10, {6, 3},
         {{0, -1}, {0, 4}, {1, 1}, {3, -1}}},  // 3 * (5/6) is 2.5 in double, 2.50000000000000011 exact
        {"the scale is rounded once", true, true, 15, {15, 0}, 10, {889184, 444592},
         {{0, 15}, {0, 0}, {1, 8}, {3, 15}}},  // 7.499999999999999 in double; by way of 80 bits it is 7.5, so 8
        {"window of 0: the two base points", true, true, 50, {50, 0}, 0, {10, 20},
         {{0, 50}, {1, 50}}},
        {"window shorter than the queue", true, true, 50, {50, 0}, 2, {10, 20, 30},
         {{0, 50}, {0, 40}, {1, 30}, {3, 50}}},
        {"values along X", false, true, 50, {50, 0}, 10, {10, 20},
         {{50, 0}, {40, 0}, {30, 1}, {50, 3}}},
        {"values along X, not inverted, offset in time", false, false, 50, {0, 3}, 10, {10},
         {{-1, 3}, {9, 3}, {-1, 5}}},
        {"negative values below the base line", true, true, 50, {50, 0}, 10, {-10},
         {{0, 50}, {0, 60}, {2, 50}}},
        {"negative window: nothing", true, true, 50, {50, 0}, -1, {10, 20}, {}},
        {"negative window of -3: nothing", true, true, 50, {50, 0}, -3, {10, 20}, {}},
        {"negative extent: nothing", true, true, -5, {50, 0}, 10, {10, 20}, {}},
        {"smallest value, unscaled", true, false, 0, {0, 0}, 10, {INT_MIN},
         {{0, -1}, {0, INT_MAX}, {2, -1}}},  // INT_MIN - 1 wraps
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TJxStrobeQueue q;
        q.Horizontal = c.Horizontal;
        q.Inverted = c.Inverted;
        q.Extent = c.Extent;
        q.Origin = c.Origin;
        // Set before the samples are added, so each AddStrobe computes the maximum over this
        // window, and the polygon scales by it.
        q.SetVisibleCount(c.Window);
        AddNewestFirst(q, c.Samples);
        EXPECT_EQ(Str(Polygon(q)), Str(c.Expect));
    }
}

TEST(StrobeQueue, WritingTheGeometryComputesNothing) {
    TJxStrobeQueue q;
    AddNewestFirst(q, {20, 40});
    // The maximum of 40 against this extent scales by a quarter: 20 and 40 become 5 and 10, drawn
    // at 10 - 5 = 5 and 10 - 10 = 0.
    q.Extent = 10;
    q.Horizontal = true;
    q.Inverted = true;
    q.Origin = {10, 0};
    EXPECT_EQ(q.Maximum, 40);
    EXPECT_EQ(q.Average, 30);
    // The next polygon reads them all.
    EXPECT_EQ(Str(Polygon(q)), Str({{0, 10}, {0, 5}, {1, 0}, {3, 10}}));
}
