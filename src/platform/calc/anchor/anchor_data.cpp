#include "platform/calc/anchor/anchor_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/angle.h"
#include "platform/base/document_version.h"
#include "platform/calc/slices/sliding_mass.h"
#include "platform/input/file/xml_node.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/case.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/shape.h"
#include "platform/input/shapes/shape_array.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// The least free length of a permanent anchor (JGS 4101-2012), and the margin behind the slip surface that a free
/// length which was not typed gets, rounded up to 0.5 m.
constexpr double kLeastFreeLength = 4.0;
constexpr double kFreeLengthMargin = 1.5;
constexpr double kFreeLengthStep = 0.5;

/// The pseudo-anchor that marks the end of a cut carries this remark, and no force.
constexpr const char* kCutEndRemark = "切土末端";

/// The staged simplified check and the anchor tables turn degrees into radians with this value of π.
constexpr double kStagedPi = 3.1415926536;

/// Two anchors stand at the same place when their heads are closer than this (m).
constexpr double kSamePlace = 0.0001;

/// A free length that the user typed stays with the anchor of the same range at the same place when the list is laid
/// again.
void KeepTypedFreeLength(const std::vector<CAnchor>& previous, CAnchor& anchor) {
    for (const CAnchor& old : previous) {
        if (old.freeLengthEntered != 0 && old.rangeIndex == anchor.rangeIndex && old.head.IsValidPoint() &&
            std::hypot(old.head.x - anchor.head.x, old.head.y - anchor.head.y) < kSamePlace) {
            anchor.lengthFree = old.lengthFree;
            anchor.freeLengthEntered = 1;
            return;
        }
    }
}

CString TextOf(int code, std::initializer_list<const char*> texts) {
    return code >= 0 && code < static_cast<int>(texts.size()) ? CString(texts.begin()[code]) : CString();
}

/// The bounds of a placement from the anchor-design program.
constexpr int kLargestLinkRanges = 20;
constexpr int kLargestLinkAnchorsPerRange = 99;

/// A number of the anchor-design program's file: not set when the element is missing or empty, refused when it is
/// there and not finite, or lies outside `range`: what no field of the placement holds could not be saved and opened
/// again.
double LinkNumber(const CXmlNode& parent, std::string_view tag, const ValueRange& range = stored_range::kNotNegative) {
    const CXmlNode* node = parent.FindData(tag);
    if (!node || node->Text().empty()) {
        return kNotSet;
    }
    const std::optional<double> value = ParseDouble(node->Text());
    if (!value || !std::isfinite(*value) || std::abs(*value) >= 1e30) {
        throw DataError(Format("Talvex のファイルの %s の値「%s」は数値ではありません。", CString(tag).c_str(),
                               node->Text().c_str()));
    }
    if (!range.Contains(*value)) {
        throw DataError(
            Format("Talvex のファイルの %s の値「%s」は扱えません。", CString(tag).c_str(), node->Text().c_str()));
    }
    return *value;
}

/// A horizontal spacing: Po = Td/a has no meaning for a ≤ 0.
constexpr ValueRange kLinkSpacing{1e-9, kMaxCoordinate};
/// The inclinations that the placement table takes.
constexpr ValueRange kLinkAngle{-1e5, 1e5};
/// A friction angle whose tangent a friction can be: 0 ≤ φ < 90°.
constexpr ValueRange kLinkFriction{0.0, 89.999};
/// The force modes: 0 the entered force, 1 the allowable force.
constexpr ValueRange kLinkForceMode{0.0, 1.0};

