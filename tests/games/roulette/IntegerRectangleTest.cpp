/*
 * Checks the integer rectangle's overlap, containment, intersection and size rules. Its edges are
 * closed: a rectangle at 0 with width 10 reaches x = 10 and includes it, so touching counts as
 * overlapping and a rectangle of no size can still be hit.
 */
#include <gtest/gtest.h>

#include <optional>

#include "games/roulette/geom/IntegerRectangle.hpp"

namespace {

using brx::corvid::games::roulette::geom::IntegerRectangle;

struct OverlapCase {
    const char* what;
    IntegerRectangle a;
    IntegerRectangle b;
    bool intersects;
    // Containment is expected from a to b only, as it does not hold in reverse.
    bool aContainsB;
};

TEST(IntegerRectangleTest, OverlapsCountTheClosedEdges) {
    // Arguments are left, top, width and height. "Inside" ends at 2 + 8 = 10, on the edge, and
    // "overhanging" at 2 + 9 = 11, past it. The two segments have no area but meet at (5, 5).
    const OverlapCase cases[] = {
        {"apart", IntegerRectangle(0, 0, 10, 10), IntegerRectangle(11, 0, 5, 5), false, false},
        {"sharing the right edge", IntegerRectangle(0, 0, 10, 10), IntegerRectangle(10, 0, 5, 5), true,
         false},
        {"sharing a corner", IntegerRectangle(0, 0, 10, 10), IntegerRectangle(10, 10, 5, 5), true, false},
        {"a point on the bottom edge", IntegerRectangle(0, 0, 10, 10), IntegerRectangle(4, 10, 0, 0), true,
         true},
        {"a point just below", IntegerRectangle(0, 0, 10, 10), IntegerRectangle(4, 11, 0, 0), false, false},
        {"two segments crossing", IntegerRectangle(5, 0, 0, 10), IntegerRectangle(0, 5, 10, 0), true, false},
        {"inside", IntegerRectangle(0, 0, 10, 10), IntegerRectangle(2, 2, 8, 8), true, true},
        {"overhanging", IntegerRectangle(0, 0, 10, 10), IntegerRectangle(2, 2, 9, 8), true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.intersects(c.b), c.intersects) << c.what;
        EXPECT_EQ(c.b.intersects(c.a), c.intersects) << c.what << " (reversed)";
        EXPECT_EQ(c.a.contains(c.b), c.aContainsB) << c.what;
    }
}

TEST(IntegerRectangleTest, PointsOnEveryEdgeAreInside) {
    const IntegerRectangle r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsCoords(10, 20));
    // The far corner is 10 + 30 and 20 + 40, and still belongs to the rectangle.
    EXPECT_TRUE(r.containsCoords(40, 60));
    EXPECT_TRUE(r.containsCoords(40, 20));
    EXPECT_FALSE(r.containsCoords(41, 30));
    EXPECT_FALSE(r.containsCoords(9, 30));
    EXPECT_FALSE(r.containsCoords(20, 61));
}

TEST(IntegerRectangleTest, IntersectionRaisesAnEdgeToOneAndCopiesAContainedRectangle) {
    // The two share only x = 10, so the width would be 0 and is raised to 1. The height is 7 - 2 =
    // 5.
    const auto edge = IntegerRectangle(0, 0, 10, 10).intersection(IntegerRectangle(10, 2, 5, 5));
    ASSERT_TRUE(edge.has_value());
    EXPECT_EQ(*edge, IntegerRectangle(10, 2, 1, 5));

    const auto common = IntegerRectangle(0, 0, 10, 10).intersection(IntegerRectangle(5, 6, 10, 10));
    // The far corner stays at (10, 10), so the size is 10 - 5 by 10 - 6.
    EXPECT_EQ(common, IntegerRectangle(5, 6, 5, 4));

    const IntegerRectangle inner(2, 3, 4, 5);
    // The contained rectangle comes back unchanged whichever side the call is made on.
    EXPECT_EQ(IntegerRectangle(0, 0, 10, 10).intersection(inner), inner);
    EXPECT_EQ(inner.intersection(IntegerRectangle(0, 0, 10, 10)), inner);

    // No overlap gives no value at all, not an empty rectangle.
    EXPECT_EQ(IntegerRectangle(0, 0, 10, 10).intersection(IntegerRectangle(20, 20, 1, 1)), std::nullopt);
}

TEST(IntegerRectangleTest, NegativeSizesAreStoredAsTheirMagnitude) {
    IntegerRectangle r(1, 2, -5, -7);
    EXPECT_EQ(r.width(), 5);
    EXPECT_EQ(r.height(), 7);
    r.setWidth(-3);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    r.setHeight(-2147483647 - 1);
    EXPECT_EQ(r.width(), 3);
    EXPECT_EQ(r.height(), 2147483647) << "the most negative size has no twin and becomes the largest";
    // The second pair is the size, not the opposite corner.
    EXPECT_EQ(r.toString(), "(1, 2), (3, 2147483647)");
}

TEST(IntegerRectangleTest, EmptyMeansAllFourZeroAndClearingMakesIt) {
    EXPECT_TRUE(IntegerRectangle().isEmpty());
    EXPECT_FALSE(IntegerRectangle(1, 0, 0, 0).isEmpty()) << "a point off the origin is not empty";
    IntegerRectangle r(3, 4, 5, 6);
    EXPECT_EQ(r.area(), 30);
    IntegerRectangle copy;
    copy.copyRectangle(r);
    EXPECT_EQ(copy, r);
    // Sets all four values to zero; the object can still be used.
    r.destroy();
    EXPECT_TRUE(r.isEmpty());
    // The right edge lies at 4294967294, beyond a 32-bit int, so a plain int sum would overflow.
    EXPECT_EQ(IntegerRectangle(2147483647, 0, 2147483647, 1).intersects(IntegerRectangle(-5, 0, 1, 1)), false)
        << "edges far out do not wrap";
}

}  // namespace
