#include "platform/calc/search/rep_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/base/document_version.h"
#include "platform/base/whole_number.h"
#include "platform/cad/grp_save.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/view/view_inf.h"

namespace {

/// More levels than this make a drawing that nobody can read.
constexpr int kMaxContourLevels = 200;

bool Calculates(const CRepeateKey& key, Condition condition) {
    return condition == Condition::Normal ? key.HasNormal() : key.HasSeismic();
}

/// Whether a per-condition filter passes: where the key calculates both conditions, either is enough.
template <class Value>
bool EitherPasses(const CRepeateKey& key, const RangeFilter& filter, Value value) {
    if (!filter.enabled) {
        return true;
    }
    return std::ranges::any_of(kConditions, [&](Condition c) { return Calculates(key, c) && filter.Admits(value(c)); });
}

bool IsAbnormal(const CRepeateKey& key, const CRepMeshPoint& point) {
    return std::ranges::any_of(kConditions, [&](Condition c) {
        const CircleValues& values = point.Of(c);
        return Calculates(key, c) &&
               ((isvalids(values.fs) && values.fs <= 0.0) || (isvalids(values.driving) && values.driving <= 0.0));
    });
}

/// The condition by which a key ranks the circles of a centre.
Condition RankingCondition(const CRepeateKey& key) {
    return key.HasSeismic() && (!key.HasNormal() || key.extras.typicalBySeismic) ? Condition::Seismic
                                                                                 : Condition::Normal;
}

/// The first index in [first, last) of the least (sign -1) or the greatest (sign 1) set value that passes.
template <class Value, class Pass>
int Extreme(int first, int last, double sign, Value value, Pass passes) {
    int best = -1;
    double held = 0.0;
    for (int i = first; i < last; ++i) {
        const double v = value(i);
        if (isvalids(v) && passes(i) && (best < 0 || sign * v > sign * held)) {
            best = i;
            held = v;
        }
    }
    return best;
}

void Widen(sPointValue& extreme, double sign, const CRepMeshPoint* point, double value, int index) {
    if (isvalids(value) && (!extreme.point || sign * value > sign * extreme.value)) {
        extreme.SetData(point, value, index);
    }
}

/// One extreme of sMeshDataMinMaxInfo: the member, whether the greatest (1) or the least (-1) holds, and the value.
struct ExtremeRule {
    sPointValue sMeshDataMinMaxInfo::*member;
    double sign;
    double (*value)(const CRepMeshPoint&);
};
constexpr std::array<ExtremeRule, kExtremeCount> kExtremeRules{{
    {&sMeshDataMinMaxInfo::minFs, -1, [](const CRepMeshPoint& p) { return p.Of(Condition::Normal).fs; }},
    {&sMeshDataMinMaxInfo::minFsSeismic, -1, [](const CRepMeshPoint& p) { return p.Of(Condition::Seismic).fs; }},
    {&sMeshDataMinMaxInfo::maxPr, 1, [](const CRepMeshPoint& p) { return p.Of(Condition::Normal).pr; }},
    {&sMeshDataMinMaxInfo::maxPrSeismic, 1, [](const CRepMeshPoint& p) { return p.Of(Condition::Seismic).pr; }},
    {&sMeshDataMinMaxInfo::minFsAfter, -1, [](const CRepMeshPoint& p) { return p.ReinforcedOf(Condition::Normal).fs; }},
    {&sMeshDataMinMaxInfo::minFsAfterSeismic, -1,
     [](const CRepMeshPoint& p) { return p.ReinforcedOf(Condition::Seismic).fs; }},
    {&sMeshDataMinMaxInfo::minKyPeak, -1, [](const CRepMeshPoint& p) { return p.kyPeak; }},
    {&sMeshDataMinMaxInfo::minKyResidual, -1, [](const CRepMeshPoint& p) { return p.kyResidual; }},
}};

void WidenAll(sMeshDataMinMaxInfo& info, const CRepMeshPoint* point, int index) {
    for (const ExtremeRule& rule : kExtremeRules) {
        Widen(info.*rule.member, rule.sign, point, rule.value(*point), index);
    }
}

void ExchangeValues(CArchive& ar, CircleValues& values) {
    ExchangeWithin(ar, stored_range::kSigned, values.fs, values.pr, values.resisting, values.driving);
}

void ExchangeReinforced(CArchive& ar, ReinforcedValues& values) {
    ExchangeWithin(ar, stored_range::kSigned, values.fs, values.pr, values.ph, values.ps, values.trPull,
                   values.trTighten, values.strengthAfter);
}

/// The bytes of a stored circle, for the count check.
constexpr std::size_t kStoredCircleBytes = 30 * sizeof(double) + 2 * sizeof(std::int32_t);

/// The least bytes of a compact circle: the word of its set values, its centre, its flags, and the five numbers of
/// the circle and the ranking Fs that a circle must have.
constexpr std::size_t kLeastCompactCircleBytes = sizeof(std::uint32_t) + sizeof(std::int32_t) + 1 + 6 * sizeof(double);

/// So many circles are reserved at once when a mesh is read; more follow as they are read.
constexpr std::size_t kReservedOnLoading = 1 << 16;

/// The marching-squares segments of one level in one cell whose corners, anticlockwise from the lower left, have
/// the values v. Each edge that the level crosses gives a point by linear interpolation; a saddle is split by the
/// value at the middle.
void AddCellSegments(const std::array<CDPoint, 4>& corner, const std::array<double, 4>& v, double level,
                     std::vector<std::array<CDPoint, 2>>& segments) {
    std::array<CDPoint, 4> crossing;
    std::array<bool, 4> crossed{};
    int count = 0;
    for (int e = 0; e < 4; ++e) {
        const int a = e;
        const int b = (e + 1) % 4;
        if ((v[a] < level) != (v[b] < level)) {
            const double t = (level - v[a]) / (v[b] - v[a]);
            crossing[e] = {std::lerp(corner[a].x, corner[b].x, t), std::lerp(corner[a].y, corner[b].y, t)};
            crossed[e] = true;
            ++count;
        }
    }
    if (count == 2) {
        std::array<CDPoint, 2> segment;
        int n = 0;
        for (int e = 0; e < 4; ++e) {
            if (crossed[e]) {
                segment[n++] = crossing[e];
            }
        }
        segments.push_back(segment);
    } else if (count == 4) {
        const bool middleBelow = (v[0] + v[1] + v[2] + v[3]) / 4 < level;
        // Join the crossings around the corners that lie on the other side from the middle.
        if (middleBelow == (v[0] < level)) {
            segments.push_back({crossing[0], crossing[1]});
            segments.push_back({crossing[2], crossing[3]});
        } else {
            segments.push_back({crossing[3], crossing[0]});
            segments.push_back({crossing[1], crossing[2]});
        }
    }
}

}  // namespace

