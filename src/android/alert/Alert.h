#pragma once

#include "android/NativeObject.h"

namespace quimbo {

class IAlertDialogListener {
public:
    virtual ~IAlertDialogListener() = default;

    virtual void positiveCallback() = 0;
    virtual void negativeCallback() = 0;
    virtual void neutralCallback() = 0;
};

class IAlertItemListener {
public:
    virtual ~IAlertItemListener() = default;

    virtual void selectedCallback(int index) = 0;
};

/// A native alert dialog. The setters chain; the listeners must outlive it.
class Alert {
public:
    Alert();

    Alert& setTitle(const std::string& title) { return send("alertTitle", title); }
    Alert& setMessage(const std::string& message) { return send("alertMessage", message); }
    Alert& setIcon(int resourceId) { return send("alertIcon", resourceId, OptionalText()); }
    Alert& setIcon(const Bitmap& icon) { return send("alertIcon", -1, pictureText(icon)); }
    Alert& setPositiveButton(const std::string& text) { return send("alertPositiveButton", text); }
    Alert& setNegativeButton(const std::string& text) { return send("alertNegativeButton", text); }
    Alert& setNeutralButton(const std::string& text) { return send("alertNeutralButton", text); }
    Alert& setItems(const std::vector<std::string>& items, IAlertItemListener* listener);
    Alert& setCancelable(bool on) { return send("alertCancelable", on); }
    Alert& setAlertListener(IAlertDialogListener* listener);
    Alert& show() { return send("alertShow"); }
    void destroy();

private:
    template <class... Arguments>
    Alert& send(std::string_view call, const Arguments&... arguments) {
        native_.send(call, arguments...);
        return *this;
    }

    void onReply(const std::string& code, std::optional<int> index);

    static inline RunValue<unsigned> _alertID;
    NativeObject native_{_alertID, "alert"};
    Owner listening_;
    IAlertDialogListener* dialogListener_ = nullptr;
    IAlertItemListener* itemListener_ = nullptr;
};

} // namespace quimbo
