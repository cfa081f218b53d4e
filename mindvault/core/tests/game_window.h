#pragma once
// The start of a game window test: the application, a settings file of its own in a temporary
// folder, a copy of the built program folder, an audio that records what it was asked to play and
// a tick counter the test moves.

#include "mindvault/core/Game.h"
#include "mindvault/core/ui/GameAudio.h"
#include "settings_folder.h"
#include "testing/program.h"
#include "testing/testapp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mindvault::testing {

// What the game asked of the audio, in order.
struct AudioLog {
    std::vector<std::string> calls;
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }
};

class FakeAudio : public GameAudio {
  public:
    explicit FakeAudio(std::shared_ptr<AudioLog> log) : log_(std::move(log)) {}
    void playEffect(Effect e) override {
        static const char* const names[] = {"click", "clear", "win", "lose"};
        log_->calls.emplace_back(names[static_cast<int>(e)]);
    }
    void playMusic() override { log_->calls.emplace_back("music.play"); }
    void pauseMusic() override { log_->calls.emplace_back("music.pause"); }
    void resumeMusic() override { log_->calls.emplace_back("music.resume"); }

  private:
    std::shared_ptr<AudioLog> log_;
};

// Codes drawn from a list, one a game, the last one for every game after: each game's digits are
// its code's, then 0 to 9 over and over, so that a longer game than the code still gets its digits.
inline std::function<DigitSource()> codes(std::vector<std::string> list) {
    auto next = std::make_shared<std::size_t>(0);
    return [list, next] {
        const std::string c = list[std::min(*next, list.size() - 1)];
        ++*next;
        auto at = std::make_shared<std::size_t>(0);
        return DigitSource([c, at] {
            const std::size_t i = (*at)++;
            return i < c.size() ? c[i] - '0' : static_cast<int>((i - c.size()) % 10);
        });
    };
}

class GameWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::testing::ensureApp();
        folder_ = program::testing::copyProgramFolder(MINDVAULT_PROGRAM_DIR, "mindvault", "window");
    }

    QString settingsPath() const { return settings_.path(); }
    // A settings file of `lines` before the game starts.
    void writeSettings(const QString& lines) { settings_.write(lines); }
    QString folder() const { return QString::fromStdString(folder_.string() + "/"); }
    std::unique_ptr<GameAudio> audio() { return std::make_unique<FakeAudio>(audio_); }
    TickSource ticks() {
        return [this] { return now_; };
    }

    SettingsFolder settings_;
    std::filesystem::path folder_;
    std::shared_ptr<AudioLog> audio_ = std::make_shared<AudioLog>();
    std::uint32_t now_ = 5000;
};

} // namespace mindvault::testing