CSpSlideFace CRepMeshPoint::TransSpSlide(StrengthType strength) const {
    return circle.ToSlideFace(strength);
}

bool CRepMeshPoint::operator==(const CRepMeshPoint& other) const {
    const auto same = [](const ReinforcedValues& a, const ReinforcedValues& b) {
        return a.fs == b.fs && a.pr == b.pr && a.ph == b.ph && a.ps == b.ps && a.trPull == b.trPull &&
               a.trTighten == b.trTighten && a.strengthAfter == b.strengthAfter;
    };
    return circle == other.circle && values == other.values && same(reinforced[0], other.reinforced[0]) &&
           same(reinforced[1], other.reinforced[1]) && maxDepth == other.maxDepth && kyPeak == other.kyPeak &&
           kyResidual == other.kyResidual && f0 == other.f0 && centre == other.centre && shown == other.shown &&
           adopted == other.adopted && overhang == other.overhang;
}

/// The values of a circle in the order in which a document stores them; the last, Janbu's f0, is never negative.
std::array<double*, kStoredCircleValues> CRepMeshPoint::StoredValues() {
    auto& [centreX, centreY, radius, leftX, rightX] = circle;
    auto& [after, afterSeismic] = reinforced;
    return {&centreX,
            &centreY,
            &radius,
            &leftX,
            &rightX,
            &values[0].fs,
            &values[0].pr,
            &values[0].resisting,
            &values[0].driving,
            &values[1].fs,
            &values[1].pr,
            &values[1].resisting,
            &values[1].driving,
            &after.fs,
            &after.pr,
            &after.ph,
            &after.ps,
            &after.trPull,
            &after.trTighten,
            &after.strengthAfter,
            &afterSeismic.fs,
            &afterSeismic.pr,
            &afterSeismic.ph,
            &afterSeismic.ps,
            &afterSeismic.trPull,
            &afterSeismic.trTighten,
            &afterSeismic.strengthAfter,
            &maxDepth,
            &kyPeak,
            &kyResidual,
            &f0};
}

