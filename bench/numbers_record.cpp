// Every number that the calculations give on the examples, as text, so that two builds can be compared number by
// number: each case's Fs and Pr under every formula, each case's own calculation and circle search on one thread and
// on every core, the yield coefficients of a search, the anchor checks after installation, by installation order and
// by top-down construction, the geotextile check, and reservoir stages on the slip surface and over circles.
//
//     numbers_record write FILE     writes the record
//     numbers_record compare FILE   lists the numbers that differ from FILE and prints how many were compared
//
// Numbers are written with 17 significant digits, so that equal text means equal bits. Exit status: 0 when the
// record was written or everything is the same, 1 when something differs, 2 for bad usage or a file that cannot be
// read.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/stability.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/reinforcement/anchor_driver.h"
#include "support/sections.h"
#include "twenty_anchors.h"

namespace {

/// Lines of the record: a label, then numbers.
class Record {
public:
    void Line(const std::string& label, std::initializer_list<double> numbers) { Line(label, std::vector(numbers)); }
    void Line(const std::string& label, const std::vector<double>& numbers) {
        std::string line = label;
        char buffer[40];
        for (const double number : numbers) {
            std::snprintf(buffer, sizeof buffer, " %.17g", number);
            line += buffer;
        }
        m_text << line << '\n';
    }
    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
};

std::vector<double> Numbers(const FsPr& r) {
    return {r.fs, r.fsSeismic, r.pr, r.prSeismic};
}

std::vector<double> Numbers(const ReinforcedValues& r) {
    return {r.fs, r.pr, r.ph, r.ps, r.trPull, r.trTighten, r.strengthAfter};
}

std::vector<double> Numbers(const CRepMeshPoint& point) {
    std::vector<double> numbers{point.circle.centreX, point.circle.centreY, point.circle.radius,
                                point.circle.leftX,   point.circle.rightX,  point.maxDepth,
                                point.kyPeak,         point.kyResidual,     point.f0};
    for (const Condition condition : kConditions) {
        const CircleValues& v = point.Of(condition);
        numbers.insert(numbers.end(), {v.fs, v.pr, v.resisting, v.driving});
        const std::vector<double> r = Numbers(point.ReinforcedOf(condition));
        numbers.insert(numbers.end(), r.begin(), r.end());
    }
    return numbers;
}

void Mesh(Record& record, const std::string& label, const CRepMesh& mesh) {
    record.Line(label + " circles", {static_cast<double>(mesh.circleCount), static_cast<double>(mesh.fault),
                                     static_cast<double>(mesh.circles.size())});
    for (const CRepMeshPoint& point : mesh.circles) {
        record.Line(label + " circle", Numbers(point));
    }
}

void CaseResultLine(Record& record, const std::string& label, const CaseResult& result) {
    std::vector<double> numbers = Numbers(result.result);
    numbers.push_back(static_cast<double>(result.fault));
    for (const auto& circle : {result.criticalCircle, result.criticalCircleSeismic}) {
        if (circle) {
            numbers.insert(numbers.end(), {circle->centreX, circle->centreY, circle->radius});
        }
    }
    record.Line(label, numbers);
}

constexpr Formula kFormulas[] = {
    Formula::Fellenius, Formula::FelleniusRevise, Formula::FelleniusRa,       Formula::Bishop,
    Formula::Janbu,     Formula::ShinJanbu,       Formula::FelleniusReviseUB, Formula::FelleniusNorin};

/// Each case as it stands, and on its slip surface under every formula, with and without an earthquake.
void Cases(Record& record, const char* example) {
    test::Section section = test::LoadExample(example);
    for (CCase& analysisCase : section.cases) {
        const std::string label = std::string(example) + " " + analysisCase.GetCaseName();
        CaseResultLine(record, label + " case", CalculateCase(section.conditions, analysisCase));
        if (analysisCase.search) {
            for (const int threads : {1, 0}) {
                CArcCase search;
                CaseResultLine(record, label + " search threads=" + std::to_string(threads),
                               search.Search(section.conditions, analysisCase, {.threads = threads}));
                Mesh(record, label + " search threads=" + std::to_string(threads), *search.GetResultMesh());
            }
            continue;
        }
        CCase variant = analysisCase;
        for (const bool quake : {false, true}) {
            if (quake) {
                variant.kh = 0.2;
                variant.SetQuake(QuakeMode::NormalAndSeismic);
            }
            for (const Formula formula : kFormulas) {
                variant.SetSikiSelect(formula);
                const Stability stability = CalculateStability(section.conditions, variant);
                std::vector<double> numbers = Numbers(stability.result);
                numbers.push_back(static_cast<double>(stability.fault));
                record.Line(
                    label + " formula=" + std::to_string(static_cast<int>(formula)) + " quake=" + std::to_string(quake),
                    numbers);
            }
        }
    }
}

/// A search of a case with every circle's yield coefficient.
void YieldCoefficients(Record& record, const char* example, const char* caseName, Formula formula) {
    test::Section section = test::LoadExample(example);
    CCase& analysisCase = section.Case(caseName);
    analysisCase.SetSikiSelect(formula);
    CRepeateKey key = CRepeateKey::FromCase(analysisCase);
    key.keepEveryCircle = true;
    for (const int threads : {1, 0}) {
        const CRepMesh mesh = CArcSetRadius(*analysisCase.search)
                                  .CalcRepeate(section.conditions, analysisCase, SearchConditions{key, {}, {}, true},
                                               {.threads = threads});
        Mesh(record,
             std::string(example) + " " + caseName + " ky formula=" + std::to_string(static_cast<int>(formula)) +
                 " threads=" + std::to_string(threads),
             mesh);
    }
}

void Steps(Record& record, const std::string& label, const CAnchorDriver& driver) {
    for (const CArcAnchorResult& step : driver.GetResults()) {
        std::vector<double> numbers{static_cast<double>(step.step),
                                    static_cast<double>(step.anchorsInForce),
                                    step.elevation,
                                    step.sumS,
                                    step.sumT,
                                    step.sumSSeismic,
                                    step.sumTSeismic};
        for (const auto& part : {Numbers(step.before), Numbers(step.normal), Numbers(step.seismic)}) {
            numbers.insert(numbers.end(), part.begin(), part.end());
        }
        if (step.circle) {
            numbers.insert(numbers.end(), {step.circle->centreX, step.circle->centreY, step.circle->radius});
        }
        record.Line(label + " step", numbers);
    }
}

/// Runs a check on its slip surface and over circles, on one thread and on every core.
void Check(Record& record, const std::string& label, CAnchorDriver& driver) {
    record.Line(label + " fixed", {static_cast<double>(driver.CalcFsFix())});
    Steps(record, label + " fixed", driver);
    for (const int threads : {1, 0}) {
        const std::string repeat = label + " repeat threads=" + std::to_string(threads);
        record.Line(repeat, {static_cast<double>(driver.CalcFsRepeat(nullptr, {.threads = threads}))});
        Steps(record, repeat, driver);
        for (std::size_t k = 0; k < driver.GetStepMeshes().size(); ++k) {
            Mesh(record, repeat + " mesh " + std::to_string(k), driver.GetStepMeshes()[k]);
        }
    }
}

/// The landslide's deep case with anchors on its face, in each mode of the anchor check.
void Anchors(Record& record) {
    constexpr struct {
        AnchorCalcMode mode;
        const char* name;
    } kModes[] = {{AnchorCalcMode::AfterInstallation, "after-installation"},
                  {AnchorCalcMode::ByOrder, "by-order"},
                  {AnchorCalcMode::TopDown, "top-down"}};
    for (const Formula formula : {Formula::FelleniusRevise, Formula::Bishop, Formula::Janbu}) {
        for (const auto& mode : kModes) {
            test::Section section = test::LoadExample("landslide");
            CCase& analysisCase = section.Case("深い円弧");
            analysisCase.SetSikiSelect(formula);
            analysisCase.search = CircleSearchSetting{{15, 75, 15}, {150, 210, 15}, {40, 115, 7.5}};
            CAnchorDriver driver = bench::LandslideAnchors(mode.mode, analysisCase, section.conditions, 6, 3, 12);
            CAnchorArray all;
            driver.data.areas.GetFullAreaAnchor(all);
            for (std::size_t i = 0; i < all.size(); ++i) {
                all[i]->order = static_cast<int>(all.size() - i);
            }
            if (mode.mode == AnchorCalcMode::TopDown) {
                driver.data.dy = 0;
                driver.construction.stages = {{.elevation = 125}, {.elevation = 115}, {.elevation = 105}};
            }
            Check(
                record,
                std::string("landslide anchors ") + mode.name + " formula=" + std::to_string(static_cast<int>(formula)),
                driver);
        }
    }
}

/// Geotextile layers in the example fill, checked on its planar slip surface and over the circles of its search.
void Geotextile(Record& record) {
    for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
        test::Section section = test::LoadExample("geotextile_fill");
        CCase& analysisCase = section.Case("盛土のり面");
        analysisCase.SetSikiSelect(formula);
        analysisCase.kh = 0.15;
        analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
        analysisCase.plannedFs = {1.2, 1.0};
        analysisCase.search = section.Case("円弧探索").search;
        CGeotextDriver driver;
        driver.SetVornelData(&analysisCase, &section.conditions);
        CAnchor layer;
        layer.lengthFree = 12;
        layer.pullOutFsNormal = 2;
        layer.pullOutFsSeismic = 1.5;
        layer.fillC = 5;
        layer.fillPhi = 30;
        layer.taNormal = layer.taSeismic = 30;
        driver.data.model = layer;
        CAnchorHaitiArea area;
        area.slope = {{20, 10}, {0, 0}};
        area.count = 4;
        area.firstOffset = 2;
        area.spacing = 5;
        driver.data.areas.Add(area);
        driver.data.DataConstruct(-1);
        Check(record, "geotextile_fill layers formula=" + std::to_string(static_cast<int>(formula)), driver);
    }
}

