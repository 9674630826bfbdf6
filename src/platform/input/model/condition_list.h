#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/cad/grp_save.h"
#include "platform/input/shapes/shape.h"
#include "platform/input/shapes/strength_type.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/soils/strength.h"
#include "platform/input/view/section_extent.h"

class CCase;
class CShapeArray;

/// The cross-section: all shapes, soils and strengths, from which each case chooses its own.
///
/// Shapes and soils keep their addresses while others are added. A copy has its own shapes and soils.
class CConditionList {
public:
    /// "指定1" and "指定2", which slip surfaces can name, and a third that the pile range keeps for its lower slide.
    std::array<Strength, 3> specifiedStrengths;

    CConditionList() = default;
    CConditionList(const CConditionList& source);
    CConditionList(CConditionList&&) = default;
    CConditionList& operator=(const CConditionList& source) { return *this = CConditionList(source); }
    CConditionList& operator=(CConditionList&&) = default;
    ~CConditionList() = default;

    /// Whether a water line that stands above a trial's ground is lowered to it. On at first.
    static bool GetFitWtoG() { return m_fitWaterToGround; }
    static void SetFitWtoG(bool fit) { m_fitWaterToGround = fit; }

    // Shapes

    /// Takes the shape into the list of its kind and returns its index there. Names may repeat. The strata of a
    /// topography are pointed at this list's soils by their indices.
    int Add(std::unique_ptr<CShape> shape);
    template <std::derived_from<CShape> Shape>
    int Add(const Shape& shape) {
        return Add(shape.Copy());
    }

    /// Removes a shape, so that those after it move up: every case must then ForgetShape.
    void DeleteShape(ShapeKind kind, int index);

    int GetShapeCount(ShapeKind kind) const { return static_cast<int>(ShapesOf(kind).size()); }

    /// Null when the list has no such shape.
    const CShape* GetShape(ShapeKind kind, int index) const;
    CShape* GetShape(ShapeKind kind, int index);

    /// The index of the first shape of that name.
    std::optional<int> FindShape(ShapeKind kind, std::string_view name) const;

    /// `name` when no shape of the kind has it, else with the first free "(1)", "(2)", ... in place of its own number.
    CString GetCorrectShapeName(ShapeKind kind, const CString& name) const;
    /// Gives the shape the name that GetCorrectShapeName makes of its own, among the shapes of its kind.
    void CorrectShapeName(CShape& shape) const;

    /// The node of the case's active topography, water level and slip surface that lies nearest to the point; empty
    /// when they have none.
    std::optional<NearPoint> FindNearPoint(const CDPoint& point, const CCase& analysisCase) const;
    /// The point on the lines of those shapes that lies nearest to it.
    std::optional<NearPoint> GetOnlineNear(const CDPoint& point, const CCase& analysisCase) const;

    /// The rectangle around all topographies and their strata; empty when there is none.
    SectionExtent GetExtent() const;
    double GetWidth() const { return GetExtent().Width(); }
    double GetHight() const { return GetExtent().Height(); }

    // Soils

    int GetStratumPropCount() const { return static_cast<int>(m_props.size()); }

    /// Changing an entry changes every stratum of that soil. An index outside the list throws std::out_of_range.
    CStratumProp& GetStratumProp(int index) { return *m_props.at(static_cast<size_t>(index)); }
    const CStratumProp& GetStratumProp(int index) const { return *m_props.at(static_cast<size_t>(index)); }

    /// Appends a soil and returns its index.
    int AddStratumProp(CStratumProp prop);

    /// Whether a stratum of any topography is of the soil at `index`.
    bool IsStratumPropUsed(int index) const;

    /// Gives the soil at `propIndex` to every polygon that is new ground.
    void AssignNewGround(CShapeArray& strata, int propIndex) const;

    /// Points strata that were loaded or made elsewhere at this list's soils, by their indices.
    void SetStratumPropOfTopograph(CShapeArray& strata) const;

    // Strengths

    /// Appends a set of back-calculated strengths and returns its number, counted from 1.
    int AddCF(const Strength& strength);
    int GetCFCount() const { return static_cast<int>(m_strengthSets.size()); }

    /// The set of that number; not set when there is none.
    Strength GetCF(int id) const;
    double GetC(int id) const { return GetCF(id).cohesion; }
    double GetF(int id) const { return GetCF(id).phi; }

    /// The strength of a slip segment at an elevation, where it runs through `soil` (null: through none).
    Strength GetSlipStrength(StrengthType type, const CCase& analysisCase, const CStratumProp* soil,
                             double elevation) const;

    // Output

    /// One thing that a case shows over its own topography, with its place in a CAD file.
    struct Overlay {
        std::unique_ptr<CShape> shape;
        cad::Layer layer;
        cad::LineStyle style = cad::LineStyle::Solid;
    };
    /// What a case shows over its active topography, the lowest first: the other visible topographies as plain
    /// outlines, stratum lines, water levels, borings, the slip surfaces fitted to the ground (of a search, the
    /// representative one too), and the loads laid on the ground.
    std::vector<Overlay> GetOverlays(const CCase& analysisCase) const;
    /// The reservoir's surface across the section, in a reservoir calculation; none otherwise.
    std::optional<LineStretch> GetReservoirSurface(const CCase& analysisCase) const;

    /// Writes the case as the section view draws it: its topography and strata, its overlays, the reservoir surface
    /// and the crack; false when any of it could not be written.
    bool DXFSave(CDxfSave& dxf, const ViewInf& view, const CCase& analysisCase) const;

    /// A failed load leaves the list as it was.
    void Serialize(CArchive& ar);

private:
    using Shapes = std::vector<std::unique_ptr<CShape>>;

    Shapes& ShapesOf(ShapeKind kind) { return m_shapes.at(static_cast<size_t>(kind)); }
    const Shapes& ShapesOf(ShapeKind kind) const { return m_shapes.at(static_cast<size_t>(kind)); }
    void Store(CArchive& ar);
    void Load(CArchive& ar);

    static inline bool m_fitWaterToGround = true;

    std::array<Shapes, kShapeKindCount> m_shapes;
    std::vector<std::shared_ptr<CStratumProp>> m_props;
    std::vector<Strength> m_strengthSets;
};
