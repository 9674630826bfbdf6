#include "geotextile/catalog/geotext_catalog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <utility>

#include "platform/base/cp932.h"
#include "platform/base/files.h"

namespace {

/// The built-in products: name, λ, and per specification its name, Tmax (kN/m) and Fcr, FD, Fc, FB. The factors are
/// of the usual order for polyester and polyethylene grids; the names are invented.
struct DefaultSpec {
    const char* name;
    double tMax, fCr, fD, fC, fB;
};
struct DefaultProduct {
    const char* name;
    double lambda;
    std::vector<DefaultSpec> specs;
};

const std::vector<DefaultProduct>& DefaultProducts() {
    static const std::vector<DefaultProduct> products{
        {"サンプルグリッド PG",
         1.2,
         {{"PG-30", 30.0, 1.67, 1.10, 1.10, 1.00},
          {"PG-60", 60.0, 1.67, 1.10, 1.10, 1.00},
          {"PG-100", 100.0, 1.67, 1.10, 1.10, 1.00}}},
        {"サンプルネット HN", 1.3, {{"HN-20", 20.0, 2.50, 1.10, 1.20, 1.00}, {"HN-40", 40.0, 2.50, 1.10, 1.20, 1.00}}},
        {"サンプルシート WS", 1.2, {{"WS-50", 50.0, 2.00, 1.05, 1.10, 1.00}}},
    };
    return products;
}

/// The shortest text that reads back to the same double; empty for a value that is not set.
CString ValueText(double value) {
    if (!isvalids(value)) {
        return {};
    }
    char buffer[32];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return CString(buffer, result.ptr);
}

double ValueOf(const CString& text) {
    return ParseDouble(TrimString(text)).value_or(kNotSet);
}

/// A name as one field: tabs and line breaks, which would break the line, become blanks.
CString FieldOf(const CString& name) {
    CString field = name;
    std::ranges::replace_if(
        field, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return field;
}

CString Field(const CStringArray& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : CString{};
}

/// The fields of a specification line of the catalog, which a product's line, "[product]<TAB>λ", never has.
constexpr std::size_t kSpecificationFields = 8;

bool IsProductLine(const CStringArray& fields) {
    const CString& first = fields[0];
    return first.size() >= 2 && first.front() == '[' && first.back() == ']' && fields.size() < kSpecificationFields;
}

bool IsBlank(const CString& name) {
    return TrimString(name).empty();
}

/// Whether a specification of the catalog holds anything that its line keeps: λ is its product's.
bool HoldsSpecification(const CGeotextElement& e) {
    return !IsBlank(e.specificationName) ||
           std::ranges::any_of(std::array{e.tMax, e.fCr, e.fD, e.fC, e.fB, e.ta, e.taE},
                               [](double value) { return isvalids(value); });
}

/// Whether a record of the registered list holds anything that its line keeps.
bool HoldsRecord(const CGeotextElement& e) {
    return !IsBlank(e.productName) || HoldsSpecification(e) || isvalids(e.lambda);
}

std::string ToFile(const CStringArray& lines) {
    CString text;
    for (const CString& line : lines) {
        text += line + "\r\n";
    }
    return ToCp932(text);
}

}  // namespace

void CGeotextElemArray::InitData() {
    m_products.clear();
    m_listed.clear();
    m_records.clear();
}

void CGeotextElemArray::DefaultCatalog() {
    InitData();
    for (const DefaultProduct& product : DefaultProducts()) {
        std::vector<CGeotextElement> records;
        for (const DefaultSpec& spec : product.specs) {
            CGeotextElement record{.productName = product.name,
                                   .specificationName = spec.name,
                                   .tMax = spec.tMax,
                                   .fCr = spec.fCr,
                                   .fD = spec.fD,
                                   .fC = spec.fC,
                                   .fB = spec.fB,
                                   .lambda = product.lambda};
            record.CalcT();
            records.push_back(record);
        }
        SetReplaceKozaiList(product.name, std::move(records));
    }
}

std::vector<CGeotextElement> CGeotextElemArray::GetPickList(const CString& product) const {
    std::vector<CGeotextElement> picked;
    std::ranges::copy_if(m_records, std::back_inserter(picked),
                         [&](const CGeotextElement& e) { return e.productName == product; });
    return picked;
}

void CGeotextElemArray::SetReplaceKozaiList(const CString& product, std::vector<CGeotextElement> replacement) {
    ListProduct(product);
    for (CGeotextElement& record : replacement) {
        record.productName = product;
    }
    // Records stay grouped in the order of the products.
    std::unordered_map<CString, std::vector<CGeotextElement>> byProduct;
    for (CGeotextElement& record : m_records) {
        byProduct[record.productName].push_back(std::move(record));
    }
    byProduct[product] = std::move(replacement);
    m_records.clear();
    for (const CString& name : m_products) {
        std::ranges::move(byProduct[name], std::back_inserter(m_records));
    }
}

bool CGeotextElemArray::ListProduct(const CString& product) {
    if (!m_listed.insert(product).second) {
        return false;
    }
    m_products.push_back(product);
    return true;
}

bool CGeotextElemArray::AddKozai(const CString& product) {
    return ListProduct(product);
}

void CGeotextElemArray::DeleteKozaiList(const CString& product) {
    std::erase(m_products, product);
    m_listed.erase(product);
    std::erase_if(m_records, [&](const CGeotextElement& e) { return e.productName == product; });
}

void CGeotextElemArray::AddRecord(CGeotextElement record) {
    ListProduct(record.productName);
    m_records.push_back(std::move(record));
}

CGeotextElemArray CGeotextElemArray::ParseCatalog(std::string_view bytes) {
    CGeotextElemArray catalog;
    // The specifications of each product in the order of the products, also where a product's line comes again:
    // its later specifications join the earlier ones, under the product's λ, the first line's.
    std::vector<std::vector<CGeotextElement>> specifications;
    std::vector<double> lambdas;
    std::unordered_map<CString, std::size_t> positions;
    std::optional<std::size_t> open;
    for (const CString& line : SplitLines(FromCp932(bytes))) {
        if (TrimString(line).empty()) {
            continue;
        }
        const CStringArray fields = Split(line, '\t');
        if (IsProductLine(fields)) {
            const CString product = fields[0].substr(1, fields[0].size() - 2);
            const auto [at, added] = positions.try_emplace(product, specifications.size());
            if (added) {
                catalog.ListProduct(product);
                specifications.emplace_back();
                lambdas.push_back(ValueOf(Field(fields, 1)));
            }
            open = at->second;
            continue;
        }
        if (!open) {
            throw DataError("ジオテキスタイル規格ファイルの形式が正しくありません。");
        }
        CGeotextElement record{.productName = catalog.m_products[*open],
                               .specificationName = fields[0],
                               .tMax = ValueOf(Field(fields, 1)),
                               .fCr = ValueOf(Field(fields, 2)),
                               .fD = ValueOf(Field(fields, 3)),
                               .fC = ValueOf(Field(fields, 4)),
                               .fB = ValueOf(Field(fields, 5)),
                               .ta = ValueOf(Field(fields, 6)),
                               .taE = ValueOf(Field(fields, 7)),
                               .lambda = lambdas[*open]};
        if (HoldsSpecification(record)) {
            specifications[*open].push_back(std::move(record));
        }
    }
    for (std::vector<CGeotextElement>& product : specifications) {
        std::ranges::move(product, std::back_inserter(catalog.m_records));
    }
    return catalog;
}

std::string CGeotextElemArray::FormatCatalog() const {
    std::unordered_map<CString, std::vector<const CGeotextElement*>> specifications;
    for (const CGeotextElement& e : m_records) {
        if (HoldsSpecification(e)) {
            specifications[e.productName].push_back(&e);
        }
    }
    CStringArray lines;
    for (const CString& product : m_products) {
        const std::vector<const CGeotextElement*>& records = specifications[product];
        lines.push_back("[" + FieldOf(product) + "]\t" + ValueText(records.empty() ? kNotSet : records[0]->lambda));
        for (const CGeotextElement* e : records) {
            lines.push_back(
                Join({FieldOf(e->specificationName), ValueText(e->tMax), ValueText(e->fCr), ValueText(e->fD),
                      ValueText(e->fC), ValueText(e->fB), ValueText(e->ta), ValueText(e->taE)},
                     "\t"));
        }
    }
    return ToFile(lines);
}

CGeotextElemArray CGeotextElemArray::ParseList(std::string_view bytes) {
    CGeotextElemArray list;
    for (const CString& line : SplitLines(FromCp932(bytes))) {
        if (TrimString(line).empty()) {
            continue;
        }
        const CStringArray fields = Split(line, '\t');
        CGeotextElement record{.productName = Field(fields, 0),
                               .specificationName = Field(fields, 1),
                               .tMax = ValueOf(Field(fields, 4)),
                               .fCr = ValueOf(Field(fields, 5)),
                               .fD = ValueOf(Field(fields, 6)),
                               .fC = ValueOf(Field(fields, 7)),
                               .fB = ValueOf(Field(fields, 8)),
                               .ta = ValueOf(Field(fields, 2)),
                               .taE = ValueOf(Field(fields, 3)),
                               .lambda = ValueOf(Field(fields, 9))};
        if (HoldsRecord(record)) {
            list.AddRecord(std::move(record));
        }
    }
    return list;
}

std::string CGeotextElemArray::FormatList() const {
    CStringArray lines;
    for (const CGeotextElement& e : m_records | std::views::filter(HoldsRecord)) {
        lines.push_back(Join(
            {FieldOf(e.productName), FieldOf(e.specificationName), ValueText(e.ta), ValueText(e.taE), ValueText(e.tMax),
             ValueText(e.fCr), ValueText(e.fD), ValueText(e.fC), ValueText(e.fB), ValueText(e.lambda)},
            "\t"));
    }
    return ToFile(lines);
}

void CGeotextElemArray::LoadData(const CString& path) {
    *this = ParseCatalog(ReadFileBytes(path));
}

void CGeotextElemArray::SaveData(const CString& path) const {
    MakeFolder(GetFileDirectory(path));
    ReplaceFile(path, FormatCatalog());
}

CGeotextElemArray CGeotextElemArray::LoadList(const CString& path) {
    return ParseList(ReadFileBytes(path));
}

void CGeotextElemArray::SaveList(const CString& path) const {
    MakeFolder(GetFileDirectory(path));
    ReplaceFile(path, FormatList());
}

CString GeotextCatalogPath() {
    return JoinPath(GetAppPathFolder(), "SystemData/_GeoCatalog.txt");
}

CString GeotextListPath() {
    return JoinPath(GetAppPathFolder(), "SystemData/_GeoDic.txt");
}