/// One anchor of a range of the file, with the id and range it gets.
CAnchor LinkAnchor(const CXmlNode& node, int id, int range) {
    CAnchor anchor;
    anchor.id = id;
    anchor.rangeIndex = range;
    anchor.head = {LinkNumber(node, "X", stored_range::kSigned), LinkNumber(node, "Y", stored_range::kSigned)};
    anchor.lengthFree = LinkNumber(node, "FreeLength");
    anchor.freeLengthEntered = isvalids(anchor.lengthFree) ? 1 : 0;
    anchor.lengthBody = LinkNumber(node, "BodyLength");
    anchor.a = LinkNumber(node, "Spacing", kLinkSpacing);
    anchor.theta = LinkNumber(node, "Angle", kLinkAngle);
    // φ where the anchor takes its own friction angle, tanφ as the placement table turns it.
    anchor.phi = LinkNumber(node, "Phi", kLinkFriction);
    anchor.tanPhi = isvalids(anchor.phi)
                        ? CUnitFilter::RoundUnit(std::tan(anchor.phi / 180.0 * kStagedPi), UnitKind::TanPhi)
                        : kNotSet;
    const double mode = LinkNumber(node, "ForceMode", kLinkForceMode);
    if (isvalids(mode) && mode != 0.0 && mode != 1.0) {
        throw DataError(Format("Talvex のファイルの ForceMode の値「%s」は扱えません。",
                               node.FindData("ForceMode")->Text().c_str()));
    }
    anchor.forceMode = mode == 1.0 ? 1 : 0;
    anchor.tDirect = LinkNumber(node, "Force");
    TendonSettings& tendon = anchor.tendonSettings;
    if (const CXmlNode* name = node.FindData("TendonName")) {
        tendon.tendon.standardName = name->Text();
    }
    tendon.tendon.tus = LinkNumber(node, "Tus");
    tendon.tendon.tys = LinkNumber(node, "Tys");
    tendon.tendon.u = LinkNumber(node, "U");
    tendon.tendon.dA = LinkNumber(node, "dA");
    tendon.taub = LinkNumber(node, "Taub");
    tendon.tau = LinkNumber(node, "Tau");
    tendon.pullOutFs = LinkNumber(node, "PullOutFs");
    const double lambda = LinkNumber(node, "Lambda");
    tendon.allowFactor = isvalids(lambda) ? lambda : tendon.allowFactor;
    tendon.tysOff = !isvalids(tendon.tendon.tys);
    tendon.taubOff = !isvalids(tendon.tendon.u) || !isvalids(tendon.taub);
    return anchor;
}

}  // namespace

void CAnchorPrintFlag::Serialize(CArchive& ar) {
    for (int& flag : flags) {
        ar.Exchange(flag);
    }
}

CAnchorData::CAnchorData() {
    SetStepArrayAdjust();
}

void CAnchorData::SetData(const CConditionList* list, CCase* analysisCase) {
    m_list = list;
    m_case = analysisCase;
}

void CAnchorData::Copy(const CAnchorData& source) {
    if (&source == this) {
        return;
    }
    plannedFs = source.plannedFs;
    inclinationMode = source.inclinationMode;
    inclinationAngle = source.inclinationAngle;
    perTier = source.perTier;
    listChoice = source.listChoice;
    fsFormula = source.fsFormula;
    effect = source.effect;
    frictionFromSlip = source.frictionFromSlip;
    tanPhi = source.tanPhi;
    spacing = source.spacing;
    dy = source.dy;
    designLoad = source.designLoad;
    direction = source.direction;
    buildOrder = source.buildOrder;
    calcMode = source.calcMode;
    freeMargin = source.freeMargin;
    freeRounding = source.freeRounding;
    activeNum = source.activeNum;
    exceptAnchors = source.exceptAnchors;
    model = source.model;
    batchTemplate = source.batchTemplate;
    areas = source.areas;
    printFlag = source.printFlag;
    surchargeOn = source.surchargeOn;
    excludedSurcharges = source.excludedSurcharges;
    strengthFromStrata = source.strengthFromStrata;
    roundDownUnit = source.roundDownUnit;
    currentArea = source.currentArea;
    selectedResult = source.selectedResult;
    m_list = source.m_list;
    m_case = source.m_case;
    m_steps = source.m_steps;
    m_calc = source.m_calc;
    m_allowable = source.m_allowable;
    m_sumPh = source.m_sumPh;
    m_sumPs = source.m_sumPs;
    PointSteps();
}

CAnchorStepInfo* CAnchorData::GetAtStep(int index) {
    return index < 0 || index >= GetSizeStep() ? nullptr : &m_steps[static_cast<std::size_t>(index)];
}

void CAnchorData::GetAnchorHeadList(CShape& heads) const {
    std::vector<CDPoint> points;
    for (const CAnchor& anchor : m_calc) {
        points.push_back(anchor.head);
    }
    heads.SetPoints(std::move(points));
}

