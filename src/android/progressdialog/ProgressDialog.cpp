#include "android/progressdialog/ProgressDialog.h"

namespace quimbo {

ProgressDialog::ProgressDialog() {
    native_.listen(listening_, std::bind_front(&ProgressDialog::onReply, this));
}

void ProgressDialog::setOnCancelListener(IProgressDialogCancelListener* listener) {
    cancelListener_ = listener;
    native_.send("progressDialogSetOnCancelListener");
}

void ProgressDialog::setIndeterminateDrawable(const Bitmap& bitmap) {
    native_.sendPicture("setIndeterminateDrawable", bitmap);
}

void ProgressDialog::setProgressDrawable(const Bitmap& bitmap) {
    native_.sendPicture("progressDialogSetProgressDrawable", bitmap);
}

void ProgressDialog::setButton(int whichButton, const std::string& text, IProgressDialogListener* listener) {
    buttonListener_ = listener;
    native_.send("progressDialogSetButton", whichButton, text);
}

void ProgressDialog::destroy() {
    native_.send("progressDialogDestroy");
    listening_.cancelAll();
}

void ProgressDialog::onReply(const std::string& code, std::optional<int> index) {
    if (index) return;
    if (code == "BUTTON_ON_CANCEL" && cancelListener_) return cancelListener_->onCancel();
    if (!buttonListener_) return;
    if (code == "BUTTON_POSITIVE") return buttonListener_->positiveCallback();
    if (code == "BUTTON_NEGATIVE") return buttonListener_->negativeCallback();
    if (code == "BUTTON_NEUTRAL") return buttonListener_->neutralCallback();
}

} // namespace quimbo