/// Reservoir stages of the example slope: each on the slip surface and over the circles of the search case.
void ReservoirStages(Record& record) {
    const ReservoirSetting stages[] = {
        {.method = ReservoirMethod::FelleniusStandard, .level = 110.0},
        {.method = ReservoirMethod::ReviseStandard, .level = 104.0, .seismicCoefficient = 0.12, .correction = 1.2},
        {.method = ReservoirMethod::ReviseFilldam,
         .level = 115.0,
         .direction = ReservoirStageDirection::Rising,
         .seismicCoefficient = 0.1},
        {.method = ReservoirMethod::FelleniusStandard,
         .level = 100.0,
         .direction = ReservoirStageDirection::Falling,
         .levelBefore = 115.0,
         .residualRatio = 0.5,
         .seismicCoefficient = 0.1,
         .correction = 1.1},
        {.method = ReservoirMethod::ReviseUBFilldam,
         .level = 98.0,
         .direction = ReservoirStageDirection::Falling,
         .levelBefore = 112.0,
         .residualRatio = 0.3,
         .seismicCoefficient = 0.15},
    };
    int index = 0;
    for (const ReservoirSetting& stage : stages) {
        test::Section section = test::LoadExample("reservoir_slope");
        const std::string label = "reservoir_slope stage " + std::to_string(index++);
        for (const char* name : {"湛水前", "円弧探索"}) {
            CCase& analysisCase = section.Case(name);
            analysisCase.SetSikiSelect(Formula::Reservoir);
            analysisCase.reservoir = stage;
            if (!analysisCase.search) {
                const Stability stability = CalculateStability(section.conditions, analysisCase);
                std::vector<double> numbers = Numbers(stability.result);
                numbers.push_back(static_cast<double>(stability.fault));
                record.Line(label + " fixed", numbers);
                continue;
            }
            CRepeateKey key = CRepeateKey::FromCase(analysisCase);
            key.keepEveryCircle = true;
            for (const int threads : {1, 0}) {
                Mesh(record, label + " search threads=" + std::to_string(threads),
                     CArcSetRadius(*analysisCase.search)
                         .CalcRepeate(section.conditions, analysisCase, SearchConditions{key, {}, {}},
                                      {.threads = threads}));
            }
        }
    }
}

