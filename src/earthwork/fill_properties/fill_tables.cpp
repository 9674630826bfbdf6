#include "earthwork/fill_properties/fill_tables.h"

#include "common/study_ui/soil_tables.h"
#include "earthwork/fill_properties/morido_prop.h"
#include "platform/input/units/unit_filter.h"

namespace {

const char* ShapeText(ExtensionShape shape) {
    switch (shape) {
        case ExtensionShape::OwnDirection: break;
        case ExtensionShape::GivenAngle: return "水平からの角度指定";
        case ExtensionShape::PassiveFromHorizontal: return "水平からの角度 (45°－φ/2)";
        case ExtensionShape::PassiveFromEnd: return "すべり面末端からの角度 (45°－φ/2)";
    }
    return "すべり面を延長";
}

std::vector<ReportCell> ExtensionRow(const char* end, ExtensionMode mode, double angle) {
    return {{end},
            {ShapeText(mode.shape)},
            ValueCell(angle, UnitKind::FrictionAngle),
            {StrengthName(ChangeSuberiKyoudo(mode.strength))}};
}

}  // namespace

void AddFillTables(std::vector<ReportTable>& tables, const CMoridoProp& fill) {
    tables.push_back(SoilTable("盛土の土質定数", {&fill.settings.soil}));
    tables.push_back({"盛土内のすべり面",
                      {"位置", "形状", "θ (°)", "強度"},
                      {ExtensionRow("末端", fill.GetToeMode(), fill.GetMattanShita()),
                       ExtensionRow("頭部", fill.GetHeadMode(), fill.GetToubuShita())}});
}
