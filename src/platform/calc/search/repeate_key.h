#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/model/case_settings.h"
#include "platform/input/model/fs_pr.h"
#include "platform/input/shapes/strength_type.h"
#include "platform/input/soils/strength.h"
#include "platform/input/units/unit_filter.h"

class CCase;

/// A range of x in which one end of a circle must meet the ground. A bound that is not set does not bind.
struct ArcLimit {
    bool enabled = false;
    double lower = kNotSet;
    double upper = kNotSet;

    bool Admits(double x) const;
    void Serialize(CArchive& ar);
    bool operator==(const ArcLimit&) const = default;
};

/// A display filter on one quantity of the circles. It passes a value within its bounds: with "≦" a value within
/// 1e-9 of a bound passes, with "＜" one within 1e-9 of it does not. A bound that is not set does not bind, and a
/// filter that is off passes everything.
struct RangeFilter {
    /// Values that the filter dialogs accept for the bounds.
    static constexpr double kLargest = 99999.999;

    bool enabled = false;
    bool strict = false;  ///< "＜" in place of "≦"
    double lower = kNotSet;
    double upper = kNotSet;

    bool Admits(double value) const;
    /// Puts the bounds in order when both are set.
    void Order();
    /// "1.40≦Fs≦2.00", "Fs≦2.00", "1.40≦Fs" or empty, with the values in the unit system of the screen.
    CString Text(const char* name, UnitKind kind) const;

    void Serialize(CArchive& ar);
    bool operator==(const RangeFilter&) const = default;
};

/// Which circles of each centre a result list shows.
enum class PerCentreChoice {
    All = 0,                   ///< "全て表示"
    LeastFs = 1,               ///< "最小安全率のみ表示"
    GreatestPr = 2,            ///< "最大抑止力のみ表示"
    LeastFsAndGreatestPr = 3,  ///< "最小安全率と最大抑止力を表示"
    LeastKy = 4,               ///< "最小降伏震度のみ表示"
};

/// What the contour and the colour of the centres show.
enum class DisplayKind { Fs = 0, Ky = 4 };

/// How a search's mesh is drawn; it changes no result.
struct RepDrawStyle {
    bool showCentres = true;        ///< the centres, coloured by their typical value
    bool showContour = true;        ///< the contour lines of the typical values
    bool showTypicalCircle = true;  ///< the circle of the least typical value, with its value
    DisplayKind kind = DisplayKind::Fs;
    double contourInterval = 0.1;  ///< in the unit of the value shown; 0 or not set draws no contour
    bool labelContours = true;

    void Serialize(CArchive& ar);
    bool operator==(const RepDrawStyle&) const = default;
};

/// The settings that the reinforcement checks carry along with the filters: which condition chooses a
/// centre's typical circle, and whether the circle of the greatest Pr is drawn beside that of the least Fs. The
/// anchor panel clears both when it takes the conditions of the calculation menu.
struct RepeatExtras {
    PerCentreChoice perCentre = PerCentreChoice::All;
    bool typicalBySeismic = false;  ///< the seismic Fs ranks the circles of a centre where both conditions are on
    bool markGreatestPr = false;

    void Serialize(CArchive& ar);
    bool operator==(const RepeatExtras&) const = default;
};

/// The display filters of a key, in the order of the texts that callers join.
struct RepeatFilters {
    RangeFilter fs;     ///< Fs of each condition that is on: a circle passes when either passes
    RangeFilter ancFs;  ///< Fs after reinforcement, likewise
    RangeFilter pr;
    RangeFilter t;                 ///< ΣT
    RangeFilter depth;             ///< the greatest depth of the circle below the ground
    RangeFilter ky;                ///< Ky with peak strength
    bool excludeOverhang = false;  ///< circles whose head end is still buried at the centre's height
    bool excludeAbnormal = false;  ///< circles with Fs ≦ 0 or ΣT ≦ 0 under a condition that is on

    void Serialize(CArchive& ar);
    bool operator==(const RepeatFilters&) const = default;
};

struct CRepeateKeyVer6;
struct CRepStrengthKey;

/// The conditions under which a search calculates its circles, and how its results are shown.
struct CRepeateKey {
    bool poreWater = true;
    Formula formula = Formula::Fellenius;
    PrForm prForm = PrForm::AddToResistance;
    std::array<ArcLimit, 2> limits;  ///< The first binds the toe end of a circle, the second its head end.
    QuakeMode quake = QuakeMode::NormalOnly;
    double kh = kNotSet;
    ConditionPair plannedFs;

    /// "すべり面頭部のY座標が、掘削標高以下の場合": exclude circles whose head lies at or below the excavation
    /// level that the top-down anchor check gives the search.
    bool excludeLowHeads = false;
    RepeatFilters filters;
    RepDrawStyle draw;
    RepeatExtras extras;
    /// The key's first member: whether the mesh keeps every circle, and not only each centre's governing ones.
    bool keepEveryCircle = true;

    /// The conditions of the case, without limits or filters.
    static CRepeateKey FromCase(const CCase& analysisCase);

    QuakeMode GetQuake() const { return quake; }
    void SetQuake(QuakeMode mode) { quake = mode; }
    bool HasNormal() const { return quake != QuakeMode::SeismicOnly; }
    bool HasSeismic() const { return quake != QuakeMode::NormalOnly; }

    void Copy(const CRepeateKey& other) { *this = other; }
    /// Takes the key part of a driver's key.
    void Copy(const CRepeateKeyVer6& driverKey);

    /// Switches every filter and both exclusions off, keeping their bounds and operators, and shows every circle of
    /// each centre: a list under the key is then every circle, as callers that count all circles need.
    void SetNoFilter();

