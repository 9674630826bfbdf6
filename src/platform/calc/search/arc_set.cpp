#include "platform/calc/search/arc_set.h"

#include <algorithm>
#include <array>

#include "platform/calc/search/circle_calculator.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"

namespace {

/// Keeps, of the circles about one centre, those that govern: by the least Fs or the greatest Pr of a condition.
class GoverningCircles {
public:
    void Offer(const CRepMeshPoint& candidate) {
        for (std::size_t i = 0; i < kCriteria.size(); ++i) {
            const auto [quantity, sign] = kCriteria[i];
            const double value = candidate.result.*quantity;
            const double held = m_best[i].result.*quantity;
            if (isvalids(value) && (!isvalids(held) || sign * value > sign * held)) {
                m_best[i] = candidate;
            }
        }
    }

    /// Empty when no circle had an Fs.
    std::optional<CRepMeshPoint> ToMeshPoint() const {
        std::optional<CRepMeshPoint> point;
        for (auto best = m_best.begin(); best != m_best.end(); ++best) {
            const auto same = [&](const CRepMeshPoint& other) { return other.circle.radius == best->circle.radius; };
            if (!isvalids(best->circle.radius) || std::any_of(m_best.begin(), best, same)) {
                continue;
            }
            if (point) {
                point->children.push_back(*best);
            } else {
                point = *best;
            }
        }
        return point;
    }

private:
    struct Criterion {
        double FsPr::*quantity;
        double sign;  ///< 1 where the greatest governs, -1 where the least does.
    };
    static constexpr std::array<Criterion, 4> kCriteria{
        {{&FsPr::fs, -1.0}, {&FsPr::fsSeismic, -1.0}, {&FsPr::pr, 1.0}, {&FsPr::prSeismic, 1.0}}};

    std::array<CRepMeshPoint, kCriteria.size()> m_best;
};

/// Adds the governing circles about one centre to the mesh.
void SearchCentre(CircleCalculator& calculator, Point2D centre, const SearchAxis& radii, CRepMesh& mesh) {
    GoverningCircles governing;
    for (int i = 0, count = radii.GetCount(); i < count; ++i) {
        if (const std::optional<CRepMeshPoint> circle = calculator.Calculate({centre, radii.GetAt(i)})) {
            governing.Offer(*circle);
            ++mesh.circleCount;
        }
    }
    if (std::optional<CRepMeshPoint> point = governing.ToMeshPoint()) {
        mesh.points.push_back(std::move(*point));
    }
}

}  // namespace

CRepMesh CArcSetRadius::CalcRepeate(const CConditionList& list, const CCase& analysisCase,
                                    const CRepeateKey& key) const {
    const CCenterMesh centres{m_circles.centreX, m_circles.centreY};
    const auto failed = [&centres](CalcFault fault) { return CRepMesh{.centres = centres, .fault = fault}; };
    std::unique_ptr<CCalcBase> method = MakeMethod(key.formula);
    if (!method) {
        return failed(CalcFault::NoMethod);
    }
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(list);
    if (!ground || ground->GetPolyArray().IsEmpty()) {
        return failed(CalcFault::NoStrata);
    }
    if (!m_circles.IsValid()) {
        return failed(CalcFault::NoSlipSurface);
    }

    CircleCalculator calculator(list, analysisCase, *ground, key, std::move(method));
    CRepMesh mesh{.centres = centres};
    for (int i = 0, count = centres.GetSize(); i < count; ++i) {
        SearchCentre(calculator, centres.GetAt(i), m_circles.radius, mesh);
        if (calculator.MissingData() != CalcFault::None) {
            return failed(calculator.MissingData());
        }
    }
    mesh.fault = mesh.points.empty() ? CalcFault::OutsideSection : CalcFault::None;
    return mesh;
}