void CAnchorData::SetAtStep(int index, const CAnchorStepInfo& step) {
    if (CAnchorStepInfo* record = GetAtStep(index)) {
        record->Copy(step);
    }
}

CAnchor* CAnchorData::GetArrayAnchor(int index) {
    return index < 0 || index >= GetSizeAllAnchor() ? nullptr : &m_calc[static_cast<std::size_t>(index)];
}

const CAnchor* CAnchorData::GetArrayAnchor(int index) const {
    return index < 0 || index >= GetSizeAllAnchor() ? nullptr : &m_calc[static_cast<std::size_t>(index)];
}

CString CAnchorData::GetTextKakudo(int code) {
    return TextOf(code, {"作図平均", "単純平均", "角度指定", "各段で算出"});
}

CString CAnchorData::GetTextYokusi(int code) {
    return TextOf(code, {"引き止め", "締め付け", "引き止め＋締め付け"});
}

CString CAnchorData::GetTextAncType(int code) {
    return TextOf(code, {"ランクＡ(常時)", "ランクＡ(地震時)", "ランクＢ"});
}

CString CAnchorData::GetTextYokusiGeotext(int code) {
    return TextOf(code, {"引き止め", "拘束", "引き止め＋拘束", "引張強さ"});
}

void CAnchorData::DataConstruct(int which, const SlidingMass* slipSurface) {
    if (which >= 0 || which == -1) {
        if (which >= 0) {
            areas.CreateAnchorData(which, model);
        } else {
            areas.CreateAnchorData(model);
        }
        int id = 1;
        CAnchorArray all;
        areas.GetFullAreaAnchor(all);
        for (CAnchor* anchor : all) {
            anchor->id = id++;
        }
        return;
    }
    CAnchorArray all;
    areas.GetFullAreaAnchor(all);
    const bool geotextile = calcMode == static_cast<int>(AnchorCalcMode::Geotextile);
    for (CAnchor* anchor : all) {
        if (which == -2) {
            anchor->lengthBody = model.lengthBody;
            continue;
        }
        if (which != -3) {
            continue;
        }
        anchor->tendonSettings = model.tendonSettings;
        if (geotextile) {
            continue;
        }
        const bool toRight = slipSurface ? slipSurface->risesToRight : direction == 1;
        if (slipSurface && anchor->freeLengthEntered == 0 && isvalids(anchor->theta)) {
            const double theta = ToRadians(anchor->theta);
            const ElementOutcome where = LocateElement(*slipSurface, anchor->head, (toRight ? 1 : -1) * std::cos(theta),
                                                       -std::sin(theta), 1e9, 1e9);
            if (isvalids(where.distance)) {
                const double free = std::ceil((where.distance + kFreeLengthMargin) / kFreeLengthStep) * kFreeLengthStep;
                anchor->lengthFree = std::max(free, kLeastFreeLength);
            }
        }
        const double length = anchor->GetL();
        if (anchor->head.IsValidPoint() && AllSet(length, anchor->theta)) {
            const double theta = ToRadians(anchor->theta);
            anchor->tip = {anchor->head.x + (toRight ? 1 : -1) * length * std::cos(theta),
                           anchor->head.y - length * std::sin(theta)};
        } else {
            anchor->tip.ResetPoint();
        }
    }
}

void CAnchorData::SetStepArrayAdjust() {
    m_steps.resize(kStepCount);
    PointSteps();
}

void CAnchorData::PointSteps() {
    for (std::size_t s = 0; s < m_steps.size(); ++s) {
        std::vector<CAnchor*> anchors;
        for (CAnchor& anchor : m_calc) {
            if (anchor.rangeIndex == static_cast<int>(s)) {
                anchors.push_back(&anchor);
            }
        }
        m_steps[s].SetAnchors(std::move(anchors));
    }
}

