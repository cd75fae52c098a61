/*
 * Runs the game on a platform whose clock, media, speaker and journal belong to the driver. wait
 * feeds it frames, moving the wall clock before the engine so that a frame already sees its new
 * time. Touches go straight into the engine, and press aims them with the flat list of pictures
 * that is gathered from the display tree.
 */
#include "drive/Driver.h"

#include "device/Device.h"
#include "device/local/LocalNetwork.h"
#include "drive/Canvas.h"
#include "engine/Errors.h"
#include "engine/Sheet.h"
#include "engine/Utf8.h"

#include <fstream>

namespace quimbo {
namespace {

using std::chrono::floor;
using std::chrono::milliseconds;

// An invisible object hides its whole branch, while one with alpha 0 is still listed. Alphas
// multiply on the way down, so 0.5 within 0.5 gives 0.25. An object that describes itself is a
// leaf here, and its children are not visited.
void collect(const DisplayObject& object, double parentAlpha, std::vector<Picture>& pictures) {
    if (!object.visible) return;
    const double alpha = parentAlpha * object.alpha;
    if (const auto shown = object.describe())
        pictures.push_back({shown->isText, shown->content, object.stageBounds(), alpha});
    else if (const auto* container = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : container->children())
            collect(*child, alpha, pictures);
}

} // namespace

// main_ comes last because makePlatform hands it references to the clock, media, speaker and log,
// which must exist before it and outlive it.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      wallClock_(options_.now.value_or(floor<milliseconds>(std::chrono::system_clock::now()))),
      media_(options_.game.bundle), main_(makePlatform(), Host{}) {}

Driver::~Driver() {
    if (!failed_) engine().exit();
}

Platform Driver::makePlatform() {
    Options& game = options_.game;
    // The folder is a member declared before main_, so it is deleted only after the game is gone.
    if (game.storage.empty()) game.storage = temporaryStorage_.emplace().path();
    return {.stageSize = game.size,
            .bundleFolder = game.bundle,
            .storageFolder = game.storage,
            .documentsFolder = game.documents(),
            .language = game.language,
            .manufacturer = game.manufacturer(),
            .seed = options_.seed,
            .wallClock = [this] { return floor<milliseconds>(wallClock_); },
            .media = media_,
            .speaker = silence_,
            .journal = log_};
}

void Driver::wait(double seconds) {
    const GameTime total = toGameTime(seconds);
    // A low frame rate must not ask for more than the engine takes in one step, so the frame is
    // shortened and there are more of them.
    const double frame = std::min(1.0 / options_.fps, toSeconds(Engine::longestStep));
    GameTime passed{0};
    try {
        for (std::int64_t count = 1; passed < total && engine().active(); ++count) {
            // Each step runs up to a multiple of the frame, so rounding doesn't add up over a long
            // wait. At 60 frames a second, if the longest step allows it, 0.04 s becomes steps
            // that end near 0.0167, 0.0333 and 0.04.
            const GameTime step = std::min(toGameTime(double(count) * frame), total) - passed;
            passed += step;
            wallClock_ += step;
            // Rounding can make a step slightly longer than the frame, hence the second cap.
            engine().advance(std::min(step, Engine::longestStep));
        }
    } catch (const FatalError&) {
        failed_ = true;
        throw;
    }
    // When the game went to the background midway, the rest passes on the wall clock alone.
    wallClock_ += total - passed;
    if (!engine().active()) engine().advance({}); // One pulse stands for all the time in the background.
}

void Driver::skip(double seconds) {
    wallClock_ += toGameTime(seconds);
}

void Driver::network(bool on) {
    dynamic_cast<LocalNetwork&>(*device().connectivity).setConnected(on);
}

void Driver::tap(Point point) {
    down(point);
    up(point);
}

// No time passes between the three touches, as the engine isn't advanced here. The move goes to
// the end in one leap.
void Driver::swipe(Point from, Point to) {
    down(from);
    move(to);
    up(to);
}

void Driver::press(std::string_view name) {
    const auto picture = find(name);
    if (!picture) throw DriverError("nothing visible is called " + std::string(name));
    tap(picture->bounds.centre());
}

std::vector<Picture> Driver::scene() {
    std::vector<Picture> pictures;
    collect(engine().root(), 1, pictures);
    return pictures;
}

std::optional<Picture> Driver::find(std::string_view name) {
    const std::string upper = toUpper(name);
    const std::vector<Picture> pictures = scene();
    // The list is in drawing order, so the search from its end meets the topmost picture first.
    // "close" finds the text "CLOSE" but not a texture called "Close".
    const auto found = std::find_if(pictures.rbegin(), pictures.rend(), [&](const Picture& picture) {
        return picture.isText ? toUpper(picture.content) == upper : picture.content == name;
    });
    return found == pictures.rend() ? std::nullopt : std::optional(*found);
}

Bitmap Driver::draw() {
    return rasterise(engine().drawList(), options_.game.size);
}

void Driver::shot(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    // The flush belongs to the test, since a full disk may show only when the buffer is written
    // out.
    if (!(stream << media_.encodePng(draw()) << std::flush))
        throw DriverError("can't write " + file.string());
}

Driver::Stats Driver::stats() {
    const DrawList list = engine().drawList();
    return {.objects = DisplayObject::liveCount(),
            .tweens = Tie::activeCount(Tie::Kind::Tween) + Tie::activeCount(Tie::Kind::Call),
            .listeners = Tie::activeCount(Tie::Kind::Listener),
            .textureBytes = Sheet::liveBytes(),
            .drawCalls = list.batches().size()};
}

} // namespace quimbo
