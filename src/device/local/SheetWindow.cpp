/*
 * Builds a sheet's window in one pass: title, pictures, paragraphs, buttons and notice. The
 * running height nextTop_ ties the steps together, since append centres a row there and then moves
 * it down by the row's height and a gap. The frame has to come last, because its height is the
 * final nextTop_.
 */
#include "device/local/SheetWindow.h"

#include "engine/AssetManager.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/TextImage.h"

namespace quimbo {
namespace {

constexpr double windowWidth = 600;
constexpr double innerWidth = 480;
constexpr double margin = 62;
constexpr double gap = 20;
constexpr Size buttonSize{226, 92};
constexpr double pictureHeight = 140;

struct Lettering {
    const char* font;
    double size;
    TextPaint paint;
    // Wider text is scaled down to this. Captions use 0.8 * 226 = 180.8, which leaves room at the
    // sides of a button.
    double widest = innerWidth;
};

constexpr std::uint32_t cream = 0xFFF4D6;
constexpr std::uint32_t bark = 0x501005;
constexpr Lettering heading{"LuckiestGuy", 48, {cream, bark, 4}};
constexpr Lettering body{"KomikaTitle-Axis", 27, {cream, bark, 2}};
constexpr Lettering smallPrint{"KomikaTitle-Axis", 20, {cream}};
constexpr Lettering caption{"LuckiestGuy", 38, {0xFFFFFF, bark, 3}, 0.8 * buttonSize.width};

/// Wraps between words, and shrinks where one word alone is too wide.
TextImage& addText(Sprite& parent, const std::string& text, const Lettering& lettering) {
    const TextLayout layout(text, media().font(lettering.font), lettering.size, innerWidth);
    // At least 1 by 1, so that an empty text causes no division by zero below.
    const Size field{std::max(1.0, layout.size().width), std::max(1.0, layout.size().height)};
    auto& image = parent.add<TextImage>();
    image.show(text, layout, lettering.paint, field);
    // Never enlarges. A heading word 600 wide is scaled by 480 / 600 = 0.8, and a caption 300 wide
    // by about 0.6.
    image.setScale(std::min(1.0, lettering.widest / field.width));
    return image;
}

void addButton(Sprite& parent, const SheetButton& button, Point centre) {
    const std::string name = button.look == SheetButton::Look::Accept ? "butt_prostokat" : "share_fb";
    auto& face = parent.add<Image>(name + "_OFF");
    face.setSize(buttonSize.width, buttonSize.height).centreOn(centre);
    // The caption lies over the face, so it must let touches through to it.
    addText(parent, button.caption, caption).centreOn(centre - Point{0, 3}).touchable = false;
    // The action is copied, because the content it comes from need not outlive the constructor.
    // Sliding off the button shows it as released, and only letting go inside it counts as a
    // press.
    face.onTouch.add(face, [&face, name, action = button.action](const Touch& touch) {
        const bool inside = face.stageBounds().contains(touch.position);
        const bool released = touch.phase == TouchPhase::Ended;
        face.setTexture(name + (inside && !released ? "_ON" : "_OFF"));
        // Comes last because the action may close the sheet, and this button with it.
        if (inside && released) action();
    });
}

} // namespace

SheetWindow::SheetWindow(const SheetContent& content) : nextTop_(margin) {
    if (!content.title.empty()) append(addText(*this, content.title, heading), gap);
    appendPictures(content.pictures);
    for (const std::string& paragraph : content.paragraphs)
        if (!paragraph.empty()) append(addText(*this, paragraph, body), gap);
    appendButtons(content.buttons);
    append(addText(*this, "This is a local stand-in.\n" + content.notice, smallPrint), margin);
    addFrame();
}

void SheetWindow::append(DisplayObject& row, double gapBelow) {
    row.place(anchor::top, {windowWidth / 2, nextTop_});
    nextTop_ += row.height() + gapBelow;
}

void SheetWindow::appendPictures(const std::vector<Texture>& pictures) {
    if (pictures.empty()) return;
    auto& row = add<Sprite>();
    for (Texture texture : pictures) {
        texture.name.clear(); // Tools that read the scene must not take it for a piece of the game.
        // The row's width so far is where the next picture starts, so they stand side by side
        // without a gap.
        const double left = row.width();
        if (texture) row.add<Image>(texture).fitHeight(pictureHeight).moveTo(left, 0);
    }
    if (row.width() > innerWidth) row.fitWidth(innerWidth);
    append(row, gap);
}

/// Two abreast; an odd last one stands in the middle.
void SheetWindow::appendButtons(const std::vector<SheetButton>& buttons) {
    for (std::size_t first = 0; first < buttons.size(); first += 2) {
        auto& row = add<Sprite>();
        addButton(row, buttons[first], {});
        // A pair is 226 + 20 + 226 = 472 wide, which just fits the inner width of 480.
        if (first + 1 < buttons.size()) addButton(row, buttons[first + 1], {buttonSize.width + gap, 0});
        append(row, gap);
    }
}

/// Of the game's two windows, the one that has to be stretched less.
void SheetWindow::addFrame() {
    // The limit is 540: content 500 high gets the first picture, and content 700 high the second.
    const auto frame = std::make_shared<Image>(nextTop_ < 0.9 * windowWidth ? "okno_info_bg" : "okno_bg");
    frame->setSize(windowWidth, nextTop_);
    // Index 0 puts the frame behind the rows, which are already there.
    addChildAt(frame, 0);
}

} // namespace quimbo
