/*
 * Declares the keeper of the dialog records, which takes calls through handle and answers through
 * the callback given at construction.
 */
#pragma once

#include "device/local/LocalExtension.h"
#include "device/local/StandInSheet.h"
#include "engine/Ref.h"

#include <map>

namespace quimbo {

/// The Android extension's alerts and progress dialogs, as sheets.
class LocalDialogs {
public:
    using Reply = std::function<void(StatusEvent)>;

    explicit LocalDialogs(Reply reply) : reply_(std::move(reply)) {}

    /// Ignores the calls that are not about a dialog that it knows.
    void handle(const NativeCall& call);
    void closeAll();

private:
    enum class Kind { Alert, Progress };
    // The order matters: handle's button numbers -1, -2 and -3 map to these values, which index
    // the captions, and choiceCount gives that array its size.
    enum Choice { positive, negative, neutral, choiceCount };

    struct Dialog {
        Kind kind = Kind::Alert;
        std::string id;
        std::string title;
        std::string message;
        std::array<std::string, choiceCount> captions;
        std::vector<std::string> items;
        bool cancelable = true;
        // Has an effect only while cancelable is true as well.
        bool canceledOnTouchOutside = true;
        // Without it a cancelled dialog closes and sends no event.
        bool reportsCancel = false;
        bool horizontal = false;
        bool indeterminate = false;
        int max = 100;
        int progress = 0;
        // Tells whether the dialog is on screen: show does nothing while it is set.
        Ref<StandInSheet> sheet;
    };

    static void setUpAlert(Dialog& dialog, const NativeCall& call);
    static void setUpProgress(Dialog& dialog, const NativeCall& call);
    static void close(Dialog& dialog);

    SheetContent contentOf(const Dialog& dialog) const;
    void show(Dialog& dialog);
    void cancel(Dialog& dialog);

    Reply reply_;
    std::map<std::pair<Kind, int>, Dialog> dialogs_;
};

} // namespace quimbo
