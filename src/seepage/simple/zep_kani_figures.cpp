#include "seepage/simple/zep_kani_figures.h"

#include "common/figure/sketch.h"

namespace {

using Points = Sketch::Points;
using Role = Sketch::Role;
using Side = Sketch::Side;
using Stroke = Sketch::Stroke;

constexpr SectionExtent kExtent{.left = 0, .right = 100, .bottom = 0, .top = 50};
/// A valley whose sides fall 22 over 30 to a floor at 14.
const Points kGround = {{0, 36}, {30, 14}, {70, 14}, {100, 36}};
/// The fill between the valley's sides at 22.8, with its crown at 40.
const Points kFill = {{18, 22.8}, {35, 40}, {65, 40}, {82, 22.8}, {70, 14}, {30, 14}};
/// The existing water level, some way below the ground.
const Points kExisting = {{0, 31}, {30, 11}, {70, 11}, {100, 31}};
/// A lower existing level, far below the one that the user enters in the fill.
const Points kLowExisting = {{0, 22}, {24, 11.5}, {76, 11.5}, {100, 22}};

void DrawValleyFill(const Sketch& sketch) {
    sketch.Ground(kGround);
    sketch.Body(kFill, Sketch::Material::Fill);
    sketch.Label({50, 37}, "盛土", Side::Centre);
}

/// The water level through the entered points, joined to the existing level left of the first and right of the last.
void DrawJoined(const Sketch& sketch, const Points& existing, const Points& entered) {
    Points joined;
    for (const CDPoint& p : existing) {
        if (p.x < entered.front().x) {
            joined.push_back(p);
        }
    }
    joined.insert(joined.end(), entered.begin(), entered.end());
    for (const CDPoint& p : existing) {
        if (p.x > entered.back().x) {
            joined.push_back(p);
        }
    }
    sketch.Line(joined, Stroke::Water);
    for (const CDPoint& p : entered) {
        sketch.Point(p, {}, Side::Above, Role::Varied);
    }
}

}  // namespace

void DrawKaniSetteiFigure(CDC& dc, const CRect& area) {
    const Sketch sketch(dc, area, kExtent);
    DrawValleyFill(sketch);
    sketch.Body({{30, 14}, {70, 14}, {70, 16.5}, {30, 16.5}}, Sketch::Material::Cut);
    sketch.Label({50, 15.2}, "基盤排水層", Side::Centre);
    const Points entered = {{24, 19}, {40, 23}, {60, 23}, {76, 19}};
    DrawJoined(sketch, kExisting, entered);
    sketch.Label({50, 23}, "入力する水位", Side::Above, Role::Varied);
    sketch.Label({99, 17}, "既存の水位", Side::BelowLeft);
    sketch.LevelMark({90, 11 + 20.0 * 20 / 30});
}

void DrawKaniSteepJoinFigure(CDC& dc, const CRect& area) {
    const Sketch sketch(dc, area, kExtent);
    DrawValleyFill(sketch);
    DrawJoined(sketch, kLowExisting, {{27, 28}, {50, 32}, {73, 28}});
    sketch.Label({24, 6}, "急激に上昇", Side::Centre, Role::Computed);
    sketch.Label({76, 6}, "急激に下降", Side::Centre, Role::Computed);
}

void DrawKaniGradualJoinFigure(CDC& dc, const CRect& area) {
    const Sketch sketch(dc, area, kExtent);
    DrawValleyFill(sketch);
    DrawJoined(sketch, kLowExisting, {{10, 24}, {27, 28}, {50, 32}, {73, 28}, {90, 24}});
    sketch.Label({1, 43}, "盛土層以外にも設定", Side::Right, Role::Varied);
    sketch.Arrow({6, 40.5}, {9.6, 25.5});
}
