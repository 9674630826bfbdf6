#include "platform/input/model/over_load.h"

#include <algorithm>
#include <cmath>

#include "platform/base/angle.h"
#include "platform/input/geometry/stored_range.h"

namespace {

/// A concentrated or an arbitrary load in one form; the first has no elevation of its own.
CArbitST AsSingleForce(const CSpOverLoad::Setting& setting) {
    if (const auto* load = std::get_if<ConcentratedLoad>(&setting)) {
        return {.x = load->x, .force = load->force, .angle = load->angle};
    }
    return std::get<CArbitST>(setting);
}

/// The part of a pressure that stands between two abscissae.
std::optional<DistributedLoad> PartOf(const DistributedLoad& load, double leftX, double rightX) {
    const double left = std::max(load.leftX, leftX);
    const double right = std::min(load.rightX, rightX);
    if (right <= left) {
        return std::nullopt;
    }
    return DistributedLoad{left, right, load.GetPressureAt(left), load.GetPressureAt(right)};
}

/// The area of the trapezoid of pressure, at its centroid.
LoadForce ResultantOf(const DistributedLoad& load) {
    const double width = load.rightX - load.leftX;
    const double sum = load.leftPressure + load.rightPressure;
    const double fraction = sum > 0.0 ? (sum + load.rightPressure) / (3.0 * sum) : 0.5;
    return {.x = load.leftX + fraction * width, .down = sum * width / 2.0};
}

void Exchange(CArchive& ar, DistributedLoad& load) {
    ExchangeWithin(ar, stored_range::kSigned, load.leftX, load.rightX);
    ExchangeWithin(ar, stored_range::kNotNegative, load.leftPressure, load.rightPressure);
}

void Exchange(CArchive& ar, ConcentratedLoad& load) {
    ExchangeWithin(ar, stored_range::kSigned, load.x, load.force, load.angle);
}

void Exchange(CArchive& ar, CArbitST& load) {
    ExchangeWithin(ar, stored_range::kSigned, load.x, load.y, load.force, load.angle);
}

}  // namespace

void sKaju::ResetDelta0() {
    for (double* value : {&vertical, &horizontal, &normal, &tangential, &x}) {
        if (std::abs(*value) < 0.0001) {
            *value = 0.0;
        }
    }
}

std::unique_ptr<CShape> CSpOverLoad::Copy() const {
    return std::make_unique<CSpOverLoad>(*this);
}

bool CSpOverLoad::IsValidSettings() const {
    if (const auto* load = std::get_if<DistributedLoad>(&setting)) {
        return AllSet(load->leftX, load->rightX, load->leftPressure, load->rightPressure) && load->leftX < load->rightX;
    }
    const CArbitST load = AsSingleForce(setting);
    return AllSet(load.x, load.force, load.angle) && (IsSyutyu() || isvalids(load.y));
}

std::optional<ValueRange> CSpOverLoad::GetRangeX() const {
    if (!IsValidSettings()) {
        return std::nullopt;
    }
    if (const auto* load = std::get_if<DistributedLoad>(&setting)) {
        return ValueRange{load->leftX, load->rightX};
    }
    const double x = AsSingleForce(setting).x;
    return ValueRange{x, x};
}

std::optional<LoadForce> CSpOverLoad::GetForce(double leftX, double rightX) const {
    if (!IsValidSettings()) {
        return std::nullopt;
    }
    if (const auto* load = std::get_if<DistributedLoad>(&setting)) {
        const std::optional<DistributedLoad> part = PartOf(*load, leftX, rightX);
        return part ? std::optional(ResultantOf(*part)) : std::nullopt;
    }
    const CArbitST load = AsSingleForce(setting);
    if (load.x < leftX || load.x >= rightX) {
        return std::nullopt;
    }
    const double angle = ToRadians(load.angle);
    return LoadForce{load.x, load.y, load.force * std::cos(angle), load.force * std::sin(angle)};
}

sKaju CSpOverLoad::CalcQ2(bool rightUpper, double leftX, double rightX, double baseAngle) const {
    sKaju kaju;
    const std::optional<LoadForce> resultant = GetForce(leftX, rightX);
    if (!resultant) {
        return kaju;
    }
    if (const auto* load = std::get_if<DistributedLoad>(&setting)) {
        const DistributedLoad part = *PartOf(*load, leftX, rightX);
        kaju.leftPressure = part.leftPressure;
        kaju.rightPressure = part.rightPressure;
    } else {
        const CArbitST single = AsSingleForce(setting);
        kaju.force = single.force;
        kaju.angle = single.angle;
    }
    kaju.x = resultant->x;
    kaju.vertical = resultant->down;
    kaju.horizontal = rightUpper ? -resultant->rightwards : resultant->rightwards;
    kaju.normal = kaju.vertical * std::cos(baseAngle) - kaju.horizontal * std::sin(baseAngle);
    kaju.tangential = kaju.vertical * std::sin(baseAngle) + kaju.horizontal * std::cos(baseAngle);
    kaju.ResetDelta0();
    return kaju;
}

void CSpOverLoad::SetDrawingData(const CShape& ground, double lift) {
    constexpr double kArrowsAcrossGround = 22.0;
    RemoveAll();
    const std::optional<ValueRange> span = GetRangeX();
    const std::optional<ValueRange> groundSpan = ground.GetShapeRange();
    if (!span || !groundSpan) {
        return;
    }
    m_arrowLength = std::max(groundSpan->Length() / kArrowsAcrossGround, kOnLineDistance);

    if (IsBunpu()) {
        for (const CDPoint& point : ground.GetShapePointRange(span->low, span->high).GetUpperOutline()) {
            Add(point.x, point.y + lift);
        }
    } else if (const auto* load = std::get_if<CArbitST>(&setting)) {
        Add(load->x, load->y);
    } else if (const double y = ground.GetY(span->low); isvalids(y)) {
        Add(span->low, y + lift);
    }
}

void CSpOverLoad::Serialize(CArchive& ar) {
    static const Setting kBlankByType[] = {DistributedLoad{}, ConcentratedLoad{}, CArbitST{}};
    CString name = GetName();
    int type = static_cast<int>(setting.index());
    ar.Exchange(name, actsInNormal, actsInSeismic);
    ar.ExchangeCode(type, 0, static_cast<int>(std::size(kBlankByType)) - 1);
    if (ar.IsLoading()) {
        SetName(name);
        RemoveAll();
        setting = kBlankByType[type];
    }
    std::visit([&ar](auto& load) { Exchange(ar, load); }, setting);
}
