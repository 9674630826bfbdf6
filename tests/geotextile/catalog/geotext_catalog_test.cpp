#include "geotextile/catalog/geotext_catalog.h"

#include <ctime>

#include <gmock/gmock.h>

#include "platform/base/cp932.h"
#include "platform/base/text.h"

namespace test {
namespace {

TEST(GeotextCatalog, DesignStrengthIsTmaxOverTheFourFactorsAndTheSeismicOneLambdaTimesThat) {
    // 60 / (1.67 · 1.1 · 1.1 · 1.0) = 60 / 2.0207 = 29.692; λ = 1.2 gives 35.630.
    CGeotextElement grid{.tMax = 60, .fCr = 1.67, .fD = 1.1, .fC = 1.1, .fB = 1.0, .lambda = 1.2};
    grid.CalcT();
    EXPECT_NEAR(grid.ta, 29.6927, 1e-4);
    EXPECT_NEAR(grid.taE, 35.6312, 1e-4);
    // A factor that is missing or makes the product 0 leaves both not set; so does a missing λ for TAE alone.
    for (double CGeotextElement::*factor : {&CGeotextElement::fCr, &CGeotextElement::fB}) {
        for (double value : {kNotSet, 0.0}) {
            CGeotextElement broken = grid;
            broken.*factor = value;
            broken.CalcT();
            EXPECT_FALSE(isvalids(broken.ta) || isvalids(broken.taE));
        }
    }
    grid.lambda = kNotSet;
    grid.CalcT();
    EXPECT_TRUE(isvalids(grid.ta) && !isvalids(grid.taE));
}

TEST(GeotextCatalog, BothFilesKeepTheirBytesAndValuesAndAProductWithoutSpecifications) {
    CGeotextElemArray catalog;
    catalog.DefaultCatalog();
    catalog.AddKozai("空の製品");
    CGeotextElement odd{.specificationName = "X\t1", .tMax = 0.1 + 0.2, .fCr = 1.0 / 3, .fD = 1, .fC = 1, .fB = 1};
    odd.lambda = 1.25;
    odd.CalcT();
    catalog.SetReplaceKozaiList("端数", {odd});

    const std::string bytes = catalog.FormatCatalog();
    const CGeotextElemArray back = CGeotextElemArray::ParseCatalog(bytes);
    EXPECT_EQ(back.FormatCatalog(), bytes);
    EXPECT_EQ(back.GetKozaiKind(), catalog.GetKozaiKind());
    ASSERT_EQ(back.GetPickList("端数").size(), 1U);
    // Values come back to the last bit; a tab inside a name becomes a blank.
    EXPECT_EQ(back.GetPickList("端数")[0].tMax, 0.1 + 0.2);
    EXPECT_EQ(back.GetPickList("端数")[0].fCr, 1.0 / 3);
    EXPECT_EQ(back.GetPickList("端数")[0].specificationName, "X 1");
    EXPECT_TRUE(back.GetPickList("空の製品").empty());
    // The file is CP932 with CR LF, and an empty λ field is a λ that is not set.
    EXPECT_THAT(bytes, testing::HasSubstr(ToCp932("[空の製品]\t\r\n")));

    CGeotextElemArray list;
    list.AddRecord({.productName = "A", .specificationName = "a", .ta = 12.5, .taE = kNotSet, .lambda = 1.1});
    list.AddRecord({.productName = "B", .specificationName = "", .tMax = 40});
    const std::string listBytes = list.FormatList();
    EXPECT_EQ(listBytes, "A\ta\t12.5\t\t\t\t\t\t\t1.1\r\nB\t\t\t\t40\t\t\t\t\t\r\n");
    EXPECT_EQ(CGeotextElemArray::ParseList(listBytes), list);
}

// A line that holds no record is left out as the file is read, so that what is read, written and read again is the
// list as first read: a name of blanks with unreadable numbers was once kept, written as tabs and then lost.
TEST(GeotextCatalog, AFileReadWrittenAndReadAgainIsTheListAsFirstRead) {
    struct File {
        const char* what;
        std::string bytes;
        bool catalog;
        std::size_t records;
    };
    const File files[] = {
        {"a list line without a name and with unreadable numbers",
         "A\ta\t12.5\r\n\t\tx\ty\r\n \t \t\t\t\t\t\t\t\tz\r\n", false, 1},
        {"a list line of λ alone, and one of a blank name", "\t\t\t\t\t\t\t\t\t1.1\r\n \tb\r\n", false, 2},
        {"a specification without a name and with unreadable numbers", "[A]\t1.2\r\n\tabc\tdef\r\nPG\t30\r\n", true, 1},
        // A product that comes again gathers its specifications under its first λ.
        {"a product line that comes again", "[A]\t1.2\r\nPG\t30\r\n[B]\r\nHN\t20\r\n[A]\t1.5\r\nPG2\t40\r\n", true, 3},
        // A specification line has eight fields, which no product line has.
        {"a specification named in brackets", "[A]\t1.2\r\n[X]\t30\t1\t1\t1\t1\t\t\r\n", true, 1},
    };
    for (const File& file : files) {
        const auto parse = [&file](std::string_view bytes) {
            return file.catalog ? CGeotextElemArray::ParseCatalog(bytes) : CGeotextElemArray::ParseList(bytes);
        };
        const auto format = [&file](const CGeotextElemArray& list) {
            return file.catalog ? list.FormatCatalog() : list.FormatList();
        };
        const CGeotextElemArray first = parse(file.bytes);
        EXPECT_EQ(first.GetRecords().size(), file.records) << file.what;
        const CGeotextElemArray again = parse(format(first));
        EXPECT_EQ(again, first) << file.what;
        EXPECT_EQ(format(again), format(first)) << file.what;
    }
    const CGeotextElemArray repeated =
        CGeotextElemArray::ParseCatalog("[A]\t1.2\r\nPG\t30\r\n[B]\r\n[A]\t1.5\r\nPG2\t40\r\n");
    EXPECT_EQ(repeated.GetKozaiKind(), (CStringArray{"A", "B"}));
    ASSERT_EQ(repeated.GetPickList("A").size(), 2U);
    EXPECT_EQ(repeated.GetPickList("A")[1].lambda, 1.2);
    EXPECT_EQ(CGeotextElemArray::ParseCatalog("[A]\t1.2\r\n[X]\t30\t1\t1\t1\t1\t\t\r\n")
                  .GetPickList("A")
                  .at(0)
                  .specificationName,
              "[X]");
}

// Reading and writing take a time in proportion to the length of the files: four times the products take about four
// times the processor time. Looking up each product among those before it, as a quadratic reader does, would take
// sixteen times (100,000 products took 17.5 s for one read of a release build, and more than 280 s under the
// sanitizers, against some 10 s now).
TEST(GeotextCatalog, ReadsAndWritesALargeFileInATimeInProportionToItsLength) {
    const auto roundTrip = [](int products) {
        std::string catalogBytes;
        std::string listBytes;
        for (int i = 0; i < products; ++i) {
            catalogBytes += Format("[P%d]\t1.2\r\nS%d\t30\t1.67\t1.1\t1.1\t1\t16.5\t19.8\r\n", i, i);
            listBytes += Format("P%d\tS%d\t16.5\t19.8\t30\t1.67\t1.1\t1.1\t1\t1.2\r\n", i, i);
        }
        const std::clock_t start = std::clock();
        const CGeotextElemArray catalog = CGeotextElemArray::ParseCatalog(catalogBytes);
        const std::string catalogWritten = catalog.FormatCatalog();
        const CGeotextElemArray list = CGeotextElemArray::ParseList(listBytes);
        const std::string listWritten = list.FormatList();
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        EXPECT_EQ(catalog.GetKozaiKind().size(), static_cast<std::size_t>(products));
        EXPECT_EQ(list.GetRecords().size(), static_cast<std::size_t>(products));
        EXPECT_EQ(catalogWritten, catalogBytes);
        EXPECT_EQ(listWritten, listBytes);
        return seconds;
    };
    const double small = roundTrip(25'000);
    const double large = roundTrip(100'000);
    EXPECT_LT(large, 8 * small) << small << " s for 25,000 products, " << large << " s for 100,000";
}

TEST(GeotextCatalog, ASpecificationBeforeAnyProductIsRefused) {
    EXPECT_THROW(CGeotextElemArray::ParseCatalog("PG-30\t30\r\n"), DataError);
}

TEST(GeotextCatalog, ReplacingKeepsTheOrderAndAnEmptiedProductItsPlace) {
    CGeotextElemArray catalog;
    catalog.DefaultCatalog();
    const CStringArray products = catalog.GetKozaiKind();
    ASSERT_GE(products.size(), 3U);
    catalog.SetReplaceKozaiList(products[0], {});
    EXPECT_EQ(catalog.GetKozaiKind(), products);
    EXPECT_TRUE(catalog.GetPickList(products[0]).empty());
    // Records of a replacement take the product's name whatever they held.
    catalog.SetReplaceKozaiList(products[1], {CGeotextElement{.productName = "other", .specificationName = "s"}});
    EXPECT_EQ(catalog.GetPickList(products[1]).at(0).productName, products[1]);
    EXPECT_FALSE(catalog.AddKozai(products[2]));
    catalog.DeleteKozaiList(products[2]);
    EXPECT_EQ(catalog.GetKozaiKind(), (CStringArray{products[0], products[1]}));
}

}  // namespace
}  // namespace test
