#include "geotextile/catalog/geotext_catalog.h"

#include <algorithm>
#include <charconv>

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
    AddKozai(product);
    for (CGeotextElement& record : replacement) {
        record.productName = product;
    }
    // Records stay grouped in the order of the products.
    std::vector<CGeotextElement> grouped;
    for (const CString& name : m_products) {
        if (name == product) {
            grouped.insert(grouped.end(), replacement.begin(), replacement.end());
        } else {
            std::ranges::copy_if(m_records, std::back_inserter(grouped),
                                 [&](const CGeotextElement& e) { return e.productName == name; });
        }
    }
    m_records = std::move(grouped);
}

bool CGeotextElemArray::AddKozai(const CString& product) {
    if (std::ranges::find(m_products, product) != m_products.end()) {
        return false;
    }
    m_products.push_back(product);
    return true;
}

void CGeotextElemArray::DeleteKozaiList(const CString& product) {
    std::erase(m_products, product);
    std::erase_if(m_records, [&](const CGeotextElement& e) { return e.productName == product; });
}

void CGeotextElemArray::AddRecord(CGeotextElement record) {
    AddKozai(record.productName);
    m_records.push_back(std::move(record));
}

CGeotextElemArray CGeotextElemArray::ParseCatalog(std::string_view bytes) {
    CGeotextElemArray catalog;
    CString product;
    double lambda = kNotSet;
    bool open = false;
    for (const CString& line : SplitLines(FromCp932(bytes))) {
        if (TrimString(line).empty()) {
            continue;
        }
        const CStringArray fields = Split(line, '\t');
        const CString& first = fields[0];
        if (first.size() >= 2 && first.front() == '[' && first.back() == ']') {
            product = first.substr(1, first.size() - 2);
            lambda = ValueOf(Field(fields, 1));
            catalog.AddKozai(product);
            open = true;
            continue;
        }
        if (!open) {
            throw DataError("ジオテキスタイル規格ファイルの形式が正しくありません。");
        }
        CGeotextElement record{.productName = product,
                               .specificationName = first,
                               .tMax = ValueOf(Field(fields, 1)),
                               .fCr = ValueOf(Field(fields, 2)),
                               .fD = ValueOf(Field(fields, 3)),
                               .fC = ValueOf(Field(fields, 4)),
                               .fB = ValueOf(Field(fields, 5)),
                               .ta = ValueOf(Field(fields, 6)),
                               .taE = ValueOf(Field(fields, 7)),
                               .lambda = lambda};
        catalog.m_records.push_back(std::move(record));
    }
    return catalog;
}

std::string CGeotextElemArray::FormatCatalog() const {
    CStringArray lines;
    for (const CString& product : m_products) {
        const std::vector<CGeotextElement> records = GetPickList(product);
        lines.push_back("[" + FieldOf(product) + "]\t" + ValueText(records.empty() ? kNotSet : records[0].lambda));
        for (const CGeotextElement& e : records) {
            lines.push_back(Join({FieldOf(e.specificationName), ValueText(e.tMax), ValueText(e.fCr), ValueText(e.fD),
                                  ValueText(e.fC), ValueText(e.fB), ValueText(e.ta), ValueText(e.taE)},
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
        list.AddRecord({.productName = Field(fields, 0),
                        .specificationName = Field(fields, 1),
                        .tMax = ValueOf(Field(fields, 4)),
                        .fCr = ValueOf(Field(fields, 5)),
                        .fD = ValueOf(Field(fields, 6)),
                        .fC = ValueOf(Field(fields, 7)),
                        .fB = ValueOf(Field(fields, 8)),
                        .ta = ValueOf(Field(fields, 2)),
                        .taE = ValueOf(Field(fields, 3)),
                        .lambda = ValueOf(Field(fields, 9))});
    }
    return list;
}

std::string CGeotextElemArray::FormatList() const {
    CStringArray lines;
    for (const CGeotextElement& e : m_records) {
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