void CAnchorData::SetCalcArrayAnchorFix(int newDirection) {
    direction = newDirection == 1 ? 1 : 2;
    const std::vector<CAnchor> previous = std::exchange(m_calc, {});
    const CShape* ground = m_case && m_list ? m_case->GetActiveTopograph(*m_list) : nullptr;
    int id = 1;
    for (std::size_t s = 0; s < m_steps.size(); ++s) {
        const CAnchorStepInfo& step = m_steps[s];
        if (!step.IsValidData()) {
            continue;
        }
        for (const CDPoint& head : step.HeadsOn(ground)) {
            CAnchor anchor = model;
            anchor.ClearResults();
            anchor.head = head;
            anchor.rangeIndex = static_cast<int>(s);
            anchor.id = id++;
            anchor.calculated = 1;
            if (isvalids(spacing)) {
                anchor.a = spacing;
            }
            KeepTypedFreeLength(previous, anchor);
            m_calc.push_back(anchor);
        }
    }
    if (buildOrder == 0 || buildOrder == 1) {
        const bool upward = buildOrder == 1;
        std::stable_sort(m_calc.begin(), m_calc.end(), [upward](const CAnchor& a, const CAnchor& b) {
            return upward ? a.head.y < b.head.y : a.head.y > b.head.y;
        });
    }
    for (std::size_t i = 0; i < m_calc.size(); ++i) {
        m_calc[i].listIndex = static_cast<int>(i);
        m_calc[i].order = static_cast<int>(i) + 1;
    }
    PointSteps();
}

int CAnchorData::GetSizeValidAnchor() const {
    const std::vector<const CAnchor*> all = areas.AllAnchors();
    return static_cast<int>(std::ranges::count_if(all, [](const CAnchor* anchor) { return anchor->use != 0; }));
}

void CAnchorData::SetCalcArrayAnchorHaiti() {
    CAnchorArray all;
    areas.GetFullAreaAnchor(all);
    m_calc.clear();
    const bool topDown = calcMode == static_cast<int>(AnchorCalcMode::TopDown);
    for (const CAnchor* placed : all) {
        // The columns of the top-down check are the anchors in use, and so is its list.
        if (topDown && placed->use == 0) {
            continue;
        }
        CAnchor anchor = *placed;
        anchor.ClearResults();
        anchor.calculated = 1;
        m_calc.push_back(anchor);
    }
    // The steps of the checks by order and by construction take their anchors as a prefix of the list.
    if (calcMode == static_cast<int>(AnchorCalcMode::ByOrder)) {
        std::stable_sort(m_calc.begin(), m_calc.end(), [](const CAnchor& a, const CAnchor& b) {
            return (a.order < 0 ? INT32_MAX : a.order) < (b.order < 0 ? INT32_MAX : b.order);
        });
    } else if (topDown) {
        std::stable_sort(m_calc.begin(), m_calc.end(),
                         [](const CAnchor& a, const CAnchor& b) { return a.head.y > b.head.y; });
    }
    for (std::size_t i = 0; i < m_calc.size(); ++i) {
        m_calc[i].listIndex = static_cast<int>(i);
        // The anchors not installed at the selected step are counted in the list's own order, as the steps count them.
        if (std::find(exceptAnchors.begin(), exceptAnchors.end(), static_cast<unsigned>(i)) != exceptAnchors.end()) {
            m_calc[i].inactive = 1;
        }
    }
    PointSteps();
}

void CAnchorData::ReadAnchorXML(const CString& path, const CSpTopograph* ground) {
    const CXmlNode root = CXmlNode::OpenXml(path);
    const CXmlNode* placement = root.FindData("AnchorPlacement");
    if (!placement) {
        throw DataError("Talvex のファイルにアンカー配置 (AnchorPlacement) がありません。");
    }
    const std::vector<const CXmlNode*> ranges = placement->ChildrenNamed("Range");
    if (static_cast<int>(ranges.size()) > kLargestLinkRanges) {
        throw DataError(Format("Talvex のファイルののり面範囲は %d までです。", kLargestLinkRanges));
    }
    CAnchorHaitiAreaArray read;
    int id = 1;
    for (std::size_t r = 0; r < ranges.size(); ++r) {
        const CXmlNode& range = *ranges[r];
        CAnchorHaitiArea area;
        area.upper = {LinkNumber(range, "UpperX", stored_range::kSigned),
                      LinkNumber(range, "UpperY", stored_range::kSigned)};
        area.lower = {LinkNumber(range, "LowerX", stored_range::kSigned),
                      LinkNumber(range, "LowerY", stored_range::kSigned)};
        if (!area.upper.IsValidPoint() || !area.lower.IsValidPoint()) {
            throw DataError(Format("Talvex のファイルの範囲%d に両端の座標がありません。", static_cast<int>(r) + 1));
        }
        area.slope = {area.upper, area.lower};
        const std::vector<const CXmlNode*> anchors = range.ChildrenNamed("Anchor");
        if (static_cast<int>(anchors.size()) > kLargestLinkAnchorsPerRange) {
            throw DataError(
                Format("Talvex のファイルの1範囲のアンカーは %d 本までです。", kLargestLinkAnchorsPerRange));
        }
        for (const CXmlNode* node : anchors) {
            area.anchors.push_back(LinkAnchor(*node, id++, static_cast<int>(r)));
        }
        area.count = static_cast<int>(area.anchors.size());
        read.Add(area);
    }
    // Each head goes onto its range's face at its x, and its tip into the slope.
    const bool risesToRight = ground && ground->IsRightUpper();
    for (int r = 0; r < read.GetSize(); ++r) {
        for (CAnchor& anchor : read.GetAt(r)->anchors) {
            read.RemakeAnchorHaiti(r, &anchor, 6, risesToRight);
        }
    }
    areas = read;
}

