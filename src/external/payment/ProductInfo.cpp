/*
 * Turns a store's JSON answer into a list sorted by price. `listFromJson` unpacks each entry,
 * `readEntry` copies its fields and `splitPrice` parts number from currency; `amountOf` then reads
 * the number for sorting only, so the texts stay as the store wrote them.
 */
#include "external/payment/ProductInfo.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace quimbo {
namespace {

constexpr std::string_view nonBreakingSpace = "\u00A0";

void splitPrice(ProductInfo& info) {
    const std::string& text = info.priceFull;
    // A non-breaking space wins, so ordinary spaces within such a text don't split it.
    const std::string_view gap = text.find(nonBreakingSpace) != text.npos ? nonBreakingSpace : " ";
    const std::size_t firstEnd = text.find(gap);
    info.price = text.substr(0, firstEnd);
    if (firstEnd == text.npos) return;
    const std::string rest = text.substr(firstEnd + gap.size());
    info.currency = rest.substr(0, rest.find(gap));
    // "4,99 €" is in order already; "$ 4.99" starts with no digit, so its parts are swapped. An
    // empty text has returned above, so `front` is valid.
    if (text.front() < '0' || text.front() > '9') std::swap(info.price, info.currency);
}

ProductInfo readEntry(JsonView entry) {
    const JsonView price = entry["price"];
    const auto code = entry.find("price_currency_code");
    ProductInfo info{.productId = entry["productId"].asText(),
                     .priceFull = price.json().is_number() ? price.json().dump() : price.asText(),
                     .currencyCode = code ? code->asText() : ""};
    splitPrice(info);
    return info;
}

/// Infinite for a price that is no number.
double amountOf(const ProductInfo& info) {
    std::string text = info.price;
    if (const std::size_t comma = text.find(','); comma != text.npos) text[comma] = '.';
    const char* const end = text.data() + text.size();
    double amount = 0;
    const auto read = std::from_chars(text.data(), end, amount);
    // The whole text must be read, and "nan" is refused because it would break the sort order.
    const bool isNumber = read.ec == std::errc() && read.ptr == end && std::isfinite(amount);
    return isNumber ? amount : std::numeric_limits<double>::infinity();
}

} // namespace

std::vector<ProductInfo> ProductInfo::listFromJson(JsonView answer) {
    const JsonView details = answer["details"];
    if (!details.json().is_structured()) details.reject("is neither an object nor a list");
    std::vector<ProductInfo> list;
    // For an object this visits the values and ignores the keys, so both shapes share one loop.
    for (const nlohmann::json& value : details.json()) {
        const nlohmann::json entry = value.is_string() ? parseJson(value.get<std::string>()) : value;
        list.push_back(readEntry(JsonView(entry, "a detail")));
    }
    std::ranges::stable_sort(list, {}, amountOf);
    return list;
}

} // namespace quimbo
