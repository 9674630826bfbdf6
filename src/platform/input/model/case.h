#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/model/case_settings.h"
#include "platform/input/model/fs_pr.h"
#include "platform/input/shapes/slide_face.h"

class CConditionList;
class CSpOverLoad;
class CSpTopograph;
class CSpWaterLevel;

/// What CCase::CopyPartial takes from another case.
enum class CasePart {
    /// What goes with the slip surface: its strength set and the cracks that open above it.
    SlipSurfaceConditions = 0,
};

/// One analysis: which shapes of the section it uses, by which method and under which conditions, and its results.
///
/// A case names shapes by their places in the condition list and holds no pointer into it, so it copies as a value.
/// A place that the list does not have counts as no shape.
class CCase {
public:
    /// As the index of a shape: every shape of the case in SetVisible, and none elsewhere.
    static constexpr int kNoIndex = -1;

    ConditionPair plannedFs;
    double kh = kNotSet;  ///< The horizontal seismic coefficient.
    FsPr results;         ///< As last calculated; changing the case does not clear them.
    JanbuVariant janbuVariant = JanbuVariant::Standard;
    ShinJanbuVariant shinJanbuVariant = ShinJanbuVariant::Beginning;
    Crack generalCrack;    ///< For simplified Janbu and the first two SHIN-Janbu variants.
    Crack shinJanbuCrack;  ///< For the other two SHIN-Janbu variants.
    ReservoirSetting reservoir;
    std::optional<CircleSearchSetting> search;

    void Copy(const CCase& source) { *this = source; }
    /// Takes that part of the source's settings; shapes, formula and loads stay.
    void CopyPartial(const CCase& source, CasePart part);
    void Serialize(CArchive& ar);

    const CString& GetCaseName() const { return m_name; }
    void SetCaseName(CString name) { m_name = std::move(name); }

    // Method and conditions

    Formula GetSikiSelect() const { return m_formula; }
    void SetSikiSelect(Formula formula) { m_formula = formula; }

    /// Simplified Janbu or SHIN-Janbu.
    bool IsCalcJanbu() const { return m_formula == Formula::Janbu || m_formula == Formula::ShinJanbu; }
    bool IsCalcBishopJanbu() const { return m_formula == Formula::Bishop || IsCalcJanbu(); }
    bool IsTakuchiSiki() const { return m_formula == Formula::Takuchi || m_formula == Formula::TakuchiReviseUB; }

    QuakeMode GetQuake() const { return m_quake; }
    void SetQuake(QuakeMode mode) { m_quake = mode; }
    bool HasNormalCondition() const { return m_quake != QuakeMode::SeismicOnly; }
    bool HasSeismicCondition() const { return m_quake != QuakeMode::NormalOnly; }

    /// The calculated conditions in words; `brief` for a narrow column.
    CString GetQuakeSourceText(bool brief) const;

    /// Whether pore-water pressure acts on the slip surface.
    bool IsEnableU() const { return m_poreWater; }
    void SetEnableU(bool enable) { m_poreWater = enable; }

    /// The unit weight of water, kN/m3.
    double GetGanmaW() const { return m_waterUnitWeight; }
    void SetGanmaW(double unitWeight) { m_waterUnitWeight = unitWeight; }

    PrForm GetIsBunbo() const { return m_prForm; }
    void SetIsBunbo(PrForm form) { m_prForm = form; }

    /// Whether a yield seismic coefficient below 0, that of a mass with Fs < 1 at rest, is taken as 0: the mass then
    /// slides under every positive kh rather than under none at all.
    bool GetKyMinusTo0() const { return m_kyMinusTo0; }
    void SetKyMinusTo0(bool toZero) { m_kyMinusTo0 = toZero; }

    /// Whether the case searches circles in place of calculating a given slip surface.
    bool IsRepeatCaseSetting() const { return search.has_value(); }

    /// The slip surface that stands for a search in drawings and reports; null when there is none.
    const CSpSlideFace* GetRepSlideFace() const { return m_repSlideFace ? &*m_repSlideFace : nullptr; }
    void SetRepSlideFace(std::optional<CSpSlideFace> face) { m_repSlideFace = std::move(face); }

    // Back-calculated strength

    /// The number, from 1, of the case's strength set; -1 when it names none that the list has.
    int GetCFID(const CConditionList& list) const;
    void SetCFID(int id) { m_strengthSetId = id; }

    /// Whether the case has a strength set or its slip surface asks for one. With GetCFID below 0 it is the second,
    /// and the case cannot be calculated.
    bool IsIncludeRev(const CConditionList& list) const;

    // Printing

    /// Whether printed pages carry their number at the top left rather than below; one setting for all printing.
    static bool GetPrintPageNum() { return s_pageNumberTopLeft; }
    static void SetPrintPageNum(bool topLeft) { s_pageNumberTopLeft = topLeft; }