void CRepMeshPoint::Serialize(CArchive& ar) {
    if (QuillonGetDocVer() >= kFirstVersionWithCompactCircles) {
        SerializeCompact(ar);
        return;
    }
    auto& [centreX, centreY, radius, leftX, rightX] = circle;
    ExchangeWithin(ar, stored_range::kSigned, centreX, centreY, radius, leftX, rightX);
    for (CircleValues& condition : values) {
        ExchangeValues(ar, condition);
    }
    for (ReinforcedValues& condition : reinforced) {
        ExchangeReinforced(ar, condition);
    }
    ExchangeWithin(ar, stored_range::kSigned, maxDepth, kyPeak, kyResidual);
    std::int32_t flags = (shown ? 1 : 0) | (adopted ? 2 : 0) | (overhang ? 4 : 0);
    ar.Exchange(centre, flags);
    shown = flags & 1;
    adopted = flags & 2;
    overhang = flags & 4;
    if (ar.IsStoring() || QuillonGetDocVer() >= kFirstVersionWithResidualStrength) {
        ExchangeWithin(ar, stored_range::kNotNegative, f0);
    } else {
        f0 = kNotSet;
    }
    ar.Require(ar.IsStoring() || (AllSet(centreX, centreY, leftX, GetRankingFs()) && radius > 0.0 && leftX < rightX &&
                                  GetRankingFs() >= 0.0 && centre >= 0 && (flags & ~7) == 0),
               "探索結果の円弧が正しくありません");
}

void CRepMeshPoint::SerializeCompact(CArchive& ar) {
    const std::array<double*, kStoredCircleValues> stored = StoredValues();
    std::uint32_t set = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        set |= isvalids(*stored[i]) ? std::uint32_t{1} << i : 0;
    }
    std::uint8_t flags = (shown ? 1 : 0) | (adopted ? 2 : 0) | (overhang ? 4 : 0);
    ar.Exchange(set, centre, flags);
    ar.Require(ar.IsStoring() || ((set >> kStoredCircleValues) == 0 && (flags & ~7) == 0),
               "探索結果の円弧が正しくありません");
    shown = flags & 1;
    adopted = flags & 2;
    overhang = flags & 4;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (set & (std::uint32_t{1} << i)) {
            ExchangeWithin(ar, i + 1 == stored.size() ? stored_range::kNotNegative : stored_range::kSigned, *stored[i]);
        } else {
            *stored[i] = kNotSet;
        }
    }
    ar.Require(
        ar.IsStoring() || (AllSet(circle.centreX, circle.centreY, circle.leftX, GetRankingFs()) &&
                           circle.radius > 0.0 && circle.leftX < circle.rightX && GetRankingFs() >= 0.0 && centre >= 0),
        "探索結果の円弧が正しくありません");
}