void CAnchorData::RemoveArrayAnchor() {
    m_calc.clear();
    PointSteps();
}

void CAnchorData::Calc_Td() {
    m_allowable = CalcAllowableForces(model.tendonSettings, model.lengthBody);
    if (designLoad != 1) {
        m_allowable.td = model.tDirect;
    }
}

int CAnchorData::IsSatisfySpecAnchor(const CAnchor& anchor) const {
    const double td = anchor.GetTd();
    const double tendon = anchor.GetAllowable().ta1;
    return AllSet(td, tendon) && td > tendon + 1e-9 ? 0 : 1;
}

namespace {

bool Positive(double value) {
    return isvalids(value) && value > 0.0;
}

bool Fail(CString* message, CString text) {
    if (message) {
        *message = std::move(text);
    }
    return false;
}

}  // namespace

int CAnchorData::IsHaitiOnTopograph() const {
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        if (!m_steps[i].IsEmpty() && !m_steps[i].end.IsValidPoint()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CAnchorData::IsHaitiDataCheck(CString* message) const {
    const std::vector<const CAnchor*> all = areas.AllAnchors();
    int used = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CAnchor& anchor = *all[i];
        if (!anchor.IsInUse()) {
            continue;
        }
        ++used;
        const auto missing = [&](const char* what) {
            return Fail(message, Format("No.%d のアンカーの%sが入力されていません。", static_cast<int>(i) + 1, what));
        };
        if (!anchor.head.IsValidPoint()) {
            return missing("配置座標");
        }
        if (!isvalids(anchor.theta) || std::abs(anchor.theta) > 90.0) {
            return missing("打設角度");
        }
        if (!Positive(anchor.lengthFree) || !Positive(anchor.lengthBody)) {
            return missing("アンカー長");
        }
        if (!Positive(anchor.a)) {
            return missing("水平間隔");
        }
        if (!Positive(anchor.GetTd())) {
            return missing("アンカー力");
        }
        if (anchor.alphaHOn != 0 && (!isvalids(anchor.alphaH) || std::abs(anchor.alphaH) >= 90.0)) {
            return missing("水平角");
        }
        if (effect != 0 && frictionFromSlip == 0 && !isvalids(anchor.tanPhi)) {
            return missing("tanφ");
        }
    }
    if (used == 0) {
        return Fail(message, "アンカーが配置されていません。");
    }
    if (fsFormula < 0 || fsFormula > 1 || effect < 0 || effect > 2 || inclinationMode < 0 || inclinationMode > 3) {
        return Fail(message, "計算条件が正しくありません。");
    }
    if (inclinationMode == 2 && !isvalids(inclinationAngle)) {
        return Fail(message, "すべり面勾配 α が入力されていません。");
    }
    return true;
}

bool CAnchorData::IsHaitiDataCheckGeotextile(CString* message) const {
    return IsHaitiDataCheckGeotextile(0, message);
}

bool CAnchorData::IsHaitiDataCheckGeotextile(int quakeMode, CString* message) const {
    const bool normal = quakeMode != 2;
    const bool seismic = quakeMode != 0;
    const std::vector<const CAnchor*> all = areas.AllAnchors();
    int used = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CAnchor& layer = *all[i];
        if (!layer.IsInUse()) {
            continue;
        }
        ++used;
        const auto missing = [&](const char* what) {
            return Fail(message,
                        Format("No.%d のジオテキスタイルの%sが入力されていません。", static_cast<int>(i) + 1, what));
        };
        if (!layer.head.IsValidPoint()) {
            return missing("配置座標");
        }
        if (!Positive(layer.lengthFree)) {
            return missing("敷設長");
        }
        if ((normal && !Positive(layer.taNormal)) || (seismic && !Positive(layer.taSeismic))) {
            return missing("設計引張強さ");
        }
        if ((normal && !Positive(layer.pullOutFsNormal)) || (seismic && !Positive(layer.pullOutFsSeismic))) {
            return missing("引抜に対する安全率");
        }
        if (layer.correctionOn != 0 && !AllSet(layer.alpha1, layer.alpha2)) {
            return missing("補正係数");
        }
        if (!isvalids(layer.fillC) || !isvalids(layer.fillPhi)) {
            return missing("盛土材料");
        }
    }
    if (used == 0) {
        return Fail(message, "ジオテキスタイルが配置されていません。");
    }
    if (effect < 0 || effect > 3) {
        return Fail(message, "抑止効果が正しくありません。");
    }
    return true;
}