    // Reservoir

    bool IsTansuiStandardWater() const;
    bool IsTansuiFilldam() const;
    bool IsTansuiBaseFellenius() const;
    bool IsTansuiBaseFelleniusRevise() const;
    bool IsTansuiBaseFelleniusReviseUB() const;
    bool IsCanTansuiCalc() const;
    bool IsTansuiKeisanModeNow() const;

    // Crack

    /// Whether the formula reads `shinJanbuCrack` in place of `generalCrack`.
    bool UsesShinJanbuCrack() const {
        return m_formula == Formula::ShinJanbu && shinJanbuVariant >= ShinJanbuVariant::Single;
    }
    Crack& GetCrack() { return UsesShinJanbuCrack() ? shinJanbuCrack : generalCrack; }
    const Crack& GetCrack() const { return UsesShinJanbuCrack() ? shinJanbuCrack : generalCrack; }

    /// Clears the crack settings that the formula does not read: only the Janbu methods read any.
    void ResetUnusedCracks();

    /// The crack between the case's own ground and slip surface; always empty for a formula other than the Janbu ones.
    std::optional<CrackLine> GetCrackCoordinates(const CConditionList& list) const;

    // Shapes. Showing or activating a shape also makes it one of the case's own.

    bool IsVisible(ShapeKind kind, int index) const;
    void SetVisible(bool visible, ShapeKind kind, int index);

    bool IsActive(ShapeKind kind, int index) const;

    /// Any number of loads can be active; of another kind, activating one shape makes the others inactive.
    void SetActive(ShapeKind kind, int index, bool active = true);
    void SetInActiveAll(ShapeKind kind);

    /// The index of the first active shape of the kind.
    int GetActive(ShapeKind kind) const;

    /// Makes the shape the only visible and the only active one of its kind; with kNoIndex there is none.
    void SelectOnly(ShapeKind kind, int index);

    /// Follows CConditionList::DeleteShape: drops the shape and renumbers those after it.
    void ForgetShape(ShapeKind kind, int index);

    /// The active shape; null when there is none.
    const CShape* GetActiveShape(ShapeKind kind, const CConditionList& list) const;
    const CSpTopograph* GetActiveTopograph(const CConditionList& list) const;
    const CSpWaterLevel* GetActiveWaterLevel(const CConditionList& list) const;
    const CSpSlideFace* GetActiveSlideFace(const CConditionList& list) const;

    /// The case's own and its active shapes of a kind, in the list's order.
    std::vector<const CShape*> GetShapeList(ShapeKind kind, const CConditionList& list) const;
    std::vector<const CShape*> GetShapeActiveList(ShapeKind kind, const CConditionList& list) const;

    std::vector<const CSpOverLoad*> GetActiveKaju(const CConditionList& list) const;
    int GetActiveKajuCount(const CConditionList& list) const;

    /// Whether the slope rises to the right: by the active slip surface, or by the ground when there is none.
    bool IsRightUpper(const CConditionList& list) const;

    /// Whether this case can be the state of `before` after the works: a cut adds no stratum, a fill removes none.
    /// The ground lines are compared by CShape::IsShapeInclusiveRelation.
    bool IsCaseRelationShip(const CCase& before, const CConditionList& list, TerrainChange change) const;

private:
    /// One of the case's own shapes.
    struct ShapeUse {
        int index = 0;
        bool visible = false;
        bool active = false;

        void Serialize(CArchive& ar);
    };
    using ShapeUses = std::vector<ShapeUse>;  ///< Ordered by index.

    ShapeUses& UsesOf(ShapeKind kind) { return m_shapes.at(static_cast<size_t>(kind)); }
    const ShapeUses& UsesOf(ShapeKind kind) const { return m_shapes.at(static_cast<size_t>(kind)); }
    const ShapeUse* FindUse(ShapeKind kind, int index) const;
    ShapeUse& Own(ShapeKind kind, int index);

    /// The own shapes that have the flag set; all of them for a null flag.
    std::vector<const CShape*> CollectShapes(ShapeKind kind, const CConditionList& list, bool ShapeUse::*flag) const;

    static inline bool s_pageNumberTopLeft = false;

    CString m_name;
    Formula m_formula = Formula::Fellenius;
    QuakeMode m_quake = QuakeMode::NormalOnly;
    PrForm m_prForm = PrForm::AddToResistance;
    int m_strengthSetId = -1;
    bool m_poreWater = true;
    bool m_kyMinusTo0 = false;
    double m_waterUnitWeight = 9.8;
    std::optional<CSpSlideFace> m_repSlideFace;
    std::array<ShapeUses, kShapeKindCount> m_shapes;
};
