#include "platform/input/geometry/region.h"

#include <algorithm>
#include <stdexcept>

#include <polyclipping/clipper.hpp>

#include "platform/input/geometry/segment.h"

namespace {

/// Clipper works on integers. A power of ten gives decimal coordinates back exactly.
constexpr double kUnitsPerMetre = 1e8;

/// A part whose mean thickness is below this (m) comes from rounding where two edges run together.
constexpr double kSliverThickness = 1e-6;

ClipperLib::Path ToPath(std::span<const CDPoint> ring) {
    ClipperLib::Path path;
    path.reserve(ring.size());
    for (const CDPoint& point : ring) {
        path.emplace_back(std::llround(point.x * kUnitsPerMetre), std::llround(point.y * kUnitsPerMetre));
    }
    return path;
}

Ring ToRing(const ClipperLib::Path& path) {
    Ring ring;
    ring.reserve(path.size());
    for (const ClipperLib::IntPoint& point : path) {
        ring.emplace_back(static_cast<double>(point.X) / kUnitsPerMetre, static_cast<double>(point.Y) / kUnitsPerMetre);
    }
    return ring;
}

/// The outlines of the result run counter-clockwise, its holes clockwise.
std::vector<Ring> Combine(ClipperLib::ClipType operation, std::span<const CDPoint> subject,
                          std::span<const CDPoint> clip) {
    ClipperLib::Clipper clipper(ClipperLib::ioPreserveCollinear);
    if (!clipper.AddPath(ToPath(subject), ClipperLib::ptSubject, true)) {
        return {};
    }
    clipper.AddPath(ToPath(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths paths;
    if (!clipper.Execute(operation, paths, ClipperLib::pftNonZero)) {
        throw std::runtime_error("地層の多角形を切断できません。");
    }
    std::vector<Ring> rings;
    for (const ClipperLib::Path& path : paths) {
        rings.push_back(ToRing(path));
    }
    return rings;
}

Segment EdgeOf(const Ring& ring, std::size_t index) {
    return {ring[index], ring[(index + 1) % ring.size()]};
}

bool IsSliver(const Ring& ring) {
    double perimeter = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        perimeter += EdgeOf(ring, i).GetLength();
    }
    return std::abs(SignedArea(ring)) <= kSliverThickness * perimeter / 2;
}

/// Joins a hole, which starts at its highest corner, to the outline straight above that corner by a vertical seam.
void JoinHole(const Ring& hole, std::vector<Ring>& outlines) {
    const CDPoint start = hole.front();
    Ring* owner = nullptr;
    std::size_t ownerEdge = 0;
    CDPoint landing(start.x, kMaxCoordinate);
    for (Ring& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // Only an edge that runs to the left has the inside beneath it.
            const Segment edge = EdgeOf(outline, i);
            if (edge.to.x >= edge.from.x || !edge.GetRangeX().Contains(start.x)) {
                continue;
            }
            const double y = edge.GetY(start.x);
            if (y >= start.y - kRoundOff && y < landing.y) {
                owner = &outline;
                ownerEdge = i;
                landing.y = y;
            }
        }
    }
    if (owner) {
        Ring detour{landing};
        detour.insert(detour.end(), hole.begin(), hole.end());
        detour.insert(detour.end(), {start, landing});
        owner->insert(owner->begin() + static_cast<std::ptrdiff_t>(ownerEdge) + 1, detour.begin(), detour.end());
    }
}

/// The highest hole goes first, so that no seam passes through a hole that is still to be joined.
void JoinHoles(std::vector<Ring> holes, std::vector<Ring>& outlines) {
    for (Ring& hole : holes) {
        std::ranges::rotate(hole, std::ranges::max_element(hole, {}, &CDPoint::y));
    }
    std::ranges::sort(holes, std::greater{}, [](const Ring& hole) { return hole.front().y; });
    for (const Ring& hole : holes) {
        JoinHole(hole, outlines);
    }
}

/// The outlines of a result with its holes joined to them, from left to right, without slivers.
std::vector<Ring> Outlines(std::vector<Ring> rings) {
    std::vector<Ring> outlines;
    std::vector<Ring> holes;
    for (Ring& ring : rings) {
        if (!IsSliver(ring)) {
            (SignedArea(ring) > 0.0 ? outlines : holes).push_back(std::move(ring));
        }
    }
    JoinHoles(std::move(holes), outlines);
    std::ranges::sort(outlines, {}, [](const Ring& ring) { return std::ranges::min(ring, {}, &CDPoint::x).x; });
    return outlines;
}

}  // namespace

double SignedArea(std::span<const CDPoint> ring) {
    double twice = 0.0;
    for (std::size_t i = 2; i < ring.size(); ++i) {
        const CDPoint a = ring[i - 1] - ring[0];
        const CDPoint b = ring[i] - ring[0];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

std::vector<Ring> Subtract(std::span<const CDPoint> subject, std::span<const CDPoint> clip) {
    return Outlines(Combine(ClipperLib::ctDifference, subject, clip));
}

std::vector<Ring> Unite(std::span<const Ring> rings) {
    ClipperLib::Clipper clipper(ClipperLib::ioPreserveCollinear);
    for (const Ring& ring : rings) {
        ClipperLib::Path path = ToPath(ring);
        // Each polygon counts once wherever it lies, whichever way it runs.
        if (!ClipperLib::Orientation(path)) {
            ClipperLib::ReversePath(path);
        }
        clipper.AddPath(path, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths paths;
    if (!clipper.Execute(ClipperLib::ctUnion, paths, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
        throw std::runtime_error("地層の多角形を結合できません。");
    }
    std::vector<Ring> united;
    for (const ClipperLib::Path& path : paths) {
        united.push_back(ToRing(path));
    }
    return Outlines(std::move(united));
}

double CommonArea(std::span<const CDPoint> a, std::span<const CDPoint> b) {
    double area = 0.0;
    for (const Ring& ring : Combine(ClipperLib::ctIntersection, a, b)) {
        area += SignedArea(ring);
    }
    return area;
}
