/*
 * Exercises the base layer under the platform code: reference counting with its autorelease pool,
 * 2D maths, loosely typed values, and the replaceable clock and random source. The pool, clock and
 * random source are shared by the whole process, so the pool tests empty it before counting and
 * the other two return to the system source after replacing it. Reference-counted objects report
 * their end by raising an int in the test body, while the conversion and transform tests walk
 * tables of named cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Clock.h"
#include "platform/base/RandomSource.h"
#include "platform/base/Ref.h"
#include "platform/base/Types.h"
#include "platform/base/Value.h"

using namespace platform;

namespace {

// Counts its own destruction.
class Probe : public Ref {
public:
    // The counter is borrowed and must outlive the probe; the tests keep it on their stack and let
    // go of their probes before returning.
    explicit Probe(int* destroyed) : m_destroyed(destroyed) {}
    ~Probe() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

// Autoreleases another probe while being destroyed.
class ChainProbe : public Ref {
public:
    ChainProbe(int* destroyed, Ref* next) : m_destroyed(destroyed), m_next(next) {}
    ~ChainProbe() override
    {
        ++*m_destroyed;
        // Hands over the reference held in m_next while the pool is inside clear(), which is the
        // re-entrant case the chain test needs.
        m_next->autorelease();
    }

private:
    int* m_destroyed;
    Ref* m_next;
};

TEST(AutoreleasePool, DropsUnclaimedObjectsAndKeepsRetainedOnes)
{
    AutoreleasePool& pool = AutoreleasePool::getInstance();
    pool.clear();
    int destroyed = 0;
    // A new object starts with one reference and autorelease() gives that one to the pool, so
    // nothing else keeps it alive.
    Ref* dropped = (new Probe(&destroyed))->autorelease();
    Ref* kept = (new Probe(&destroyed))->autorelease();
    // Raises the count from 1 to 2. clear() takes the pool's reference away, and the release()
    // further down ends the last one.
    kept->retain();
    EXPECT_TRUE(pool.contains(dropped));
    EXPECT_EQ(pool.size(), 2u);

    pool.clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(pool.size(), 0u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(AutoreleasePool, ObjectsHandedOverDuringClearWaitForTheNextOne)
{
    AutoreleasePool& pool = AutoreleasePool::getInstance();
    pool.clear();
    int destroyed = 0;
    // Not pooled yet: its single reference waits in the chain probe until that one's destructor
    // passes it on.
    auto* second = new Probe(&destroyed);
    (new ChainProbe(&destroyed, second))->autorelease();
    pool.clear();
    // Had clear() also drained what arrived while it was running, the count would already be 2.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(pool.contains(second));
    pool.clear();
    EXPECT_EQ(destroyed, 2);
}

TEST(RefPtr, HoldsAReferenceForItsLifetime)
{
    int destroyed = 0;
    auto* probe = new Probe(&destroyed);
    {
        // Each RefPtr adds a reference to the one from new, so the count is 1 + 2 = 3, falls to 2
        // on reset() and to 1 when the block ends.
        RefPtr<Probe> a(probe);
        RefPtr<Probe> b = a;
        EXPECT_EQ(probe->getReferenceCount(), 3u);
        b.reset();
        EXPECT_EQ(probe->getReferenceCount(), 2u);
    }
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->release();
    EXPECT_EQ(destroyed, 1);
}

struct TransformCase {
    const char* name;
    AffineTransform first;
    AffineTransform second;
    Vec2 point;
};

TEST(AffineTransform, ConcatAppliesFirstThenSecondAndInverseUndoesIt)
{
    AffineTransform move;
    move.tx = 10.f;
    move.ty = -5.f;
    AffineTransform scale;
    scale.a = 2.f;
    scale.d = 3.f;
    AffineTransform quarter;  // 90 degrees clockwise on screen: +x to -y
    quarter.a = 0.f;
    quarter.b = -1.f;
    quarter.c = 1.f;
    quarter.d = 0.f;
    const TransformCase cases[] = {
        {"move then scale", move, scale, Vec2(1.f, 2.f)},
        {"scale then move", scale, move, Vec2(-4.f, 7.f)},
        {"turn then move", quarter, move, Vec2(3.f, 1.f)},
        {"move then turn", move, quarter, Vec2(0.5f, -2.f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument of concat() is applied first. In "move then scale", (1, 2) goes to (11, -3)
        // and then (22, -9), while the opposite order would give (12, 1).
        const AffineTransform both = c.second.concat(c.first);
        const Vec2 expected = c.second.apply(c.first.apply(c.point));
        const Vec2 got = both.apply(c.point);
        EXPECT_NEAR(got.x, expected.x, 1e-4f);
        EXPECT_NEAR(got.y, expected.y, 1e-4f);
        const Vec2 back = both.inverted().apply(got);
        EXPECT_NEAR(back.x, c.point.x, 1e-4f);
        EXPECT_NEAR(back.y, c.point.y, 1e-4f);
    }
}

TEST(AffineTransform, RectBoundsCoverEveryTurnedCorner)
{
    AffineTransform quarter;
    quarter.a = 0.f;
    quarter.b = -1.f;
    quarter.c = 1.f;
    quarter.d = 0.f;
    // This turn maps (x, y) to (y, -x), so the far corner (40, 20) lands on (20, -40). The y axis
    // is reversed, and the old maximum must become the new minimum.
    const Rect r = quarter.applyToRect(Rect(0.f, 0.f, 40.f, 20.f));
    EXPECT_FLOAT_EQ(r.getMinX(), 0.f);
    EXPECT_FLOAT_EQ(r.getMaxX(), 20.f);
    EXPECT_FLOAT_EQ(r.getMinY(), -40.f);
    EXPECT_FLOAT_EQ(r.getMaxY(), 0.f);
}

TEST(Vec2, LengthAndNormalizedKeepZeroAtZero)
{
    EXPECT_FLOAT_EQ(Vec2(3.f, 4.f).length(), 5.f);
    const Vec2 unit = Vec2(3.f, 4.f).normalized();
    EXPECT_FLOAT_EQ(unit.x, 0.6f);
    EXPECT_FLOAT_EQ(unit.y, 0.8f);
    // Dividing by a zero length would give NaN, so the zero vector has to come back as it is.
    EXPECT_EQ(Vec2().normalized(), Vec2());
}

struct ValueCase {
    const char* name;
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
    std::string asString;
};

TEST(Value, ConvertsBetweenNumbersTextsAndBooleans)
{
    // Text is true unless it reads as zero or false, even when it holds no number: "abc" gives 0
    // as an int and yet true as a bool.
    const ValueCase cases[] = {
        {"int", Value(42), 42, 42.0, true, "42"},
        {"double", Value(2.5), 2, 2.5, true, "2.5"},
        {"true", Value(true), 1, 1.0, true, "true"},
        {"numeric text", Value("17.75"), 17, 17.75, true, "17.75"},
        {"text that is no number", Value("abc"), 0, 0.0, true, "abc"},
        {"text zero", Value("0"), 0, 0.0, false, "0"},
        {"text false", Value("false"), 0, 0.0, false, "false"},
        {"null", Value(), 0, 0.0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
    EXPECT_TRUE(Value().isNull());
}

TEST(Value, AsIntClampsNumbersOutsideItsRange)
{
    // Fractions are cut toward zero, so -2.9 gives -2, and NaN gives 0. The lowest int is written
    // as a subtraction because 2147483648 does not fit an int literal.
    const struct {
        const char* text;
        int asInt;
    } cases[] = {{"1e10", 2147483647}, {"-1e10", -2147483647 - 1}, {"nan", 0}, {"inf", 2147483647}, {"-2.9", -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Value(c.text).asInt(), c.asInt);
    }
    EXPECT_EQ(Value(1e300).asInt(), 2147483647);
}

TEST(Clock, FixedAndSourcedTimeReplaceTheSystemClock)
{
    Clock::setFixed(1'000'000'500'000);
    EXPECT_EQ(Clock::nowMicros(), 1'000'000'500'000);
    EXPECT_DOUBLE_EQ(Clock::nowSeconds(), 1'000'000.5);
    std::int64_t t = 7;
    // The source is asked at each reading, so the later change of t to 9 shows. It refers to a
    // local variable, so useSystem() must drop it before the test ends.
    Clock::setSource([&t] { return t; });
    t = 9;
    EXPECT_EQ(Clock::nowMicros(), 9);
    Clock::useSystem();
    EXPECT_GT(Clock::nowSeconds(), 1.6e9);  // after 2020
}

}  // namespace

TEST(RandomSource, DrawsStayInTheirRangeFromTheSetSourceOrTheDevice)
{
    // The largest 32-bit draw must land exactly on the upper bound, not one past it.
    platform::RandomSource::setSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(platform::RandomSource::uniform(100000, 999999), 999999);
    EXPECT_EQ(platform::RandomSource::uniform(5, 5), 5);
    // With the bounds reversed, the first one is returned.
    EXPECT_EQ(platform::RandomSource::uniform(7, 3), 7);
    platform::RandomSource::useSystem();
    for (int i = 0; i < 100; ++i) {
        const int n = platform::RandomSource::uniform(100000, 999999);
        EXPECT_GE(n, 100000);
        EXPECT_LE(n, 999999);
    }
}
