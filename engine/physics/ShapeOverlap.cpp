#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The tests run in double so that shapes far from the origin keep their precision.
struct D3 {
    double x = 0, y = 0, z = 0;
    D3() = default;
    D3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit D3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    D3 operator+(D3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    D3 operator-(D3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    D3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};

double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Sqr(double v) { return v * v; }

double Half(const ColliderShape& box, int k) {
    return k == 0 ? box.halfExtents.x : k == 1 ? box.halfExtents.y : box.halfExtents.z;
}

// Squared distance from p to the segment [a, b].
double PointSegmentSq(D3 p, D3 a, D3 b) {
    const D3 ab = b - a;
    const double len = Dot(ab, ab);
    double t = len > 0 ? Dot(p - a, ab) / len : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const D3 d = p - (a + ab * t);
    return Dot(d, d);
}

// Squared distance between the segments [p1, q1] and [p2, q2].
double SegmentSegmentSq(D3 p1, D3 q1, D3 p2, D3 q2) {
    const D3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    constexpr double kTiny = 1e-18;
    double s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        const D3 d = p1 - p2;
        return Dot(d, d);
    }
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Dot(d1, d2);
            const double denom = a * e - b * b;
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const D3 d = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(d, d);
}

// A point in the box's own frame (its centre at the origin, its axes as x, y, z).
D3 ToBoxFrame(const ColliderShape& box, D3 p) {
    const D3 d = p - D3(box.center);
    return {Dot(d, D3(box.axis[0])), Dot(d, D3(box.axis[1])), Dot(d, D3(box.axis[2]))};
}

// Squared distance from a point in the box frame to the box.
double LocalPointBoxSq(const ColliderShape& box, D3 p) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double h = Half(box, k), v = p[k];
        if (v > h) sum += Sqr(v - h);
        else if (v < -h) sum += Sqr(v + h);
    }
    return sum;
}

// Whether the segment [p, q] (box frame) meets the box: slab clipping.
bool LocalSegmentHitsBox(const ColliderShape& box, D3 p, D3 q) {
    double t0 = 0, t1 = 1;
    const D3 d = q - p;
    for (int k = 0; k < 3; ++k) {
        const double h = Half(box, k);
        if (std::fabs(d[k]) < 1e-15) {
            if (p[k] < -h || p[k] > h) return false;
            continue;
        }
        double ta = (-h - p[k]) / d[k], tb = (h - p[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// Squared distance between a segment and a box, exactly. Between the points where the segment
// crosses a face plane of the box the squared distance is one quadratic; the least value is at
// the bottom of one of those quadratics or at a crossing.
double SegmentBoxSq(const ColliderShape& box, D3 a, D3 b) {
    const D3 p = ToBoxFrame(box, a), q = ToBoxFrame(box, b);
    if (LocalSegmentHitsBox(box, p, q)) return 0.0;
    const D3 d = q - p;
    double cuts[8] = {0.0, 1.0};
    int count = 2;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(d[k]) < 1e-15) continue;
        for (double face : {-Half(box, k), Half(box, k)}) {
            const double t = (face - p[k]) / d[k];
            if (t > 0.0 && t < 1.0) cuts[count++] = t;
        }
    }
    std::sort(cuts, cuts + count);
    double best = std::min(LocalPointBoxSq(box, p), LocalPointBoxSq(box, q));
    for (int i = 0; i + 1 < count; ++i) {
        const double t0 = cuts[i], t1 = cuts[i + 1], mid = 0.5 * (t0 + t1);
        // Within the interval each axis is either inside its slab or held to one face.
        double num = 0.0, den = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double h = Half(box, k), v = p[k] + d[k] * mid;
            if (v > h || v < -h) {
                const double face = v > h ? h : -h;
                num -= d[k] * (p[k] - face);
                den += d[k] * d[k];
            }
        }
        const double t = den > 0.0 ? std::clamp(num / den, t0, t1) : t0;
        best = std::min(best, LocalPointBoxSq(box, p + d * t));
    }
    return best;
}

// Separating-axis test of two oriented boxes.
bool BoxBox(const ColliderShape& A, const ColliderShape& B) {
    double R[3][3], AbsR[3][3];
    constexpr double kParallel = 1e-9;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Dot(D3(A.axis[i]), D3(B.axis[j]));
            AbsR[i][j] = std::fabs(R[i][j]) + kParallel;
        }
    const D3 d = D3(B.center) - D3(A.center);
    const double t[3] = {Dot(d, D3(A.axis[0])), Dot(d, D3(A.axis[1])), Dot(d, D3(A.axis[2]))};
    const double a[3] = {Half(A, 0), Half(A, 1), Half(A, 2)};
    const double b[3] = {Half(B, 0), Half(B, 1), Half(B, 2)};
    for (int i = 0; i < 3; ++i) {
        const double ra = a[i], rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const double ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j], rb = b[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const double ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            const double rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool Ordered(const ColliderShape& s, const ColliderShape& t) {
    using K = ColliderShape::Kind;
    const D3 sc(s.center), tc(t.center);
    const double rr = Sqr(static_cast<double>(s.radius) + t.radius);
    switch (s.kind) {
        case K::Sphere:
            switch (t.kind) {
                case K::Sphere: return Dot(sc - tc, sc - tc) <= rr;
                case K::Capsule: return PointSegmentSq(sc, D3(t.a), D3(t.b)) <= rr;
                case K::Box: return LocalPointBoxSq(t, ToBoxFrame(t, sc)) <= Sqr(s.radius);
            }
            break;
        case K::Capsule:
            switch (t.kind) {
                case K::Capsule: return SegmentSegmentSq(D3(s.a), D3(s.b), D3(t.a), D3(t.b)) <= rr;
                case K::Box: return SegmentBoxSq(t, D3(s.a), D3(s.b)) <= Sqr(s.radius);
                case K::Sphere: break;
            }
            break;
        case K::Box:
            if (t.kind == K::Box) return BoxBox(s, t);
            break;
    }
    return false;
}

}  // namespace

bool Overlaps(const ColliderShape& s, const ColliderShape& t) {
    // Each mixed pair is written once, with the kinds in the order Sphere, Capsule, Box.
    auto rank = [](ColliderShape::Kind k) {
        return k == ColliderShape::Kind::Sphere ? 0 : k == ColliderShape::Kind::Capsule ? 1 : 2;
    };
    return rank(s.kind) <= rank(t.kind) ? Ordered(s, t) : Ordered(t, s);
}

}  // namespace engine
