/*
 * Drives the dialogs, notifications and queries of the Android classes through a launched game,
 * and checks Base64 on its own. The dialog tests collect callbacks in a `Heard`, whose string
 * shows which replies came and in what order. The tests that replace or dispose of the shared
 * context do so after `launch()`, because the context is made at start-up.
 */
#include "android/AndroidDevice.h"
#include "android/alert/Alert.h"
#include "android/notification/NotificationStyles.h"
#include "android/progressdialog/ProgressDialog.h"
#include "device/Device.h"
#include "device/local/LocalAndroid.h"
#include "support/GameTest.h"

namespace quimbo {
namespace {

using namespace testing;
using AndroidExtensionTest = GameTest;

struct Heard : IAlertDialogListener,
               IAlertItemListener,
               IProgressDialogListener,
               IProgressDialogCancelListener {
    std::string replies;

    void positiveCallback() override { replies += "+"; }
    void negativeCallback() override { replies += "-"; }
    void neutralCallback() override { replies += "="; }
    void selectedCallback(int index) override { replies += std::to_string(index); }
    void onCancel() override { replies += "x"; }
};

TEST(Base64Test, MatchesTheVectorsOfRfc4648) {
    // The lengths 0 to 6 go through each padding case. The bytes FB FF split into the values 62,
    // 63 and 60, so both `+` and `/` are used.
    const std::map<std::string, std::string> vectors{{"", ""},
                                                     {"f", "Zg=="},
                                                     {"fo", "Zm8="},
                                                     {"foo", "Zm9v"},
                                                     {"foob", "Zm9vYg=="},
                                                     {"fooba", "Zm9vYmE="},
                                                     {"foobar", "Zm9vYmFy"},
                                                     {"\xFB\xFF", "+/8="}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    // Decoding is expected to pass over the leading `=` and the white space and to stop at the
    // padding after `Yg`, so the last `Zm9v` adds nothing.
    EXPECT_EQ(Base64::decode("=Zm9v\r\n Yg==Zm9v"), "foob");
}

TEST_F(AndroidExtensionTest, RepliesReachOnlyTheirOwnDialog) {
    launch();
    Heard first, second, progress;
    Alert below, above;
    ProgressDialog dialog;
    below.setAlertListener(&first).setPositiveButton("Sure").show();
    above.setAlertListener(&second).setItems({"Plum", "Pear"}, &second).show();
    dialog.setButton(ProgressDialog::BUTTON_NEUTRAL, "Later", &progress);
    dialog.setOnCancelListener(&progress);
    dialog.show();
    // Pressed from the last dialog shown back to the first. Pear has index 1, hence the "1" in
    // `second`.
    press({"Later", "Pear", "Sure"});
    dialog.show();
    game().tap({1, 1});
    // Destroying an alert that is showing must take it away without a reply, so `first` stays at a
    // single "+".
    below.show().destroy();
    game().wait(0.25);
    EXPECT_FALSE(shows("Sure"));
    EXPECT_EQ(first.replies, "+");
    EXPECT_EQ(second.replies, "1");
    EXPECT_EQ(progress.replies, "=x");
}

TEST_F(AndroidExtensionTest, MalformedAndUnknownRepliesAreIgnored) {
    launch();
    const auto native = std::make_shared<LocalAndroid>(Host::Launcher());
    // Set before `Extension::create`, so that the new context is the `native` that the test
    // dispatches from.
    device().extensions[ExtensionId::android] = [native] {
        return std::shared_ptr<ExtensionContext>(native);
    };
    // The game's context is made at start-up; swap in one whose replies the test can forge.
    const_cast<Extension&>(AndroidDevice::context()) = Extension::create(ExtensionId::android);
    Heard heard;
    Alert alert;
    alert.setAlertListener(&heard).setItems({"Plum"}, &heard);
    // The alert answers to id 0, as the "-" at the end shows. These levels lack a number or an
    // index, have a part too many, a negative index or a number beyond 32 bits, or name another
    // id, and `heard` must get nothing from them.
    for (const char* level : {"", "zero", "0x", ";", "0;", "0;-1", "0;1;2", "99999999999", "1;0"})
        for (const char* code : {"ALERT_POSITIVE", "ALERT_SELECTED_ITEM"})
            native->onStatus.dispatch({code, level});
    native->onStatus.dispatch({"ALERT_SOMETHING", "0"});
    native->onStatus.dispatch({"ALERT_NEGATIVE", "0"});
    EXPECT_EQ(heard.replies, "-");
}

TEST_F(AndroidExtensionTest, WithoutAContextRecordsStillMirrorAndQueriesGiveDefaults) {
    launch();
    EXPECT_EQ(AndroidDevice::accounts().size(), 1);
    EXPECT_EQ(AndroidDevice::serverTime(""), -1);
    AndroidDevice::dispose();
    // Empties the log, so that the last check sees just the calls made after the context was
    // disposed of.
    game().log().take();

    NotificationBuilder builder;
    // The second `setAutoCancel` takes back the flag set by the first, which leaves the ongoing
    // flag alone in `flags()`.
    builder.setContentTitle("Jam").setOngoing(true).setAutoCancel(true).setAutoCancel(false);
    const Notification& record = NotificationInboxStyle(builder).addLine("one").build();
    EXPECT_EQ(record.title(), "Jam");
    EXPECT_EQ(record.flags(), Notification::FLAG_ONGOING_EVENT);
    EXPECT_EQ(record.style(), "NS_INBOX");
    EXPECT_THAT(AndroidDevice::accounts(), IsEmpty());
    EXPECT_EQ(AndroidDevice::serverTime(), -1);
    EXPECT_THAT(calls(ExtensionId::android), IsEmpty());
}

} // namespace
} // namespace quimbo
