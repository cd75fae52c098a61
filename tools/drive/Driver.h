#pragma once

#include "app/Main.h"
#include "app/Options.h"
#include "content/LevelRecord.h"
#include "drive/EventLog.h"
#include "drive/TemporaryFolder.h"
#include "engine/sdl/SdlMedia.h"
#include "rules/Cell.h"

#include <stdexcept>

namespace quimbo {

class Board;

struct DriverOptions {
    Options game; ///< Without a storage folder the run gets a temporary one.
    std::uint64_t seed = 1;
    std::optional<Date> now; ///< The real time when not given.
    int fps = 60;
};

/// Something that the driver was asked to do and can't. The game goes on.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One visible picture or text.
struct Picture {
    bool isText = false;
    std::string content; ///< The text as drawn, or the texture's name.
    Rect bounds;         ///< On the stage.
    double alpha = 1;
};

/// The real game without a window, on a virtual clock. Time passes only in `wait`.
class Driver {
public:
    explicit Driver(DriverOptions options);

    /// Exits the game in the ordinary way, unless it has met a fatal error.
    ~Driver();

    const DriverOptions& options() const { return options_; }
    Engine& engine() { return main_.engine(); }
    EventLog& log() { return log_; }

    void wait(double seconds);

    /// Moves the wall clock alone.
    void skip(double seconds);

    /// What the connectivity monitor finds.
    void network(bool on);

    void down(Point point) { engine().touch(0, TouchPhase::Began, point); }
    void move(Point point) { engine().touch(0, TouchPhase::Moved, point); }
    void up(Point point) { engine().touch(0, TouchPhase::Ended, point); }
    void tap(Point point);
    void swipe(Point from, Point to);

    /// Taps the centre of `find(name)`. Throws DriverError when there is none.
    void press(std::string_view name);

    /// Closes every screen, window and sheet and starts that level, counted from 0, without taking a life.
    /// The levels before it count as won. Throws DriverError when there is no such level, or none yet.
    void level(int number);

    /// The same, with a record that stands in for the level's own for the rest of the run.
    void level(int number, LevelRecord record);

    /// The running level. Throws DriverError outside one.
    Board& board();

    /// A swipe from the centre of one cell to that of another.
    void swap(Cell from, Cell to);

    /// Where on the stage the centre of a cell of the running level is.
    Point cellCentre(Cell cell);

    /// In drawing order, without particles.
    std::vector<Picture> scene();

    /// The topmost picture with that texture, or with that text in any letter case.
    std::optional<Picture> find(std::string_view name);

    Bitmap draw();
    void shot(const std::filesystem::path& file);

    struct Stats {
        int objects = 0;
        int tweens = 0; ///< Delayed calls and timers count too.
        int listeners = 0;
        std::size_t textureBytes = 0;
        std::size_t drawCalls = 0;

        bool operator==(const Stats&) const = default;
    };
    Stats stats();

private:
    Platform makePlatform();

    DriverOptions options_;
    std::optional<TemporaryFolder> temporaryStorage_;
    std::chrono::sys_time<GameTime> wallClock_;
    SdlMedia media_;
    Speaker silence_;
    EventLog log_;
    Main main_;
    bool failed_ = false;
};

} // namespace quimbo
