/*
 * Feeds price lists to ProductInfo::listFromJson and checks how each price is split and in which
 * order the products come out.
 */
#include "external/payment/ProductInfo.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

using nlohmann::json;

std::vector<ProductInfo> read(const std::vector<std::string>& prices) {
    json details = json::array();
    for (const std::string& price : prices) {
        const json entry{{"price", price}, {"productId", "id"}, {"price_currency_code", ""}};
        // Entries alternate between an object and the same object as JSON text, starting with an
        // object, so a list of two or more prices covers both forms.
        details.push_back(details.size() % 2 == 0 ? entry : json(entry.dump())); // Stores send both.
    }
    return ProductInfo::listFromJson(JsonView(json{{"details", details}}));
}

TEST(ProductInfo, SplitsAPriceIntoItsNumberAndCurrency) {
    // A no-break space separates before a plain one does, so "1 200" stays whole and "net" is
    // dropped. "$0.99" has no separator and stays undivided, without a currency.
    const std::array<std::string, 3> cases[]{{"4,99\u00A0zł", "4,99", "zł"},
                                             {"US$ 0.99", "0.99", "US$"},
                                             {"$0.99", "$0.99", ""},
                                             {"1 200\u00A0Ft\u00A0net", "1 200", "Ft"},
                                             {"", "", ""}};
    for (const auto& [full, price, currency] : cases)
        EXPECT_THAT(read({full}), testing::ElementsAre(ProductInfo{"id", full, price, currency, ""}));
}

TEST(ProductInfo, SortsStablyByAmountWithOddPricesLast) {
    std::vector<std::string> sorted;
    for (const ProductInfo& info : read({"nan", "$ 10.5", "2,5 zł", "$0.99", "$ 2.50", "2.25 €", "free"}))
        sorted.push_back(info.priceFull);
    // "2,5 zł" and "$ 2.50" are equal amounts and keep their given order. "$0.99" counts as odd
    // because its price still begins with the sign.
    EXPECT_THAT(sorted, testing::ElementsAre("2.25 €", "2,5 zł", "$ 2.50", "$ 10.5", "nan", "$0.99", "free"));
}

} // namespace
} // namespace quimbo
