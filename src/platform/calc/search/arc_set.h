#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/text.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/search/search_control.h"

class CConditionList;
class CDC;
class ViewInf;

/// How a set of circles is given. The codes are those of stored documents.
enum class ArcSetKind { Radius = 0, Depth = 1, Pass1 = 2, Pass2 = 3, Pass3 = 4 };

/// A named set of circles to search.
class CArcSet {
public:
    virtual ~CArcSet() = default;

    virtual ArcSetKind WhatKind() const = 0;
    ArcSetKind WhatKind2() const { return WhatKind(); }
    /// A new, empty set of the same kind.
    virtual std::unique_ptr<CArcSet> NewChild() const = 0;
    /// Every slip surface may stand beside a set's circles.
    bool IsValidSlide(const CSpSlideFace&) const { return true; }
    /// The sort key by which the set ranks its circles under a key: Fs, or Ky peak for the display kind Ky.
    static SortKey DesideKey(const CRepeateKey& key) {
        return key.draw.kind == DisplayKind::Ky ? SortKey::KyPeak : SortKey::Fs;
    }

    /// Calculates the circles in the strata, water and loads of the case, under the conditions of the key.
    ///
    /// A circle that misses the ground, leaves the strata or ends above its centre is skipped; of one that dips in
    /// more than once, the piece that rises most counts. A soil that lacks a value which a circle needs stops the
    /// search.
    ///
    /// The circles run on the threads of the control; the mesh is the same on any number of them. What one thread
    /// throws, such as std::bad_alloc, stops the others and is thrown by this call.
    CRepMesh CalcRepeate(const CConditionList& list, const CCase& analysisCase, const SearchConditions& conditions,
                         const SearchControl& control) const;
    /// The same search under each of several reinforcements, one mesh for each in their order; the control's own
    /// reinforcement is not read. Each mesh is that of a search with its reinforcement alone, while each circle is
    /// divided and solved only once.
    virtual std::vector<CRepMesh> CalcRepeateEach(const CConditionList& list, const CCase& analysisCase,
                                                  const SearchConditions& conditions, const SearchControl& control,
                                                  std::span<const CircleReinforcement* const> reinforcements) const = 0;
    /// Under the key alone, in the strength of the strata, on every core.
    CRepMesh CalcRepeate(const CConditionList& list, const CCase& analysisCase, const CRepeateKey& key) const {
        return CalcRepeate(list, analysisCase, SearchConditions{key, {}, {}}, {});
    }

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }

    /// Makes the set empty again, keeping its kind and name.
    virtual void InitData() {}

    /// Picking the mesh of centres in the view, for the kinds that have one: a click sets one corner and starts the
    /// pick, the mesh follows the cursor, and a second click sets the opposite corner. The last centre falls on the
    /// pitch, which stays. They return whether the set changed, so that the view repaints.
    bool OnLButtonDown(CDC* dc, const ViewInf* view, CDPoint point);
    bool OnMouseMove(CDC* dc, const ViewInf* view, CDPoint point);
    /// Whether a pick has started and not ended.
    bool IsPicking() const { return m_picking; }
    /// The axes of the set's mesh of centres; null for a kind without one.
    const SearchAxis* CentreX() const { return const_cast<CArcSet*>(this)->CentreX(); }
    const SearchAxis* CentreY() const { return const_cast<CArcSet*>(this)->CentreY(); }

protected:
    CArcSet() = default;
    CArcSet(const CArcSet&) = default;
    CArcSet& operator=(const CArcSet&) = default;

    virtual SearchAxis* CentreX() { return nullptr; }
    virtual SearchAxis* CentreY() { return nullptr; }

private:
    void StretchTo(const CDPoint& point);

    CString m_name;
    bool m_picking = false;
    CDPoint m_corner;  ///< the first corner of the pick
};

/// Every radius of a range about every centre of a mesh.
class CArcSetRadius : public CArcSet {
public:
    explicit CArcSetRadius(const CircleSearchSetting& circles) : m_circles(circles) {}

    ArcSetKind WhatKind() const override { return ArcSetKind::Radius; }
    std::unique_ptr<CArcSet> NewChild() const override {
        return std::make_unique<CArcSetRadius>(CircleSearchSetting{});
    }
    std::vector<CRepMesh> CalcRepeateEach(const CConditionList& list, const CCase& analysisCase,
                                          const SearchConditions& conditions, const SearchControl& control,
                                          std::span<const CircleReinforcement* const> reinforcements) const override;
    const CircleSearchSetting& GetCircles() const { return m_circles; }
    void InitData() override { m_circles = {}; }

protected:
    SearchAxis* CentreX() override { return &m_circles.centreX; }
    SearchAxis* CentreY() override { return &m_circles.centreY; }

private:
    CircleSearchSetting m_circles;
};

/// About every centre of a mesh, the circles that touch each of given elevations: R = yc − elevation. An elevation at
/// or above a centre gives it no circle. The circles of a centre follow the elevations in their order.
class CArcSetDepth : public CArcSet {
public:
    CArcSetDepth(const CCenterMesh& centres, std::vector<double> tangents)
        : m_centres(centres), m_tangents(std::move(tangents)) {}

    ArcSetKind WhatKind() const override { return ArcSetKind::Depth; }
    std::unique_ptr<CArcSet> NewChild() const override {
        return std::make_unique<CArcSetDepth>(CCenterMesh{}, std::vector<double>{});
    }
    std::vector<CRepMesh> CalcRepeateEach(const CConditionList& list, const CCase& analysisCase,
                                          const SearchConditions& conditions, const SearchControl& control,
                                          std::span<const CircleReinforcement* const> reinforcements) const override;
    /// One child for each elevation, holding the circles of the mesh that touch it; its comparison value is its least
    /// Fs.
    CRepeatArray SplitByTangent(const CRepMesh& mesh) const;
    const CCenterMesh& GetCentres() const { return m_centres; }
    void InitData() override {
        m_centres.InitData();
        m_tangents.clear();
    }

protected:
    SearchAxis* CentreX() override { return &m_centres.x; }
    SearchAxis* CentreY() override { return &m_centres.y; }

private:
    CCenterMesh m_centres;
    std::vector<double> m_tangents;
};

/// The kinds of circles through given points, codes 2 to 4. They keep their codes for stored documents and refuse to
/// search until they are built.
template <ArcSetKind Kind>
class CArcSetPass : public CArcSet {
public:
    ArcSetKind WhatKind() const override { return Kind; }
    std::unique_ptr<CArcSet> NewChild() const override { return std::make_unique<CArcSetPass>(); }
    std::vector<CRepMesh> CalcRepeateEach(const CConditionList&, const CCase&, const SearchConditions&,
                                          const SearchControl&,
                                          std::span<const CircleReinforcement* const> reinforcements) const override {
        return std::vector<CRepMesh>(reinforcements.size(), CRepMesh{.fault = CalcFault::NoMethod});
    }
};
using CArcSetPass1 = CArcSetPass<ArcSetKind::Pass1>;
using CArcSetPass2 = CArcSetPass<ArcSetKind::Pass2>;
using CArcSetPass3 = CArcSetPass<ArcSetKind::Pass3>;
