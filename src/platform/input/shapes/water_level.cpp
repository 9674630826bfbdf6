#include "platform/input/shapes/water_level.h"

std::unique_ptr<CShape> CSpWaterLevel::Copy() const {
    return std::make_unique<CSpWaterLevel>(*this);
}

Profile CSpWaterLevel::GetProfile() const {
    // Turning the line round first keeps the two points of a vertical step in their order.
    CShape line(GetValidPoints());
    line.LeftToRight();
    line.SortX();
    return line.GetPoints();
}

bool CSpWaterLevel::CreateFitSuii(const CShape& ground, const CSpWaterLevel& level) {
    const Profile water = level.GetProfile();
    const Profile surface = ground.GetUpperOutline();
    if (!ShareStretchOfX(water, surface)) {
        return false;
    }
    SetName(level.GetName());
    SetPoints(LowerTo(water, surface));
    return true;
}
