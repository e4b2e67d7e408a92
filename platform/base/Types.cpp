/*
 * Holds the named colours and the vector and affine arithmetic. Each function is const and returns
 * a new value, so calls share no state. normalized() and inverted() test for an exact zero before
 * they divide.
 */
#include "platform/base/Types.h"

#include <algorithm>
#include <cmath>

namespace platform {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::GRAY{166, 166, 166};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT{0, 0, 0, 0};

float Vec2::length() const
{
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::normalized() const
{
    const float len = length();
    if (len == 0.f)
        return *this;
    return {x / len, y / len};
}

AffineTransform AffineTransform::concat(const AffineTransform& first) const
{
    AffineTransform r;
    r.a = a * first.a + c * first.b;
    r.b = b * first.a + d * first.b;
    r.c = a * first.c + c * first.d;
    r.d = b * first.c + d * first.d;
    // The translation of `first` passes through this matrix before tx is added. Moving by 10 after
    // scaling by 2 gives a = 2, tx = 10, so x = 3 lands on 16.
    r.tx = a * first.tx + c * first.ty + tx;
    r.ty = b * first.tx + d * first.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverted() const
{
    const float det = a * d - b * c;
    // A singular matrix has no inverse; the caller gets identity and no error.
    if (det == 0.f)
        return identity();
    const float inv = 1.f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the move in the inverse's own scale: for scale 2 and tx 10, (0 - 2 * 10) / 4 = -5,
    // which takes 16 back to 3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& rect) const
{
    // Under rotation or a flip any corner can be the extreme one, so all four are mapped.
    const Vec2 corners[4] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                             apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace platform
