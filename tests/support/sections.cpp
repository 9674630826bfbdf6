#include "support/sections.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/files.h"
#include "support/paths.h"

namespace test {
namespace {

using Json = nlohmann::ordered_json;

void Negate(Json& number) {
    number = 0.0 - number.get<double>();
}

/// Mirrors a member by what its key says it is, and everything below it.
void Mirror(const std::string& key, Json& value) {
    if (key == "polygon" || key == "points") {
        for (Json& point : value) {
            Negate(point[0]);
        }
    } else if (key == "centre" || key == "point") {
        Negate(value[0]);
    } else if ((key == "x" || key == "centre_x") && value.is_array()) {
        value = {0.0 - value[1].get<double>(), 0.0 - value[0].get<double>()};
    } else if (key == "x" || key == "angle") {
        Negate(value);
    } else if (key == "pressure" && value.is_array()) {
        std::swap(value[0], value[1]);
    } else if (value.is_structured()) {
        for (auto& member : value.items()) {
            Mirror(member.key(), member.value());
        }
    }
}

/// The ground of the example slide, by its corners.
double ExampleGround(double x) {
    static constexpr std::pair<double, double> kCorners[] = {{0, 100},  {20, 100},  {30, 104},  {44, 112}, {62, 119},
                                                             {84, 126}, {100, 134}, {118, 139}, {140, 144}};
    const auto* next = std::ranges::find_if(kCorners, [&](const auto& corner) { return corner.first >= x; });
    if (next == std::begin(kCorners)) {
        return next->second;
    }
    const auto* previous = next - 1;
    return previous->second +
           (next->second - previous->second) * (x - previous->first) / (next->first - previous->first);
}

/// Boundary `k` from the top, at `count` abscissae from 0 to 140 m; the lowest one is flat.
Json Boundary(int k, int strata, int count) {
    Json points = Json::array();
    for (int i = 0; i < count; ++i) {
        const double x = 140.0 * i / (count - 1);
        const double ripple = 0.01 * std::sin(x * 7.0 + k);
        const double y = k == strata ? 60.0 : ExampleGround(x) - 0.5 * k + (i == 0 || i + 1 == count ? 0 : ripple);
        points.push_back({x, y});
    }
    return points;
}

}  // namespace

CString LayeredSectionText(int strata, int vertices) {
    Json section = Json::parse(ExampleText("landslide"));
    const int count = std::max(vertices / 2, 2);
    Json layers = Json::array();
    for (int k = 0; k < strata; ++k) {
        Json polygon = Boundary(k, strata, count);
        Json below = Boundary(k + 1, strata, count);
        std::reverse(below.begin(), below.end());
        polygon.insert(polygon.end(), below.begin(), below.end());
        layers.push_back({{"soil", section["soils"][k % 3]["name"]}, {"polygon", std::move(polygon)}});
    }
    section["topographies"][0]["strata"] = std::move(layers);
    Json& cases = section["cases"];
    cases.erase(std::remove_if(cases.begin(), cases.end(), [](const Json& item) { return item["name"] != "現況"; }),
                cases.end());
    return section.dump();
}

CCase& Section::Case(std::string_view name) {
    return const_cast<CCase&>(std::as_const(*this).Case(name));
}

const CCase& Section::Case(std::string_view name) const {
    const CCase* found = cases.Find(name);
    if (!found) {
        throw std::out_of_range("the section has no case " + std::string(name));
    }
    return *found;
}

Section LoadExample(const CString& name, Side side) {
    return {ParseSection(ExampleText(name, side))};
}

Section LoadSection(std::string_view json, Side side) {
    return {side == Side::Mirrored ? ParseSection(MirroredText(json)) : ParseSection(json)};
}

CString ExampleText(const CString& name, Side side) {
    const CString text = ReadFileBytes(ExamplePath(name + ".json"));
    return side == Side::Mirrored ? MirroredText(text) : text;
}

CString MirroredText(std::string_view json) {
    Json section = Json::parse(json);
    Mirror("", section);
    return section.dump();
}

}  // namespace test
