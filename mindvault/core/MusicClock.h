#pragma once
// When the background music starts again: the piece is 152,000 ms long, and it is restarted once
// that much playing time has passed since it last started from the beginning. Time spent paused
// does not count. Ticks are milliseconds of an unsigned 32-bit counter, so the differences stay
// right when it wraps.

#include <cstdint>

namespace mindvault {

constexpr std::uint32_t kMusicPeriodMs = 152000;

class MusicClock {
  public:
    // Whether the music is due to start again at `now` (checked every 10 ms while it is on).
    bool due(std::uint32_t now) const { return now - MusicStart > PausedTotal + kMusicPeriodMs; }
    // The music started from the beginning at `now`.
    void started(std::uint32_t now) {
        MusicStart = now;
        PausedTotal = 0;
    }
    void paused(std::uint32_t now) { PauseStart = now; }
    void resumed(std::uint32_t now) { PausedTotal += now - PauseStart; }

    std::uint32_t MusicStart = 0;  // 0 until the music first starts
    std::uint32_t PausedTotal = 0; // ms paused since MusicStart
    std::uint32_t PauseStart = 0;  // 0 until the music is first paused
};

} // namespace mindvault
