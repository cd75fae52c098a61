#pragma once

#include "engine/JsonView.h"

namespace quimbo {

/// What a store asks for one product.
struct ProductInfo {
    std::string productId;
    std::string priceFull; ///< Exactly as the store wrote it.
    std::string price;     ///< Its number part.
    std::string currency;  ///< Its currency part, or empty.
    std::string currencyCode;

    bool operator==(const ProductInfo&) const = default;

    /// The entries of a store's answer, cheapest first; prices that are no number go last. Throws BadData.
    static std::vector<ProductInfo> listFromJson(JsonView answer);
};

} // namespace quimbo