    /// Sets aside the display settings that the page of `page` does not show and clears them, so that they do not
    /// hide circles on it; ParameterKeeping(page) brings them back and keeps what the page changed. Pages: 0 the
    /// reinforcement checks (Ky filter, display kind), 1 the Newmark page (Pr, T and after-reinforcement
    /// filters, abnormal exclusion), 2 seepage (after-reinforcement and Ky filters, display kind). `condition` is -1
    /// for both conditions, the only use there is.
    void ParameterCleaning(int page, int condition);
    void ParameterKeeping(int page);

    CString GetHyouji_Fs() const { return filters.fs.Text("Fs", UnitKind::SafetyFactor); }
    CString GetHyouji_AncFs() const { return filters.ancFs.Text("補強後Fs", UnitKind::SafetyFactor); }
    CString GetHyouji_Pr() const { return filters.pr.Text("Pr", UnitKind::RestrainingForce); }
    CString GetHyouji_T() const { return filters.t.Text("T", UnitKind::DrivingForce); }
    CString GetHyouji_Depth() const { return filters.depth.Text("深さ", UnitKind::X); }
    CString GetHyouji_Ky() const { return filters.ky.Text("Ky", UnitKind::SeismicCoefficient); }
    /// The two restrictions that are on, "末端 X=a～b" and "頭部 X=c～d" joined by ", " (a bound not set is left
    /// blank), or "制限なし".
    CString GetHyoujiRangeXY() const;

    void Serialize(CArchive& ar);
    bool operator==(const CRepeateKey&) const = default;

private:
    struct SetAside {
        int page;
        RepeatFilters filters;
        RepDrawStyle draw;
        bool operator==(const SetAside&) const = default;
    };
    std::optional<SetAside> m_setAside;  ///< Not stored.
};

/// Copies the condition part of a key: filters with their bounds, arc limits and their flag, drawing settings and the
/// extras. Never the formula, the pore water, the Pr form, the seismic mode, Kh or the planned Fs.
void CopyRepeatKeyCond(const CRepeateKey& from, CRepeateKey& to);

/// How deep a crack in the head of a circle reaches.
enum class CrackDepthKind {
    Line = 0,   ///< to a crack-depth line below the ground
    Depth = 1,  ///< to a depth below the ground
    None = 2,
};

/// The crack settings of a search, held by its arc case.
struct CrackDepthSetting {
    CrackDepthKind kind = CrackDepthKind::None;
    double depth = kNotSet;     ///< m below the ground, for Depth
    std::vector<CDPoint> line;  ///< left to right, for Line

    /// The refusal of a setting that cannot be used, or empty.
    CString Check() const;
    /// "( 地表からの深さ %.3lf m )" and the like.
    CString Text() const;

    void Serialize(CArchive& ar);
    bool operator==(const CrackDepthSetting&) const = default;
};

/// The strength and crack conditions of a search: one strength type for every arc.
struct CRepStrengthKey {
    StrengthType type = StrengthType::Stratum;
    bool crack = false;  ///< "亀裂を考慮する": a crack in the head of every circle, by the crack settings
    double crackWaterDepth = 0.0;  ///< m of water standing in the crack above its bottom
    bool residual = false;         ///< the Newmark page: residual strength; then no specified strength

    bool IsSame(const CRepStrengthKey& other) const { return *this == other; }
    /// "地層値", "地層値 C = 0", "指定値１  Ｃ=…　φ=…" and the like; empty for the back-calculated types.
    CString StrengthText(const std::array<Strength, 3>& specified) const;
    CString CrackText() const { return crack ? "亀裂を考慮する" : "亀裂なし"; }

    void Serialize(CArchive& ar);
    bool operator==(const CRepStrengthKey&) const = default;
};

class CArcCase;

/// A copy of the crack and weak-stratum settings of an arc case, which a dialog edits and sends back.
struct CRepWeakCrackKey {
    CrackDepthSetting crackDepth;
    int weakSoil = -1;  ///< the stratum that circles may follow; -1 none

    void SetData(const CArcCase& arcCase);
    void SendData(CArcCase& arcCase) const;
    bool IsSame(const CRepWeakCrackKey& other) const { return *this == other; }
    bool operator==(const CRepWeakCrackKey&) const = default;
};

/// A driver's key: the key with the strength conditions that go with it.
struct CRepeateKeyVer6 {
    CRepeateKey key;
    CRepStrengthKey strength;

    void Copy(const CRepeateKey& from, const CRepStrengthKey& fromStrength) {
        key = from;
        strength = fromStrength;
    }
    /// Takes the formula settings of another check: formula, pore water, Pr form and strength.
    void SetCalcSikiToAnchor(const CRepeateKey& from, const CRepStrengthKey& fromStrength);
    void SetQuake(QuakeMode mode) { key.SetQuake(mode); }

    void Serialize(CArchive& ar);
    bool operator==(const CRepeateKeyVer6&) const = default;
};

/// A key that a page keeps for one mode of its driver; it is copied as a whole, and nothing reads its mode yet.
struct CRepeateKeyMode {
    int mode = 0;
    CRepeateKey key;

    bool operator==(const CRepeateKeyMode&) const = default;
};

/// The conditions of a driver's last search, to tell whether its results still hold.
struct CLastArcCondition {
    std::optional<CRepeateKeyVer6> key;
    CRepWeakCrackKey crack;

    void Init() { *this = {}; }
    void Set(const CRepeateKeyVer6& driverKey, const CRepWeakCrackKey& crackKey) {
        key = driverKey;
        crack = crackKey;
    }
    /// Whether a search under these conditions would calculate what the last one did; false before any.
    bool IsSameArcCondition(const CRepeateKeyVer6& driverKey, const CRepWeakCrackKey& crackKey) const;

    void Serialize(CArchive& ar);
};
