#include "geotextile/catalog/geotext_catalog.h"

#include <gmock/gmock.h>

#include "platform/base/cp932.h"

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