double SortValue(const CRepMeshPoint& point, SortKey key) {
    const CircleValues& normal = point.Of(Condition::Normal);
    const CircleValues& seismic = point.Of(Condition::Seismic);
    const ReinforcedValues& after = point.ReinforcedOf(Condition::Normal);
    const ReinforcedValues& afterSeismic = point.ReinforcedOf(Condition::Seismic);
    const auto tr = [](const ReinforcedValues& r) {
        return AllSet(r.trPull, r.trTighten) ? r.trPull + r.trTighten : kNotSet;
    };
    switch (key) {
        case SortKey::Display: return point.shown ? 1.0 : 0.0;
        case SortKey::X: return point.circle.centreX;
        case SortKey::Y: return point.circle.centreY;
        case SortKey::Radius: return point.circle.radius;
        case SortKey::Fs: return normal.fs;
        case SortKey::Pr: return normal.pr;
        case SortKey::Depth: return point.maxDepth;
        case SortKey::FsSeismic: return seismic.fs;
        case SortKey::PrSeismic: return seismic.pr;
        case SortKey::KyPeak: return point.kyPeak;
        case SortKey::KyResidual: return point.kyResidual;
        case SortKey::T: return normal.driving;
        case SortKey::TSeismic: return seismic.driving;
        case SortKey::S: return normal.resisting;
        case SortKey::SSeismic: return seismic.resisting;
        case SortKey::FsAfter: return after.fs;
        case SortKey::FsAfterSeismic: return afterSeismic.fs;
        case SortKey::PhOrTr: return SetOr(after.ph, tr(after));
        case SortKey::Ps: return after.ps;
        case SortKey::TrSeismic: return tr(afterSeismic);
    }
    return kNotSet;
}

sMeshDataMinMaxInfo FindMinMaxResult(std::span<const CRepMeshPoint* const> list) {
    sMeshDataMinMaxInfo info;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        WidenAll(info, list[static_cast<std::size_t>(i)], i);
    }
    return info;
}

ExtremePositions FindExtremePositions(std::span<const CRepMeshPoint> block) {
    sMeshDataMinMaxInfo info;
    for (int i = 0; i < static_cast<int>(block.size()); ++i) {
        WidenAll(info, &block[static_cast<std::size_t>(i)], i);
    }
    ExtremePositions positions;
    for (std::size_t k = 0; k < kExtremeCount; ++k) {
        positions[k] = (info.*kExtremeRules[k].member).index;
    }
    return positions;
}

void WidenExtremes(ExtremePositions& extremes, std::span<const CRepMeshPoint> circles, const ExtremePositions& block,
                   std::int32_t offset) {
    for (std::size_t k = 0; k < kExtremeCount; ++k) {
        if (block[k] < 0) {
            continue;
        }
        const ExtremeRule& rule = kExtremeRules[k];
        const std::int32_t candidate = offset + block[k];
        const double value = rule.value(circles[static_cast<std::size_t>(candidate)]);
        if (extremes[k] < 0 ||
            rule.sign * value > rule.sign * rule.value(circles[static_cast<std::size_t>(extremes[k])])) {
            extremes[k] = candidate;
        }
    }
}

int TypicalOf(std::span<const CRepMeshPoint> block, const CRepeateKey& key) {
    const Condition ranking = RankingCondition(key);
    const auto value = [&](int i) {
        const CRepMeshPoint& point = block[static_cast<std::size_t>(i)];
        return key.draw.kind == DisplayKind::Ky ? point.kyPeak : point.Of(ranking).fs;
    };
    // A circle that the user has switched off in the drawing stays in the lists but stands for no centre.
    const auto passes = [&](int i) {
        const CRepMeshPoint& point = block[static_cast<std::size_t>(i)];
        return point.shown && PassesFilters(key, point);
    };
    return Extreme(0, static_cast<int>(block.size()), -1.0, value, passes);
}

