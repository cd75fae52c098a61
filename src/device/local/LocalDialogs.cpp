/*
 * Keeps a record for each dialog and shows it as a sheet when asked. A call arrives in handle,
 * which finds the record by kind and number, then either runs a command such as show or destroy,
 * or lets a setter store one property. The sheet's content is built from the whole record by
 * contentOf, on opening and again after a property call while the sheet is up. Presses on buttons
 * and items leave through reply_ as status events that carry the dialog's number.
 */
#include "device/local/LocalDialogs.h"

#include "engine/AssetManager.h"
#include "engine/Runtime.h"

#include <fmt/core.h>

namespace quimbo {

void LocalDialogs::handle(const NativeCall& call) {
    const std::string_view name = call.name;
    const bool isAlert = name.starts_with("alert");
    if (!isAlert && !name.starts_with("progressDialog") && name != "setIndeterminate") return;
    // The kind is part of the key, so alert 3 and progress dialog 3 are separate records.
    // setIndeterminate has no prefix and counts as a progress call.
    const std::pair key(isAlert ? Kind::Alert : Kind::Progress, call.whole(0));
    // A number already in use keeps its record, with its texts and its open sheet, because
    // try_emplace does not overwrite.
    if (name == "alert" || name == "progressDialog")
        dialogs_.try_emplace(key, Dialog{.kind = key.first, .id = std::to_string(key.second)});

    const auto found = dialogs_.find(key);
    if (found == dialogs_.end()) return;
    Dialog& dialog = found->second;
    if (name == "alertShow" || name == "progressDialogShow") return show(dialog);
    if (name == "progressDialogDismiss") return close(dialog);
    if (name == "progressDialogCancel") return cancel(dialog);
    if (name == "alertDestroy" || name == "progressDialogDestroy") {
        // The sheet must close before the record is erased, because its tap handler holds a
        // reference to the record.
        close(dialog);
        dialogs_.erase(found);
        return;
    }
    (isAlert ? setUpAlert : setUpProgress)(dialog, call);
    if (dialog.sheet) dialog.sheet->setContent(contentOf(dialog));
}

void LocalDialogs::closeAll() {
    for (auto& [key, dialog] : dialogs_)
        close(dialog);
}

void LocalDialogs::setUpAlert(Dialog& dialog, const NativeCall& call) {
    if (call.name == "alertTitle") dialog.title = call.text(1);
    if (call.name == "alertMessage") dialog.message = call.text(1);
    if (call.name == "alertPositiveButton") dialog.captions[positive] = call.text(1);
    if (call.name == "alertNegativeButton") dialog.captions[negative] = call.text(1);
    if (call.name == "alertNeutralButton") dialog.captions[neutral] = call.text(1);
    if (call.name == "alertItems") dialog.items = splitList(call.text(1));
    if (call.name == "alertCancelable") dialog.cancelable = call.truth(1);
}

void LocalDialogs::setUpProgress(Dialog& dialog, const NativeCall& call) {
    if (call.name == "progressDialogSetTitle") dialog.title = call.text(1);
    if (call.name == "progressDialogSetMessage") dialog.message = call.text(1);
    if (call.name == "progressDialogSetCancelable") dialog.cancelable = call.truth(1);
    if (call.name == "progressDialogSetCanceledOnTouchOutside") dialog.canceledOnTouchOutside = call.truth(1);
    if (call.name == "progressDialogSetOnCancelListener") dialog.reportsCancel = true;
    if (call.name == "progressDialogSetProgressStyle") dialog.horizontal = call.truth(1);
    if (call.name == "progressDialogSetMax") dialog.max = call.whole(1);
    if (call.name == "progressDialogSetProgress") dialog.progress = call.whole(1);
    if (call.name == "setIndeterminate") dialog.indeterminate = call.truth(1);
    if (call.name == "progressDialogSetButton") {
        // So -1 becomes 0 (positive) and -3 becomes 2 (neutral), while 0 gives -1 and -4 gives 3,
        // which are both ignored.
        const int choice = -1 - call.whole(1); // The buttons are -1, -2 and -3.
        if (choice >= 0 && choice < choiceCount) dialog.captions[std::size_t(choice)] = call.text(2);
    }
}

SheetContent LocalDialogs::contentOf(const Dialog& dialog) const {
    SheetContent content{
        .title = dialog.title, .paragraphs = {dialog.message}, .notice = "A phone shows its own dialog."};
    // Only progress calls set horizontal, so an alert gets neither the count nor the hourglass.
    if (dialog.horizontal && !dialog.indeterminate)
        content.paragraphs.push_back(fmt::format("{} / {}", dialog.progress, dialog.max));
    else if (dialog.kind == Kind::Progress)
        content.pictures = {assets().getTexture("hourglass")};

    const auto offer = [&](const std::string& caption, const StatusEvent& event, SheetButton::Look look) {
        // An empty caption means no button. The event is captured by value, since the press comes
        // long after this function has returned.
        if (!caption.empty()) content.buttons.push_back({caption, [this, event] { reply_(event); }, look});
    };
    using enum SheetButton::Look;
    // The third item of dialog 7 answers "7;2". An empty item gets no button but still uses up its
    // index.
    for (std::size_t index = 0; index < dialog.items.size(); ++index)
        offer(dialog.items[index], {"ALERT_SELECTED_ITEM", fmt::format("{};{}", dialog.id, index)}, Accept);
    const std::string prefix = dialog.kind == Kind::Alert ? "ALERT_" : "BUTTON_";
    offer(dialog.captions[positive], {prefix + "POSITIVE", dialog.id}, Accept);
    offer(dialog.captions[negative], {prefix + "NEGATIVE", dialog.id}, Decline);
    offer(dialog.captions[neutral], {prefix + "NEUTRAL", dialog.id}, Decline);
    return content;
}

void LocalDialogs::show(Dialog& dialog) {
    if (dialog.sheet) return;
    dialog.sheet = &StandInSheet::open(contentOf(dialog));
    // Capturing the record by reference works because a std::map does not move its entries when
    // others come or go.
    dialog.sheet->onTapOutside.add(*dialog.sheet, [this, &dialog] {
        if (dialog.cancelable && dialog.canceledOnTouchOutside) cancel(dialog);
    });
}

void LocalDialogs::cancel(Dialog& dialog) {
    // The report depends on an open sheet, so it has to come before the close, and cancelling a
    // closed dialog reports nothing.
    if (dialog.sheet && dialog.reportsCancel) reply_({"BUTTON_ON_CANCEL", dialog.id});
    close(dialog);
}

void LocalDialogs::close(Dialog& dialog) {
    // The record stays, so a later show opens a new sheet with the same content.
    if (dialog.sheet) dialog.sheet->close();
}

} // namespace quimbo
