#include "support/sections.h"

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

}  // namespace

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