sMeshDataMinMaxInfo CRepMesh::GetMinMaxInfo() const {
    if (!foundExtremes) {
        return FindMinMaxResult(FullSizeResult());
    }
    sMeshDataMinMaxInfo info;
    for (std::size_t k = 0; k < kExtremeCount; ++k) {
        const std::int32_t at = (*foundExtremes)[k];
        if (at >= 0 && static_cast<std::size_t>(at) < circles.size()) {
            const CRepMeshPoint& point = circles[static_cast<std::size_t>(at)];
            (info.*kExtremeRules[k].member).SetData(&point, kExtremeRules[k].value(point), at);
        }
    }
    return info;
}

bool PassesFilters(const CRepeateKey& key, const CRepMeshPoint& point) {
    const RepeatFilters& filters = key.filters;
    return EitherPasses(key, filters.fs, [&](Condition c) { return point.Of(c).fs; }) &&
           EitherPasses(key, filters.ancFs, [&](Condition c) { return point.ReinforcedOf(c).fs; }) &&
           EitherPasses(key, filters.pr, [&](Condition c) { return point.Of(c).pr; }) &&
           EitherPasses(key, filters.t, [&](Condition c) { return point.Of(c).driving; }) &&
           filters.depth.Admits(point.maxDepth) && filters.ky.Admits(point.kyPeak) &&
           !(filters.excludeOverhang && point.overhang) && !(filters.excludeAbnormal && IsAbnormal(key, point));
}

std::span<const CRepMeshPoint> CRepMesh::CirclesOf(int centre) const {
    if (centre < 0 || centre >= GetCentreCount()) {
        return {};
    }
    const auto first = static_cast<std::size_t>(firstOfCentre[static_cast<std::size_t>(centre)]);
    const auto last = static_cast<std::size_t>(firstOfCentre[static_cast<std::size_t>(centre) + 1]);
    return std::span(circles).subspan(first, last - first);
}

const CRepMeshPoint* CRepMesh::GetTypical(int centre) const {
    if (centre < 0 || centre >= static_cast<int>(typical.size()) || typical[static_cast<std::size_t>(centre)] < 0) {
        return nullptr;
    }
    return &circles[static_cast<std::size_t>(typical[static_cast<std::size_t>(centre)])];
}

int CRepMesh::GetChildSize(int centre) const {
    const int size = static_cast<int>(CirclesOf(centre).size());
    return GetTypical(centre) ? size - 1 : size;
}

const CRepMeshPoint& CRepMesh::GetChild(int centre, int index) const {
    const std::span<const CRepMeshPoint> all = CirclesOf(centre);
    const CRepMeshPoint* typicalPoint = GetTypical(centre);
    const int skip = typicalPoint && index >= static_cast<int>(typicalPoint - all.data()) ? 1 : 0;
    return all[static_cast<std::size_t>(index + skip)];
}

void CRepMesh::MovTypicalFromResarray(const CRepeateKey& key) {
    const int count = GetCentreCount();
    typical.assign(static_cast<std::size_t>(count), -1);
    for (int centre = 0; centre < count; ++centre) {
        const int local = TypicalOf(CirclesOf(centre), key);
        typical[static_cast<std::size_t>(centre)] =
            local < 0 ? -1 : firstOfCentre[static_cast<std::size_t>(centre)] + local;
    }
}

double CRepMesh::TypicalValue(int centre, const CRepeateKey& key) const {
    const CRepMeshPoint* point = GetTypical(centre);
    if (!point) {
        return kNotSet;
    }
    return key.draw.kind == DisplayKind::Ky ? point->kyPeak : point->Of(RankingCondition(key)).fs;
}

void CRepMesh::CreateContour(const CRepeateKey& key) {
    MovTypicalFromResarray(key);
    CreateContourOfTypical(key);
}

