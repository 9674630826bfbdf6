#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/coordinates.h"
#include "platform/calc/results.h"
#include "platform/calc/search/center_mesh.h"
#include "platform/calc/search/circle.h"
#include "platform/calc/search/circle_reinforcement.h"
#include "platform/calc/slices/sliding_mass.h"

struct CRepeateKey;
class CGrpSave;

/// The colours of the typical centres run from red at the least value to blue at (1 + this) times it, and the contour
/// covers the same span.
inline constexpr double kContourExcess = 0.5;

/// The two conditions of a calculation, as indices of the per-condition values.
enum class Condition { Normal = 0, Seismic = 1 };
inline constexpr std::array kConditions{Condition::Normal, Condition::Seismic};

/// What one condition gives a circle. Forces are in kN per metre of slope.
struct CircleValues {
    double fs = kNotSet;
    double pr = kNotSet;
    double resisting = kNotSet;  ///< ΣS at Fs
    double driving = kNotSet;    ///< ΣT; under the seismic condition Σ(T + Te), the force that Fs divides

    bool operator==(const CircleValues&) const = default;
};

/// The values of a circle that a document stores, those that are set.
inline constexpr std::size_t kStoredCircleValues = 31;

/// The most bytes that a document takes for one circle: the word that tells which values are set, the centre, the
/// flags and every value.
inline constexpr std::size_t kLargestStoredCircleBytes =
    sizeof(std::uint32_t) + sizeof(std::int32_t) + 1 + kStoredCircleValues * sizeof(double);

/// One calculated circle, as a compact record: the slip surface is made from it on demand.
struct CRepMeshPoint {
    SlipCircle circle;
    std::array<CircleValues, 2> values;          ///< by Condition
    std::array<ReinforcedValues, 2> reinforced;  ///< by Condition; not set without reinforcement
    double maxDepth = kNotSet;                   ///< the greatest depth of the arc below the ground (m)
    double kyPeak = kNotSet;                     ///< the yield seismic coefficient with peak strength
    double kyResidual = kNotSet;                 ///< with residual strength
    double f0 = kNotSet;                         ///< Janbu's correction factor of the arc; not set for other formulas
    std::int32_t centre = -1;                    ///< of the mesh
    bool shown = true;                           ///< drawn; the user switches circles off in the drawing
    bool adopted = false;
    bool overhang = false;  ///< an end is still buried at the centre's height, and the surface rises vertically there

    const CircleValues& Of(Condition condition) const { return values[static_cast<std::size_t>(condition)]; }
    CircleValues& Of(Condition condition) { return values[static_cast<std::size_t>(condition)]; }
    const ReinforcedValues& ReinforcedOf(Condition condition) const {
        return reinforced[static_cast<std::size_t>(condition)];
    }
    FsPr GetFsPr() const { return {values[0].fs, values[1].fs, values[0].pr, values[1].pr}; }
    /// The Fs by which a centre's circles are ranked: the normal one, or the seismic one when that is not set.
    double GetRankingFs() const { return SetOr(values[0].fs, values[1].fs); }

    CDPoint GetPoint() const { return {circle.centreX, circle.centreY}; }
    double GetRadius() const { return circle.radius; }
    /// The arc as a slip surface in the strength of the search.
    CSpSlideFace TransSpSlide(StrengthType strength = StrengthType::Stratum) const;
    Circle GetFirstArc() const { return {{circle.centreX, circle.centreY}, circle.radius}; }
    /// Whether the slip surface lies under the ground at x.
    bool IsLineZoneExist(double x) const { return x >= circle.leftX && x <= circle.rightX; }
    void Copy(const CRepMeshPoint& other) { *this = other; }

    void Serialize(CArchive& ar);
    bool operator==(const CRepMeshPoint& other) const;

private:
    std::array<double*, kStoredCircleValues> StoredValues();
    void SerializeCompact(CArchive& ar);
};

/// A circle of a list, with the index of the list in which it has it.
struct sPointValue {
    int index = -1;
    const CRepMeshPoint* point = nullptr;
    double value = kNotSet;

    void Init() { *this = {}; }
    void SetData(const CRepMeshPoint* owner, double ownerValue, int listIndex) {
        *this = {listIndex, owner, ownerValue};
    }
};

/// The extremes of a list of circles. On a tie the first in the list holds.
struct sMeshDataMinMaxInfo {
    sPointValue minFs;  ///< normal condition
    sPointValue minFsSeismic;
    sPointValue maxPr;
    sPointValue maxPrSeismic;
    sPointValue minFsAfter;  ///< after reinforcement
    sPointValue minFsAfterSeismic;
    sPointValue minKyPeak;
    sPointValue minKyResidual;

    void Init() { *this = {}; }
};

/// The extremes of the circles of a list, by FindMinMaxResult's rule.
sMeshDataMinMaxInfo FindMinMaxResult(std::span<const CRepMeshPoint* const> list);

/// The extremes of sMeshDataMinMaxInfo as positions in a block of circles, in the order of its members; -1 for none.
inline constexpr std::size_t kExtremeCount = 8;
using ExtremePositions = std::array<std::int32_t, kExtremeCount>;
inline constexpr ExtremePositions kNoExtremes{-1, -1, -1, -1, -1, -1, -1, -1};
/// FindMinMaxResult of a block of circles, as positions in it.
ExtremePositions FindExtremePositions(std::span<const CRepMeshPoint> block);
/// Takes the extremes of a block, which starts at `offset` in `circles` and follows every circle that `extremes`
/// has seen, into them: of equal values the first in `circles` holds.
void WidenExtremes(ExtremePositions& extremes, std::span<const CRepMeshPoint> circles, const ExtremePositions& block,
                   std::int32_t offset);