bool CAnchorData::IsHaitiOrderCheck(CString* message) const {
    const std::vector<const CAnchor*> all = areas.AllAnchors();
    int used = 0;
    for (const CAnchor* anchor : all) {
        used += anchor->IsInUse() ? 1 : 0;
    }
    // Every anchor in use needs its own number from 1 to the count in use; the message names the first that has none.
    std::vector<int> holder(static_cast<std::size_t>(used) + 1, 0);
    const auto fail = [&](const CString& detail) {
        return Fail(message, "打設順番が正しく設定されていません。\n" + detail);
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CAnchor& anchor = *all[i];
        if (!anchor.IsInUse()) {
            continue;
        }
        const int number = static_cast<int>(i) + 1;
        if (anchor.order < 1 || anchor.order > used) {
            return fail(Format("No.%d のアンカーの打設順番を 1 から %d の間で入力してください。", number, used));
        }
        int& first = holder[static_cast<std::size_t>(anchor.order)];
        if (first != 0) {
            return fail(Format("No.%d と No.%d のアンカーの打設順番が同じ %d です。", first, number, anchor.order));
        }
        first = number;
    }
    return true;
}

bool CAnchorData::GetGeotextCFai(const CAnchor& layer, const CShapeArray& strata, double& c, double& phi) const {
    if (strengthFromStrata == 0) {
        c = layer.fillC;
        phi = layer.fillPhi;
        return true;
    }
    c = phi = kNotSet;
    if (!AllSet(layer.head.x, layer.head.y, layer.lengthFree)) {
        return false;
    }
    const double half = (direction == 2 ? -0.5 : 0.5) * layer.lengthFree;
    const CDPoint middle{layer.head.x + half, layer.head.y - 1e-6};
    for (const CSpStratum& stratum : strata) {
        const CStratumProp* soil = stratum.GetPropPtr();
        if (soil && stratum.Contains(middle)) {
            const Strength strength = soil->GetStrengthAt(layer.head.y);
            c = strength.cohesion;
            phi = strength.phi;
            return AllSet(c, phi);
        }
    }
    return false;
}

void CAnchorData::StoreFillStrength(const CShapeArray& strata) {
    if (strengthFromStrata == 0) {
        return;
    }
    CAnchorArray layers;
    areas.GetFullAreaAnchor(layers);
    for (CAnchor* layer : layers) {
        GetGeotextCFai(*layer, strata, layer->fillC, layer->fillPhi);
    }
}

ElementSettings CAnchorData::GetElementSettings(std::span<const CSpOverLoad* const> caseLoads) const {
    const bool geotextile = calcMode == static_cast<int>(AnchorCalcMode::Geotextile);
    std::vector<const CSpOverLoad*> surcharges;
    if (geotextile && surchargeOn != 0) {
        for (const CSpOverLoad* load : caseLoads) {
            if (std::ranges::find(excludedSurcharges, load->GetName()) == excludedSurcharges.end()) {
                surcharges.push_back(load);
            }
        }
    }
    return {
        .inclination = static_cast<InclinationMode>(std::clamp(inclinationMode, 0, 3)),
        .givenAlpha = inclinationAngle,
        .effect = effect,
        .form = geotextile || fsFormula == 1 ? ReinforcementForm::Resistance : ReinforcementForm::Relief,
        .frictionFromSlip = frictionFromSlip != 0,
        .geotextile = geotextile,
        .surcharges = std::move(surcharges),
    };
}