void CRepMesh::CreateContourOfTypical(const CRepeateKey& key) {
    contours.clear();
    const int columns = centres.x.GetCount();
    const int rows = centres.y.GetCount();
    const double interval = key.draw.contourInterval;
    if (!(interval > 0.0) || columns < 2 || rows < 2 || GetCentreCount() != columns * rows) {
        return;
    }
    std::vector<double> values(static_cast<std::size_t>(columns * rows));
    double least = HUGE_VAL;
    double greatest = -HUGE_VAL;
    for (int i = 0; i < columns * rows; ++i) {
        values[static_cast<std::size_t>(i)] = TypicalValue(i, key);
        if (isvalids(values[static_cast<std::size_t>(i)])) {
            least = std::min(least, values[static_cast<std::size_t>(i)]);
            greatest = std::max(greatest, values[static_cast<std::size_t>(i)]);
        }
    }
    if (!(least <= greatest)) {
        return;
    }
    // Far from the least value the levels crowd where the ground is shallow and tell nothing.
    if (least > 0.0) {
        greatest = std::min(greatest, (1 + kContourExcess) * least);
    }
    const double firstLevel = std::ceil(least / interval - 1e-9) * interval;
    const int levels = static_cast<int>(std::floor((greatest - firstLevel) / interval + 1e-9)) + 1;
    if (levels > kMaxContourLevels) {
        return;
    }
    // Centres are numbered column by column: index = column × rows + row.
    const auto at = [&](int column, int row) { return values[static_cast<std::size_t>(column * rows + row)]; };
    for (int k = 0; k < levels; ++k) {
        CContour contour{.level = firstLevel + k * interval};
        for (int column = 0; column + 1 < columns; ++column) {
            for (int row = 0; row + 1 < rows; ++row) {
                const std::array<double, 4> v{at(column, row), at(column + 1, row), at(column + 1, row + 1),
                                              at(column, row + 1)};
                if (!std::ranges::all_of(v, [](double value) { return isvalids(value); })) {
                    continue;  // a cell with a missing corner stays open
                }
                const double x0 = centres.x.GetAt(column);
                const double x1 = centres.x.GetAt(column + 1);
                const double y0 = centres.y.GetAt(row);
                const double y1 = centres.y.GetAt(row + 1);
                AddCellSegments({{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}, v, contour.level, contour.segments);
            }
        }
        if (!contour.segments.empty()) {
            contours.push_back(std::move(contour));
        }
    }
}

std::vector<const CRepMeshPoint*> CRepMesh::FullSizeResult() const {
    std::vector<const CRepMeshPoint*> list;
    list.reserve(circles.size());
    for (const CRepMeshPoint& point : circles) {
        list.push_back(&point);
    }
    return list;
}

std::vector<const CRepMeshPoint*> CRepMesh::SerialResult(const CRepeateKey& key) const {
    std::vector<const CRepMeshPoint*> list;
    const PerCentreChoice choice = key.extras.perCentre;
    const auto passes = [&](int i) { return PassesFilters(key, circles[static_cast<std::size_t>(i)]); };
    if (choice == PerCentreChoice::All) {
        for (int i = 0; i < static_cast<int>(circles.size()); ++i) {
            if (passes(i)) {
                list.push_back(&circles[static_cast<std::size_t>(i)]);
            }
        }
        return list;
    }
    const Condition ranking = RankingCondition(key);
    const auto circle = [&](int i) -> const CRepMeshPoint& { return circles[static_cast<std::size_t>(i)]; };
    for (int centre = 0; centre < GetCentreCount(); ++centre) {
        const int first = firstOfCentre[static_cast<std::size_t>(centre)];
        const int last = firstOfCentre[static_cast<std::size_t>(centre) + 1];
        int least = -1;
        int greatest = -1;
        if (choice == PerCentreChoice::LeastFs || choice == PerCentreChoice::LeastFsAndGreatestPr) {
            least = Extreme(
                first, last, -1, [&](int i) { return circle(i).Of(ranking).fs; }, passes);
        }
        if (choice == PerCentreChoice::GreatestPr || choice == PerCentreChoice::LeastFsAndGreatestPr) {
            greatest = Extreme(
                first, last, 1, [&](int i) { return circle(i).Of(ranking).pr; }, passes);
        }
        if (choice == PerCentreChoice::LeastKy) {
            least = Extreme(
                first, last, -1, [&](int i) { return circle(i).kyPeak; }, passes);
        }
        for (const int chosen : {std::min(least, greatest), std::max(least, greatest)}) {
            if (chosen >= 0 && (list.empty() || list.back() != &circle(chosen))) {
                list.push_back(&circle(chosen));
            }
        }
    }
    return list;
}

void CRepMesh::SortSerial(std::vector<const CRepMeshPoint*>& list, SortKey key, int direction) {
    const double sign = direction == 0 ? 1.0 : -1.0;
    std::ranges::stable_sort(list, [key, sign](const CRepMeshPoint* a, const CRepMeshPoint* b) {
        const double va = SortValue(*a, key);
        const double vb = SortValue(*b, key);
        if (isvalids(va) != isvalids(vb)) {
            return isvalids(va);
        }
        if (isvalids(va) && va != vb) {
            return sign * va < sign * vb;
        }
        // Circles of one mesh lie in mesh order in its array, whatever order an earlier sort left the list in.
        return std::less<>{}(a, b);
    });
}

std::vector<ContourLabel> CRepMesh::PlaceContourLabels(const ViewInf& view,
                                                       const std::function<CSize(const CString&)>& extent) const {
    const auto overlap = [](const CRect& a, const CRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    std::vector<ContourLabel> labels;
    for (const CContour& contour : contours) {
        const CString text = CUnitFilter::ValidValStr(contour.level, UnitKind::SafetyFactor);
        const CSize size = extent(text);
        const int count = static_cast<int>(contour.segments.size());
        // From the middle segment outwards, alternately after and before it.
        for (int k = 0; k < 2 * count; ++k) {
            const int i = count / 2 + (k % 2 == 1 ? (k + 1) / 2 : -(k / 2));
            if (i < 0 || i >= count) {
                continue;
            }
            const CPoint at = view.ToDevice(contour.segments[static_cast<std::size_t>(i)][0]);
            // Read from the lower left, the text stands above its start; else below it.
            const CRect box = contourRightUp ? CRect(at.x, at.y - size.cy, at.x + size.cx, at.y) : CRect(at, size);
            if (std::ranges::none_of(labels, [&](const ContourLabel& placed) { return overlap(placed.box, box); })) {
                labels.push_back({text, at, box});
                break;
            }
        }
    }
    return labels;
}

void CRepMesh::DXFSave(CGrpSave& dxf, const CRepeateKey& key) const {
    dxf.SetLayer(cad::Layer::SearchMesh);
    dxf.SetLineStyle(cad::LineStyle::Solid);
    if (key.draw.showContour) {
        for (const CContour& contour : contours) {
            for (const auto& [from, to] : contour.segments) {
                dxf.WriteLine({from.x, from.y}, {to.x, to.y});
            }
            if (key.draw.labelContours && !contour.segments.empty()) {
                const CDPoint& at = contour.segments[contour.segments.size() / 2][0];
                dxf.WriteText({{at.x, at.y}, CUnitFilter::ValidValStr(contour.level, UnitKind::SafetyFactor), 0.5});
            }
        }
    }
    if (key.draw.showCentres) {
        const double size = 0.15 * std::min(centres.x.pitch, centres.y.pitch);
        for (int i = 0; i < GetCentreCount(); ++i) {
            if (const CRepMeshPoint* point = GetTypical(i)) {
                dxf.WriteCircle({point->circle.centreX, point->circle.centreY}, size);
            }
        }
    }
}

void CRepMesh::Serialize(CArchive& ar) {
    ar.Exchange(centres);
    if (QuillonGetDocVer() < kFirstVersionWithSearchKeys) {
        // Older documents kept each centre's governing circles as a point with its children.
        ar.Require(ar.IsLoading(), "古い版では保存できません");
        const std::size_t count = ar.ExchangeCount(0, 9 * sizeof(double) + 4);
        circles.clear();
        for (std::size_t i = 0; i < count; ++i) {
            CRepMeshPoint point;
            const auto exchangeOld = [&ar](CRepMeshPoint& one) {
                auto& [x, y, r, left, right] = one.circle;
                ExchangeWithin(ar, stored_range::kSigned, x, y, r, left, right);
                ExchangeWithin(ar, {0.0, HUGE_VAL}, one.values[0].fs, one.values[1].fs);
                ar.Exchange(one.values[0].pr, one.values[1].pr);
                ar.Require(AllSet(x, y, left, one.GetRankingFs()) && r > 0.0 && left < right,
                           "探索結果の円弧が正しくありません");
            };
            exchangeOld(point);
            const std::size_t children = ar.ExchangeCount(0, 9 * sizeof(double));
            circles.push_back(point);
            for (std::size_t k = 0; k < children; ++k) {
                exchangeOld(circles.emplace_back());
            }
        }
        ar.Exchange(circleCount);
        ar.ExchangeCode(fault, CalcFault::None, CalcFault::NoResidualLine);
        // The centre of each circle is found from its coordinates; the points were in mesh order.
        const int rows = std::max(1, centres.y.GetCount());
        firstOfCentre.assign(static_cast<std::size_t>(centres.GetSize()) + 1, 0);
        int previous = -1;
        for (CRepMeshPoint& point : circles) {
            const std::optional<int> column =
                RoundedTo<int>((point.circle.centreX - centres.x.first) / centres.x.pitch);
            const std::optional<int> row = RoundedTo<int>((point.circle.centreY - centres.y.first) / centres.y.pitch);
            ar.Require(column && row && *column >= 0 && *column < centres.x.GetCount() && *row >= 0 && *row < rows,
                       "探索結果の円弧が正しくありません");
            point.centre = *column * rows + *row;
            ar.Require(point.centre >= previous, "探索結果の円弧が正しくありません");
            previous = point.centre;
            ++firstOfCentre[static_cast<std::size_t>(point.centre) + 1];
        }
        for (std::size_t i = 1; i < firstOfCentre.size(); ++i) {
            firstOfCentre[i] += firstOfCentre[i - 1];
        }
        allKept = false;
        typical.clear();
        foundExtremes.reset();
        current = -1;
        return;
    }

    if (QuillonGetDocVer() < kFirstVersionWithCompactCircles) {
        circles.resize(ar.ExchangeCount(circles.size(), kStoredCircleBytes));
        for (CRepMeshPoint& point : circles) {
            point.Serialize(ar);
        }
    } else {
        // The circles take memory as they are read, not by the stored count, since a compact circle takes a quarter
        // of its record.
        const std::size_t count = ar.ExchangeCount(circles.size(), kLeastCompactCircleBytes);
        if (ar.IsLoading()) {
            circles.clear();
            circles.reserve(std::min(count, kReservedOnLoading));
        }
        for (std::size_t i = 0; i < count; ++i) {
            (ar.IsLoading() ? circles.emplace_back() : circles[i]).Serialize(ar);
        }
    }
    ar.Exchange(circleCount, allKept, cancelled, current, contourRightUp);
    ar.ExchangeCode(fault, CalcFault::None, CalcFault::NoResidualLine);
    if (ar.IsLoading()) {
        // The offsets follow from the centres of the circles, which must run in mesh order.
        const int centreCount = centres.GetSize();
        firstOfCentre.assign(static_cast<std::size_t>(centreCount) + 1, 0);
        int previous = 0;
        for (const CRepMeshPoint& point : circles) {
            ar.Require(point.centre >= previous && point.centre < centreCount, "探索結果の円弧の順が正しくありません");
            previous = point.centre;
            ++firstOfCentre[static_cast<std::size_t>(point.centre) + 1];
        }
        for (std::size_t i = 1; i < firstOfCentre.size(); ++i) {
            firstOfCentre[i] += firstOfCentre[i - 1];
        }
        ar.Require(current >= -1 && current < static_cast<int>(circles.size()) && circleCount >= 0,
                   "探索結果の選択が正しくありません");
        typical.clear();
        foundExtremes.reset();
        contours.clear();
    }
}
