#include "platform/calc/slices/section_water.h"

#include "platform/calc/methods/reservoir.h"
#include "platform/input/model/case.h"

ReservoirStage ReservoirStage::Of(const CCase& analysisCase) {
    ReservoirStage stage{.setting = analysisCase.reservoir, .waterUnitWeight = analysisCase.GetGanmaW()};
    const double correction = stage.setting.correction;
    if (analysisCase.IsTansuiStandardWater() && isvalids(correction) && correction > 0.0) {
        stage.seismicCorrection = correction;
    }
    return stage;
}

SectionWater::SectionWater(const CSpWaterLevel* line, const PoreWaterField* field)
    : m_line(line ? std::optional(*line) : std::nullopt), m_field(field) {}

SectionWater SectionWater::OfCase(const CConditionList& list, const CCase& analysisCase, const CShape& ground,
                                  const CSpWaterLevel* groundwater, const PoreWaterField* field) {
    groundwater = groundwater ? groundwater : analysisCase.GetActiveWaterLevel(list);
    return analysisCase.IsTansuiKeisanModeNow() ? OfStage(ReservoirStage::Of(analysisCase), ground, groundwater, field)
                                                : SectionWater(groundwater, field);
}

SectionWater SectionWater::OfStage(const ReservoirStage& stage, const CShape& ground, const CSpWaterLevel* groundwater,
                                   const PoreWaterField* field) {
    const Profile line = ReservoirWaterLine(stage.setting, ground, groundwater);
    SectionWater water;
    water.m_line.emplace(std::vector<CDPoint>(line.begin(), line.end()));
    water.m_field = field;
    water.m_reservoir = stage;
    return water;
}