void CAnchorData::StoreOutcome(CAnchor& anchor, const ElementOutcome& where, bool quake) const {
    anchor.crossing = where.crossing;
    anchor.state = static_cast<int>(where.state);
    anchor.tanPhiSlip = where.tanPhi;
    anchor.Result(quake) = where.values;
}

void CAnchorData::Refresh_AllAnchorGeoInfoVer6(const SlidingMass& mass, const SectionStrips* strips,
                                               std::span<const CSpOverLoad* const> caseLoads) {
    const ElementSettings settings = GetElementSettings(caseLoads);
    for (const bool quake : {false, true}) {
        if (quake && !settings.geotextile) {
            break;
        }
        bool sound = true;
        const std::vector<ElementOutcome> placed = PlaceElements(m_calc, settings, mass, quake, strips, sound);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            StoreOutcome(m_calc[i], placed[i], quake);
        }
    }
}

ReinforcedSolution CAnchorData::KeisanVer6(int last, const SlidingMass& mass, const CCalcBase& method, bool quake,
                                           double fsPlanned, PrForm prForm, const SectionStrips* strips,
                                           std::span<const CSpOverLoad* const> caseLoads) {
    const std::size_t count =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(last + 1, 0)), 0, m_calc.size());
    const MassReinforcement outcome =
        ReinforceMass(std::span<const CAnchor>(m_calc).first(count), GetElementSettings(caseLoads), mass, method, quake,
                      fsPlanned, prForm, strips);
    for (std::size_t i = 0; i < count; ++i) {
        StoreOutcome(m_calc[i], outcome.elements[i], quake);
    }
    m_sumPh = outcome.solution.ph;
    m_sumPs = outcome.solution.ps;
    return outcome.solution;
}

void CAnchorData::KeisanVerSimplified(int a) {
    CAnchor* anchor = GetArrayAnchor(a);
    if (!anchor) {
        return;
    }
    SimplifiedResult& result = anchor->simplified;
    const auto reaches = [](const CAnchor& other) {
        return other.state == static_cast<int>(AnchorState::Effective) ||
               other.state == static_cast<int>(AnchorState::InBody);
    };
    const auto ratio = [](double s, double t) {
        return AllSet(s, t) && t > 0.0 ? CUnitFilter::RoundUnit(s / t, UnitKind::SafetyFactor) : kNotSet;
    };
    if (a > 0 && reaches(m_calc[static_cast<std::size_t>(a - 1)])) {
        const SimplifiedResult& previous = m_calc[static_cast<std::size_t>(a - 1)].simplified;
        result.fsBefore =
            AllSet(result.s, result.t) ? ratio(result.s + previous.sumDS, result.t + previous.sumDT) : kNotSet;
    }
    double sumDS = 0.0;
    double sumDT = 0.0;
    double sumP = 0.0;
    int count = 0;
    bool sound = true;
    for (int j = 0; j <= a; ++j) {
        const CAnchor& other = m_calc[static_cast<std::size_t>(j)];
        if (!reaches(other) || IsCutEnd(other)) {
            continue;
        }
        const double p = other.resultNormal.po;
        const double betaDegrees = other.resultNormal.beta;
        const bool needsTan = effect != 0;
        if (!AllSet(p, betaDegrees) || (needsTan && !isvalids(tanPhi))) {
            sound = false;
            continue;
        }
        const double beta = betaDegrees / 180 * kStagedPi;
        const double s = std::sin(beta);
        const double c = std::cos(beta);
        const double tightening = needsTan ? p * s * tanPhi : 0.0;
        if (fsFormula == 0) {
            sumDS += effect == 0 ? 0.0 : tightening;
            sumDT += effect == 1 ? 0.0 : -p * c;
        } else {
            sumDS += (effect == 1 ? 0.0 : p * c) + (effect == 0 ? 0.0 : tightening);
        }
        sumP += p;
        ++count;
    }
    result.count = count;
    result.sumDS = sumDS;
    result.sumDT = sumDT;
    result.fsAfter = sound && AllSet(result.s, result.t) ? ratio(result.s + sumDS, result.t + sumDT) : kNotSet;
    if (sumP == 0.0) {
        result.totalTd = 0.0;
    } else {
        const double td = Get_Td();
        result.totalTd = AllSet(td, spacing) && spacing > 0.0
                             ? CUnitFilter::RoundUnitDown(td / spacing * count + 1e-10, UnitKind::AnchorForce)
                             : kNotSet;
    }
}

