#pragma once

#include <string>

namespace quimbo {

/// How every store bridge answers, whatever its store.
class IPurchaseCallback {
public:
    virtual ~IPurchaseCallback() = default;

    /// `{"details": ...}`: an object or list of `{"price", "productId", "price_currency_code"}`, each
    /// perhaps written as JSON text.
    virtual void onProductInfoReceived(const std::string& text) = 0;
    virtual void onProductInfoError(const std::string& text) = 0;

    /// `{"productId": ...}`
    virtual void onPurchaseSuccess(const std::string& text) = 0;
    virtual void onPurchaseError(const std::string& text) = 0;

    /// `{"purchases": [{"productId": ...}]}`
    virtual void onRestoreInfoReceived(const std::string& text) = 0;
};

} // namespace quimbo
