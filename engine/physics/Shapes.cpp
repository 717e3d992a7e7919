/*
 * Measures distances to points, segments and boxes, and builds the overlap, sweep and ray tests on
 * that. CoreDistance gives the distance to a core, negative inside a box, and PointContact turns
 * it into a contact by subtracting the radii. Overlap reduces each pair, box against box apart, to
 * one point against a shape. SweepSphere, and RayShape for rounded shapes, rely on this distance
 * being convex along a line: Minimise finds the closest approach and FirstRoot then finds where
 * contact begins.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

constexpr float kTiny = 1e-12f;
constexpr int kMinimiseSteps = 48;
constexpr int kRootSteps = 40;

Vector3 Axis(int i) {
    Vector3 v(0.0f);
    v[i] = 1.0f;
    return v;
}

// Any unit vector perpendicular to d (d may be zero).
Vector3 Perpendicular(const Vector3& d) {
    // A d along y makes the first cross product vanish, so x is tried; a zero d defeats both and
    // gets the y axis.
    Vector3 c = glm::cross(d, Vector3(0, 1, 0));
    if (glm::dot(c, c) < kTiny) c = glm::cross(d, Vector3(1, 0, 0));
    float l = std::sqrt(glm::dot(c, c));
    return l > 0.0f ? c / l : Vector3(0, 1, 0);
}

// Minimum of a convex function on [lo, hi] by golden-section search.
template <class F>
float Minimise(F&& f, float lo, float hi, float* value) {
    const float g = 0.6180339887f;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < kMinimiseSteps; ++i) {
        // Keeps the side with the smaller value. On [0, 1] the probes sit at 0.382 and 0.618;
        // dropping the right part leaves [0, 0.618], where 0.382 is already the right probe, so
        // each step needs one new call.
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
        }
    }
    float t = 0.5f * (lo + hi);
    *value = f(t);
    return t;
}

// First t in [lo, hi] with f(t) <= 0, given f(lo) > 0 >= f(hi) and f falling on the interval.
template <class F>
float FirstRoot(F&& f, float lo, float hi) {
    for (int i = 0; i < kRootSteps; ++i) {
        float mid = 0.5f * (lo + hi);
        if (f(mid) <= 0.0f)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

// A point core (with radius ra) against shape b.
ContactInfo PointContact(const Vector3& p, float ra, const Shape& b) {
    Vector3 closest, n;
    float d = CoreDistance(b, p, &closest, &n);
    ContactInfo c;
    // Cores 1.2 apart with radii 0.5 and 1 give -0.3, a hit; exactly zero counts as one too.
    c.separation = d - ra - b.radius;
    c.hit = c.separation <= 0.0f;
    c.normal = n;
    const Vector3 onB = closest + n * b.radius, onA = p - n * ra;
    c.point = (onA + onB) * 0.5f;
    return c;
}

// Closest points of segments p1q1 and p2q2.
void SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                    Vector3* c1, Vector3* c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        s = t = 0.0f;
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have denom near zero and may have many closest pairs; s = 0 picks
            // a start, and t follows from it.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the second point, so s has to be solved again for that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    *c1 = p1 + d1 * s;
    *c2 = p2 + d2 * t;
}

ContactInfo BoxBox(const Shape& a, const Shape& b) {
    const glm::mat3 ra = glm::mat3_cast(a.rotation), rb = glm::mat3_cast(b.rotation);
    const Vector3 delta = a.a - b.a;  // from B toward A
    Vector3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = ra[i];
    for (int i = 0; i < 3; ++i) axes[count++] = rb[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vector3 c = glm::cross(ra[i], rb[j]);
            float l = std::sqrt(glm::dot(c, c));
            // Parallel edges give no usable direction; the face axes cover that case.
            if (l > 1e-6f) axes[count++] = c / l;
        }
    ContactInfo out;
    float best = Mathf::Infinity;
    Vector3 bestAxis(0, 1, 0);
    for (int k = 0; k < count; ++k) {
        const Vector3& L = axes[k];
        float pa = 0.0f, pb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            pa += std::fabs(glm::dot(L, ra[i])) * a.half[i];
            pb += std::fabs(glm::dot(L, rb[i])) * b.half[i];
        }
        const float dist = glm::dot(delta, L);
        // Half-widths of 1 and 1 with centres 1.5 apart along L overlap by 0.5.
        const float overlap = pa + pb - std::fabs(dist);
        // One axis with a gap proves the boxes apart, so the rest are skipped; separation is then
        // the gap on that axis and may be less than the true distance.
        if (overlap < 0.0f) {
            out.separation = -overlap;
            return out;
        }
        // The axis of least overlap is the shortest way out. The sign makes it point from b toward
        // a.
        if (overlap < best) {
            best = overlap;
            bestAxis = dist >= 0.0f ? L : -L;
        }
    }
    // The contact point is an estimate: midway between the points of each box nearest the other's
    // centre.
    Vector3 onB, onA, n;
    CoreDistance(b, a.a, &onB, &n);
    CoreDistance(a, b.a, &onA, &n);
    out.hit = true;
    out.normal = bestAxis;
    out.separation = -best;
    out.point = (onA + onB) * 0.5f;
    return out;
}

// Parameter interval of a ray inside an axis-aligned box.
bool Slab(const Bounds& box, const Vector3& o, const Vector3& d, float* t0, float* t1) {
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    const Vector3 mn = box.min(), mx = box.max();
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float a = (mn[i] - o[i]) / d[i], b = (mx[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        tmin = std::max(tmin, a);
        tmax = std::min(tmax, b);
        if (tmin > tmax) return false;
    }
    *t0 = tmin;
    *t1 = tmax;
    return true;
}

}  // namespace

// Exact, without tolerance: the slightest change makes two shapes differ.
bool Shape::operator==(const Shape& o) const {
    return kind == o.kind && a == o.a && b == o.b && rotation == o.rotation && half == o.half &&
           radius == o.radius;
}

Bounds Shape::Aabb() const {
    Bounds out;
    switch (kind) {
        case Kind::Point:
            out.SetMinMax(a - Vector3(radius), a + Vector3(radius));
            break;
        case Kind::Segment:
            out.SetMinMax(glm::min(a, b) - Vector3(radius), glm::max(a, b) + Vector3(radius));
            break;
        case Kind::Box: {
            const glm::mat3 r = glm::mat3_cast(rotation);
            Vector3 e(0.0f);
            // Each rotated axis adds its reach: a cube of half size 1 turned 45 degrees about z
            // reaches 0.707 + 0.707 = 1.414 in x and y.
            for (int i = 0; i < 3; ++i) e += glm::abs(r[i]) * half[i];
            out.center = a;
            out.extents = e;
            break;
        }
    }
    return out;
}

float CoreDistance(const Shape& s, const Vector3& p, Vector3* closest, Vector3* normal) {
    if (s.kind == Shape::Kind::Box) {
        const Quaternion inv = glm::inverse(s.rotation);
        const Vector3 local = inv * (p - s.a);
        const Vector3& h = s.half;
        const bool inside =
            std::fabs(local.x) <= h.x && std::fabs(local.y) <= h.y && std::fabs(local.z) <= h.z;
        Vector3 q, n;
        float d;
        // Inside, the nearest face wins and the distance is negative. With h = (1, 1, 1) and local
        // = (0.8, 0.2, 0) the depths are 0.2, 0.8 and 1, giving d = -0.2 and a normal along the
        // box's +x.
        if (inside) {
            int axis = 0;
            float depth = h.x - std::fabs(local.x);
            for (int i = 1; i < 3; ++i) {
                float di = h[i] - std::fabs(local[i]);
                if (di < depth) {
                    depth = di;
                    axis = i;
                }
            }
            const float sign = local[axis] >= 0.0f ? 1.0f : -1.0f;
            q = local;
            q[axis] = sign * h[axis];
            n = Axis(axis) * sign;
            d = -depth;
        } else {
            q = glm::clamp(local, -h, h);
            const Vector3 diff = local - q;
            d = std::sqrt(glm::dot(diff, diff));
            n = diff / d;
        }
        *closest = s.a + s.rotation * q;
        *normal = s.rotation * n;
        return d;
    }
    const Vector3 ab = s.kind == Shape::Kind::Segment ? s.b - s.a : Vector3(0.0f);
    const float denom = glm::dot(ab, ab);
    const float t = denom > kTiny ? std::clamp(glm::dot(p - s.a, ab) / denom, 0.0f, 1.0f) : 0.0f;
    const Vector3 c = s.a + ab * t;
    const Vector3 diff = p - c;
    const float d = std::sqrt(glm::dot(diff, diff));
    *closest = c;
    *normal = d > 1e-9f ? diff / d : (denom > kTiny ? Perpendicular(ab) : Vector3(0, 1, 0));
    return d;
}

ContactInfo Overlap(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    // Swapping puts the box, or the segment facing a point, second, and the normal is then flipped
    // back. One swap is enough, since box pairs are handled above.
    if (a.kind == K::Box || (a.kind == K::Segment && b.kind == K::Point)) {
        ContactInfo c = Overlap(b, a);
        c.normal = -c.normal;
        return c;
    }
    if (a.kind == K::Point) return PointContact(a.a, a.radius, b);
    // a is a segment; b a segment or a box.
    Vector3 pa;
    if (b.kind == K::Segment) {
        Vector3 pb;
        SegmentSegment(a.a, a.b, b.a, b.b, &pa, &pb);
    } else {
        float value = 0.0f;
        auto g = [&](float t) {
            Vector3 c, n;
            return CoreDistance(b, a.a + (a.b - a.a) * t, &c, &n);
        };
        // The distance is convex along the segment, so the search finds its minimum. It only
        // closes in on the ends, hence the explicit tests of 0 and 1 after it.
        float t = Minimise(g, 0.0f, 1.0f, &value);
        if (g(0.0f) <= value) t = 0.0f;
        if (g(1.0f) < std::min(value, g(t))) t = 1.0f;
        pa = a.a + (a.b - a.a) * t;
    }
    return PointContact(pa, a.radius, b);
}

SweepInfo SweepSphere(const Vector3& from, const Vector3& to, float radius, const Shape& other) {
    SweepInfo out;
    auto f = [&](float t) {
        Vector3 c, n;
        return CoreDistance(other, from + (to - from) * t, &c, &n) - radius - other.radius;
    };
    if (f(0.0f) <= 0.0f) {
        out.hit = out.startsInside = true;
        out.contact = PointContact(from, radius, other);
        return out;
    }
    float tm = 1.0f, value = f(1.0f);
    if (value > 0.0f) {
        float inner = 0.0f;
        float t = Minimise(f, 0.0f, 1.0f, &inner);
        if (inner > 0.0f) return out;
        tm = t;
    }
    out.hit = true;
    // f is positive at 0, not positive at tm, and falls between. A sphere of radius 0.5 going from
    // x = 0 to 10 through a like one at x = 5 has its minimum at t = 0.5 and first touches at t =
    // 0.4.
    out.t = FirstRoot(f, 0.0f, tm);
    out.contact = PointContact(from + (to - from) * out.t, radius, other);
    // At first touch the separation is about zero and may round to just above it, so hit is set
    // outright.
    out.contact.hit = true;
    return out;
}

bool RayShape(const Vector3& origin, const Vector3& dir, float maxDistance, const Shape& s,
              float* distance, Vector3* normal) {
    if (s.kind == Shape::Kind::Box) {
        const Quaternion inv = glm::inverse(s.rotation);
        const Vector3 o = inv * (origin - s.a), d = inv * dir;
        float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -s.half[i] || o[i] > s.half[i]) return false;
                continue;
            }
            float t1 = (-s.half[i] - o[i]) / d[i], t2 = (s.half[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            // The ray is inside once it has crossed the last of its entry planes, so the latest
            // entry gives both distance and face. From (-5, 0, 0) along +x, a box of half size 1
            // at the origin gives tmin = 4 and normal -x.
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        if (axis < 0 || tmin < 0.0f || tmin > maxDistance)
            return false;  // starts inside, or behind
        *distance = tmin;
        *normal = s.rotation * (Axis(axis) * (d[axis] > 0.0f ? -1.0f : 1.0f));
        return true;
    }
    // Rounded cores: search the stretch of the ray inside the shape's bounds.
    float enter = 0.0f, exit = 0.0f;
    if (!Slab(s.Aabb(), origin, dir, &enter, &exit)) return false;
    enter = std::max(enter, 0.0f);
    exit = std::min(exit, maxDistance);
    if (enter > exit) return false;
    auto f = [&](float t) {
        Vector3 c, n;
        return CoreDistance(s, origin + dir * t, &c, &n) - s.radius;
    };
    // A ray starting inside reports no hit, as with a box.
    if (f(0.0f) <= 0.0f) return false;
    float tm = enter, value = f(enter);
    if (value > 0.0f) {
        tm = Minimise(f, enter, exit, &value);
        if (value > 0.0f) return false;
    }
    // Where the bounds touch the surface itself, enter is already the hit; otherwise enter is
    // outside and tm is not, as FirstRoot needs.
    float t = value <= 0.0f && tm == enter ? enter : FirstRoot(f, enter, tm);
    Vector3 c, n;
    CoreDistance(s, origin + dir * t, &c, &n);
    *distance = t;
    *normal = n;
    return true;
}

}  // namespace engine::detail