bool CAnchorData::IsSameSettings(const CAnchorData& other) const {
    CArchive mine = CArchive::ForStoring();
    CArchive theirs = CArchive::ForStoring();
    const_cast<CAnchorData&>(*this).Serialize(mine);
    const_cast<CAnchorData&>(other).Serialize(theirs);
    return mine.Bytes() == theirs.Bytes();
}

void CAnchorData::Serialize(CArchive& ar) {
    ar.Exchange(plannedFs);
    ar.ExchangeCode(inclinationMode, 0, 3);
    ExchangeWithin(ar, stored_range::kSigned, inclinationAngle);
    ar.Exchange(perTier, listChoice);
    ar.ExchangeCode(fsFormula, 0, 1);
    ar.ExchangeCode(effect, 0, 3);
    ar.ExchangeCode(frictionFromSlip, 0, 1);
    ExchangeWithin(ar, stored_range::kSigned, tanPhi);
    ExchangeWithin(ar, stored_range::kNotNegative, spacing);
    ExchangeWithin(ar, stored_range::kSigned, dy);
    ar.ExchangeCode(designLoad, 0, 1);
    ar.ExchangeCode(direction, 1, 2);
    if (ar.IsStoring() || QuillonGetDocVer() >= kFirstVersionWithBuildOrder) {
        ar.ExchangeCode(buildOrder, 0, 2);
    } else {
        buildOrder = 0;
    }
    ar.ExchangeCode(calcMode, 19, 24);
    ar.Exchange(activeNum, exceptAnchors, model, areas, printFlag, surchargeOn, excludedSurcharges, strengthFromStrata,
                roundDownUnit, currentArea, selectedResult, m_steps, m_calc);
    ar.Require(calcMode <= 21 || calcMode == 24, "アンカーの照査区分が範囲外です");
    if (QuillonGetDocVer() >= kFirstVersionWithSimpleAnchorCheck) {
        ar.Exchange(freeMargin, freeRounding);
    } else if (ar.IsLoading()) {
        freeMargin = 1.5;
        freeRounding = 0.5;
    }
    if (QuillonGetDocVer() >= kFirstVersionWithBatchTemplate) {
        ar.Exchange(batchTemplate);
    } else if (ar.IsLoading()) {
        batchTemplate = CAnchor{};
    }
    if (ar.IsLoading()) {
        ar.Require(m_steps.size() <= 1000, "アンカーの段の数が範囲外です");
        for (std::size_t i = 0; i < m_calc.size(); ++i) {
            m_calc[i].listIndex = static_cast<int>(i);
        }
        m_allowable = {};
        m_sumPh = m_sumPs = kNotSet;
        SetStepArrayAdjust();
    }
}

void CAnchorData::Calc_BetaAngle(int a) {
    if (CAnchor* anchor = GetArrayAnchor(a)) {
        sRESULTANCHOR& values = anchor->resultNormal;
        values.beta = AllSet(values.alpha, anchor->theta) ? values.alpha + anchor->theta : kNotSet;
    }
}

void CAnchorData::AddArrayAnchor(const CDPoint& head) {
    CAnchor& mark = m_calc.emplace_back(model);
    mark.ClearResults();
    mark.head = head;
    mark.id = 0;
    mark.calculated = 1;
    mark.listIndex = static_cast<int>(m_calc.size()) - 1;
    mark.rangeIndex = -1;
    mark.simplified.remark = kCutEndRemark;
    if (isvalids(spacing)) {
        mark.a = spacing;
    }
    PointSteps();
}

bool CAnchorData::IsCutEnd(const CAnchor& anchor) {
    return anchor.simplified.remark == kCutEndRemark;
}