/// The position in a centre's circles of its typical circle under a key (see CRepMesh::MovTypicalFromResarray); -1
/// for none.
int TypicalOf(std::span<const CRepMeshPoint> block, const CRepeateKey& key);

/// The label of a contour line as it is written: its text, where it starts and the box that it takes, in device units.
struct ContourLabel {
    CString text;
    CPoint at;
    CRect box;
};

/// A contour line: the segments of one level.
struct CContour {
    double level = kNotSet;
    std::vector<std::array<CDPoint, 2>> segments;

    bool operator==(const CContour&) const = default;
};

/// The columns by which a list of circles sorts.
enum class SortKey {
    Display = 0,
    X = 1,
    Y = 2,
    Radius = 3,
    Fs = 4,
    Pr = 5,
    Depth = 6,
    FsSeismic = 7,
    PrSeismic = 8,
    KyPeak = 16,
    KyResidual = 19,
    T = 20,
    TSeismic = 21,
    S = 22,
    SSeismic = 23,
    FsAfter = 24,
    FsAfterSeismic = 25,
    PhOrTr = 26,
    Ps = 27,
    TrSeismic = 28,
};

/// The value of a circle by which a list sorts; not set where the circle has none.
double SortValue(const CRepMeshPoint& point, SortKey key);

/// The result of a circle search: every circle that has an Fs, centre by centre in the order of the mesh and radius by
/// radius about each, and the typical circle of each centre.
struct CRepMesh {
    /// Above this, a search keeps only the governing circles of each centre.
    static constexpr std::int64_t kMaxKeptCircles = 2'000'000;

    CCenterMesh centres;
    std::vector<CRepMeshPoint> circles;
    std::vector<std::int32_t> firstOfCentre;  ///< circles of centre i are [firstOfCentre[i], firstOfCentre[i + 1])
    std::vector<std::int32_t> typical;        ///< by centre, the index of its typical circle; -1 for none
    int circleCount = 0;                      ///< how many circles had an Fs, kept or not
    bool allKept = true;                      ///< false when only the governing circles of each centre are kept
    bool cancelled = false;                   ///< the user stopped the search; the circles are those it found
    CalcFault fault = CalcFault::None;        ///< why there are no circles
    std::vector<CContour> contours;
    bool contourRightUp = false;  ///< the labels of the contour read from the lower left
    int current = -1;             ///< the selected circle; -1 none
    /// The extremes of every circle as the search found them on its threads, as positions in `circles`, so that they
    /// need not be sought again; empty where they are to be found from the circles. Nothing that changes a circle's
    /// values keeps them.
    std::optional<ExtremePositions> foundExtremes;

    bool IsParfect() const { return fault == CalcFault::None && !cancelled; }
    void SetParfect(bool complete) { cancelled = !complete; }

    int GetCentreCount() const { return static_cast<int>(firstOfCentre.empty() ? 0 : firstOfCentre.size() - 1); }
    std::span<const CRepMeshPoint> CirclesOf(int centre) const;
    /// The typical circle of a centre; null for none.
    const CRepMeshPoint* GetTypical(int centre) const;

    /// The circles of a centre other than its typical one, in mesh order.
    int GetChildSize(int centre) const;
    const CRepMeshPoint& GetChild(int centre, int index) const;

    const CRepMeshPoint* GetCurrentPoint() const { return current >= 0 ? &circles.at(current) : nullptr; }
    int GetCurrentIndex() const { return current; }
    void SetCurrentIndex(int index) { current = index >= 0 && index < static_cast<int>(circles.size()) ? index : -1; }

    /// Chooses each centre's typical circle among those that pass the key's filters: the least Fs of the ranking
    /// condition, or the least Ky for the display kind Ky. The first in mesh order wins a tie.
    void MovTypicalFromResarray(const CRepeateKey& key);
    /// The typical value of a centre by the display kind of the key; not set without a typical circle.
    double TypicalValue(int centre, const CRepeateKey& key) const;
    /// Chooses the typical circles, and makes the contour lines of their values at the interval of the key's drawing
    /// settings.
    void CreateContour(const CRepeateKey& key);
    /// The contour lines of the typical circles as they are chosen.
    void CreateContourOfTypical(const CRepeateKey& key);
    const std::vector<CContour>& GetContourArray() const { return contours; }
    void SetContourRightup(bool rightUp) { contourRightUp = rightUp; }

    /// Every circle, in mesh order.
    std::vector<const CRepMeshPoint*> FullSizeResult() const;
    /// The circles that pass the key's filters and its choice per centre, in mesh order.
    std::vector<const CRepMeshPoint*> SerialResult(const CRepeateKey& key) const;

    /// Sorts a list by a column, ascending for direction 0 and descending otherwise. Circles without the value come
    /// last either way, and equal values come in mesh order, whatever order the list had.
    static void SortSerial(std::vector<const CRepMeshPoint*>& list, SortKey key, int direction);

    /// The extremes of every circle.
    sMeshDataMinMaxInfo GetMinMaxInfo() const;

    /// Where the contour labels go so that none covers another: each at the start of the segment nearest the middle
    /// of its line that is clear of those placed before; a line without such a segment has none. `extent` gives the
    /// size of a text.
    std::vector<ContourLabel> PlaceContourLabels(const ViewInf& view,
                                                 const std::function<CSize(const CString&)>& extent) const;
    /// Writes the contour lines and the typical centres to layers of a DXF file.
    void DXFSave(CGrpSave& dxf, const CRepeateKey& key) const;
    void Serialize(CArchive& ar);
};

/// Whether a circle passes the display filters of a key, by the conditions that the key calculates.
bool PassesFilters(const CRepeateKey& key, const CRepMeshPoint& point);
