#pragma once

#include "android/NativeObject.h"

namespace quimbo {

class IProgressDialogListener {
public:
    virtual ~IProgressDialogListener() = default;

    virtual void positiveCallback() = 0;
    virtual void negativeCallback() = 0;
    virtual void neutralCallback() = 0;
};

class IProgressDialogCancelListener {
public:
    virtual ~IProgressDialogCancelListener() = default;

    virtual void onCancel() = 0;
};

/// A native progress dialog. The listeners must outlive it.
class ProgressDialog {
public:
    static constexpr int BUTTON_POSITION = -1; ///< The positive button.
    static constexpr int BUTTON_NEGATIVE = -2;
    static constexpr int BUTTON_NEUTRAL = -3;
    static constexpr int STYLE_SPINNER = 0;
    static constexpr int STYLE_HORIZONTAL = 1;

    ProgressDialog();

    void setTitle(const std::string& title) { native_.send("progressDialogSetTitle", title); }
    void setMessage(const std::string& message) { native_.send("progressDialogSetMessage", message); }
    void setCancelable(bool flag) { native_.send("progressDialogSetCancelable", flag); }
    void setCanceledOnTouchOutside(bool on) { native_.send("progressDialogSetCanceledOnTouchOutside", on); }
    void show() { native_.send("progressDialogShow"); }
    void dismiss() { native_.send("progressDialogDismiss"); }
    void cancel() { native_.send("progressDialogCancel"); }
    void setProgressStyle(int style) { native_.send("progressDialogSetProgressStyle", style); }
    void setMax(int max) { native_.send("progressDialogSetMax", max); }
    void setProgress(int progress) { native_.send("progressDialogSetProgress", progress); }
    void setIcon(int resId) { native_.send("progressDialogSetIcon", resId); }
    void setIndeterminate(bool indeterminate) { native_.send("setIndeterminate", indeterminate); }
    void setInverseBackgroundForced(bool on) { native_.send("progressDialogSetInverseBackgroundForced", on); }
    void setOnCancelListener(IProgressDialogCancelListener* listener);
    void setIndeterminateDrawable(const Bitmap& bitmap);
    void setProgressDrawable(const Bitmap& bitmap);

    /// The last listener given serves all three buttons.
    void setButton(int whichButton, const std::string& text, IProgressDialogListener* listener);

    void setLargeIcon(const Bitmap& bitmap) { native_.sendPicture("progressDialogSetLargeIcon", bitmap); }
    void destroy();

private:
    void onReply(const std::string& code, std::optional<int> index);

    static inline RunValue<unsigned> _progressDialogID;
    NativeObject native_{_progressDialogID, "progressDialog"};
    Owner listening_;
    IProgressDialogListener* buttonListener_ = nullptr;
    IProgressDialogCancelListener* cancelListener_ = nullptr;
};

} // namespace quimbo
