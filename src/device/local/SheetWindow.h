#pragma once

#include "device/local/StandInSheet.h"

namespace quimbo {

/// A sheet's window, laid out from top to bottom at a fixed width and as tall as its content.
class SheetWindow : public Sprite {
public:
    explicit SheetWindow(const SheetContent& content);

private:
    void append(DisplayObject& row, double gapBelow);
    void appendPictures(const std::vector<Texture>& pictures);
    void appendButtons(const std::vector<SheetButton>& buttons);
    void addFrame();

    double nextTop_;
};

} // namespace quimbo
