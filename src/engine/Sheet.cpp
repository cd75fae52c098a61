/*
 * Makes pixels on demand, either in the background through prepare or in takePixels itself, and
 * keeps a set of the living sheets for the calls that concern them all.
 */
#include "engine/Sheet.h"

#include "engine/Errors.h"
#include "engine/Trace.h"

#include <unordered_set>

namespace quimbo {
namespace {

std::unordered_set<Sheet*> liveSheets;
std::uint64_t nextId = 0;

} // namespace

Sheet::Sheet(int width, int height, Source source, Thread thread)
    : width_(width), height_(height), source_(std::move(source)), thread_(thread), id_(++nextId) {
    liveSheets.insert(this);
}

Sheet::~Sheet() {
    liveSheets.erase(this);
}

bool Sheet::prepare() {
    // A main-thread source can't be started early, so takePixels will run it on the spot.
    if (copy || thread_ == Thread::Main) return true;
    if (!pending_.valid()) pending_ = std::async(std::launch::async, source_);
    return pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Bitmap Sheet::takePixels() {
    try {
        // get rethrows here what the source threw in the background, and leaves pending_ invalid,
        // so a later prepare starts anew.
        return pending_.valid() ? pending_.get() : source_();
    } catch (const BadBundle& error) {
        // Found only now, when something shows it: the picture stays empty and play goes on.
        trace(error.what());
        return {width_, height_};
    }
}

void Sheet::dropAllCopies() {
    for (Sheet* sheet : liveSheets)
        sheet->copy.reset();
}

std::size_t Sheet::liveBytes() {
    std::size_t bytes = 0;
    // Widened before multiplying, so that the product isn't limited to int. Sheets without a copy
    // count too.
    for (const Sheet* sheet : liveSheets)
        bytes += sizeof(Colour) * std::size_t(sheet->width_) * std::size_t(sheet->height_);
    return bytes;
}

} // namespace quimbo