std::string Write() {
    Record record;
    for (const char* example : {"acads_1a", "anchored_cut", "fredlund_krahn", "geotextile_fill", "landslide",
                                "loaded_slope", "reservoir_slope", "staged_works"}) {
        Cases(record, example);
    }
    for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
        YieldCoefficients(record, "geotextile_fill", "円弧探索", formula);
        YieldCoefficients(record, "reservoir_slope", "円弧探索", formula);
    }
    Anchors(record);
    Geotextile(record);
    ReservoirStages(record);
    return record.Text();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The words of a line: its label's words, then its numbers, all compared as text.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

bool IsNumber(const std::string& word) {
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return end != word.c_str() && *end == '\0';
}

int Compare(const std::string& recorded, const std::string& now) {
    const std::vector<std::string> before = Lines(recorded);
    const std::vector<std::string> after = Lines(now);
    long long compared = 0;
    long long differences = 0;
    if (before.size() != after.size()) {
        std::printf("the record has %zu lines, this build %zu\n", before.size(), after.size());
        ++differences;
    }
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        const std::vector<std::string> a = Words(before[i]);
        const std::vector<std::string> b = Words(after[i]);
        if (a.size() != b.size()) {
            std::printf("line %zu: %zu words against %zu\n  was: %s\n  now: %s\n", i + 1, a.size(), b.size(),
                        before[i].c_str(), after[i].c_str());
            ++differences;
            continue;
        }
        for (std::size_t k = 0; k < a.size(); ++k) {
            const bool number = IsNumber(a[k]);
            compared += number;
            if (a[k] != b[k]) {
                if (++differences <= 50) {
                    std::printf("line %zu word %zu: %s, now %s (%s)\n", i + 1, k + 1, a[k].c_str(), b[k].c_str(),
                                before[i].substr(0, before[i].find(' ', 40)).c_str());
                }
            }
        }
    }
    std::printf("%lld numbers compared on %zu lines, %lld differences\n", compared, before.size(), differences);
    return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "write" && std::string(argv[1]) != "compare")) {
        std::fprintf(stderr, "usage: numbers_record write|compare FILE\n");
        return 2;
    }
    const std::string now = Write();
    if (std::string(argv[1]) == "write") {
        std::ofstream out(argv[2], std::ios::binary);
        if (!(out << now << std::flush)) {
            std::fprintf(stderr, "numbers_record: %s cannot be written\n", argv[2]);
            return 2;
        }
        std::printf("%zu lines written\n", Lines(now).size());
        return 0;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "numbers_record: %s cannot be read\n", argv[2]);
        return 2;
    }
    std::ostringstream recorded;
    recorded << in.rdbuf();
    return Compare(recorded.str(), now);
}
