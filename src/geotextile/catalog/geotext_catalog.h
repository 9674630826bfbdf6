#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/input/anchor/anchor_element.h"

/// A list of geotextile products, each a set of specification records that share the product name, in the order in
/// which the products first appear.
///
/// Two files hold such lists, both CP932 text with CR LF:
///
/// - The catalog (SystemData/_GeoCatalog.txt) is grouped by product. A line "[product]<TAB>λ" opens a product, which
///   may have no specification, and each following line "spec<TAB>Tmax<TAB>Fcr<TAB>FD<TAB>Fc<TAB>FB<TAB>TA<TAB>TAE"
///   is one of its specifications.
/// - The registered list (SystemData/_GeoDic.txt) has one record per line: "product<TAB>spec<TAB>TA<TAB>TAE<TAB>Tmax
///   <TAB>Fcr<TAB>FD<TAB>Fc<TAB>FB<TAB>λ", and its TA and TAE are taken as they stand.
///
/// Strengths are in kN/m whatever the unit system. A value is written in the shortest form that reads back to the
/// same double, and an empty field is a value that is not set, so that reading and writing a file keeps its bytes.
/// A tab or a line break inside a name is written as a blank. A line that holds no record, without a name that is not
/// blank and without a number, is left out when read and never written, so that a list read, written and read again
/// is the list that was read. Reading and writing take a time in proportion to the length of the list.
class CGeotextElemArray {
public:
    void InitData();
    /// The products of the built-in catalog; their names are the program's own examples, not those of any maker.
    void DefaultCatalog();

    /// The product names, in order.
    const CStringArray& GetKozaiKind() const { return m_products; }
    /// All records, product by product.
    const std::vector<CGeotextElement>& GetRecords() const { return m_records; }
    /// The records of one product.
    std::vector<CGeotextElement> GetPickList(const CString& product) const;
    /// Puts `replacement` in place of the records of `product`, which is added at the end when it is new. Every
    /// record of the replacement takes that name, so a product whose rows were all emptied keeps its place with none.
    void SetReplaceKozaiList(const CString& product, std::vector<CGeotextElement> replacement);
    /// Adds a product without records at the end; false when the name is already used.
    bool AddKozai(const CString& product);
    void DeleteKozaiList(const CString& product);
    /// Appends one record of the registered list, as it stands.
    void AddRecord(CGeotextElement record);
    bool IsSame(const CGeotextElemArray& other) const { return *this == other; }
    bool operator==(const CGeotextElemArray&) const = default;

    /// The catalog file. λ is the product's: the header's value goes into each of its records, and the first record's
    /// is written.
    static CGeotextElemArray ParseCatalog(std::string_view bytes);
    std::string FormatCatalog() const;
    /// The registered-list file.
    static CGeotextElemArray ParseList(std::string_view bytes);
    std::string FormatList() const;

    /// Read and write the files; both throw DataError, and a write goes through a temporary file, so that a failed
    /// write leaves the old file as it was.
    void LoadData(const CString& path);
    void SaveData(const CString& path) const;
    static CGeotextElemArray LoadList(const CString& path);
    void SaveList(const CString& path) const;

private:
    /// Puts a product that is not yet listed at the end of the list; false when it is listed.
    bool ListProduct(const CString& product);

    CStringArray m_products;               ///< Each product once, in order, also those without records.
    std::unordered_set<CString> m_listed;  ///< The names of m_products, to find one at once.
    /// In a catalog grouped by product, in the order of m_products; in the registered list in the order of its lines.
    std::vector<CGeotextElement> m_records;
};

/// The catalog of the program: SystemData/_GeoCatalog.txt in the application folder.
CString GeotextCatalogPath();
/// The registered list: SystemData/_GeoDic.txt in the application folder.
CString GeotextListPath();
