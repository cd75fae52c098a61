#include "android/alert/Alert.h"

namespace quimbo {

Alert::Alert() {
    native_.listen(listening_, std::bind_front(&Alert::onReply, this));
}

Alert& Alert::setItems(const std::vector<std::string>& items, IAlertItemListener* listener) {
    itemListener_ = listener;
    return send("alertItems", joinList(items));
}

Alert& Alert::setAlertListener(IAlertDialogListener* listener) {
    dialogListener_ = listener;
    return *this;
}

void Alert::destroy() {
    send("alertDestroy");
    listening_.cancelAll();
}

void Alert::onReply(const std::string& code, std::optional<int> index) {
    if (index) {
        if (code == "ALERT_SELECTED_ITEM" && itemListener_) itemListener_->selectedCallback(*index);
        return;
    }
    if (!dialogListener_) return;
    if (code == "ALERT_POSITIVE") return dialogListener_->positiveCallback();
    if (code == "ALERT_NEGATIVE") return dialogListener_->negativeCallback();
    if (code == "ALERT_NEUTRAL") return dialogListener_->neutralCallback();
}

} // namespace quimbo
