#include "mindvault/core/ui/GameAudio.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <fluidsynth.h>

#include <array>

namespace mindvault {

namespace {

// The background piece through FluidSynth. Without an audio driver (no sound device) it holds
// no player and every call does nothing.
class MidiMusic {
  public:
    MidiMusic(const QString& midiPath, const QString& soundFont) : path_(midiPath.toStdString()) {
        // FluidSynth's own messages would only say that this machine has no sound device.
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        if (!QFileInfo(midiPath).isFile() || !QFileInfo(soundFont).isFile()) return;
        settings_ = new_fluid_settings();
        if (!settings_) return;
        synth_ = new_fluid_synth(settings_);
        if (!synth_ || fluid_synth_sfload(synth_, soundFont.toStdString().c_str(), 1) == FLUID_FAILED) return;
        // The sound servers first, then the sound card itself. JACK is left out: asking for it can
        // start a server of its own.
        for (const char* driver : {"pulseaudio", "pipewire", "alsa"}) {
            if (fluid_settings_setstr(settings_, "audio.driver", driver) != FLUID_OK) continue;
            driver_ = new_fluid_audio_driver(settings_, synth_);
            if (driver_) break;
        }
    }
    ~MidiMusic() {
        dropPlayer();
        if (driver_) delete_fluid_audio_driver(driver_);
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }
    MidiMusic(const MidiMusic&) = delete;
    MidiMusic& operator=(const MidiMusic&) = delete;

    void play() {
        if (!driver_) return;
        if (!player_ || ended()) {
            restart();
        } else if (paused_) {
            resume();
        }
    }
    void pause() {
        if (!player_ || paused_ || ended()) return;
        fluid_player_stop(player_);
        fluid_synth_all_notes_off(synth_, -1);
        paused_ = true;
    }
    void resume() {
        if (!driver_) return;
        if (!player_ || ended()) {
            restart();
            return;
        }
        if (!paused_) return;
        fluid_player_play(player_);
        paused_ = false;
    }

  private:
    // The piece has reached its end once its last event is played: the player itself counts as
    // playing until the last notes have faded out, seconds later.
    bool ended() const {
        if (paused_) return false;
        const int total = fluid_player_get_total_ticks(player_);
        return fluid_player_get_status(player_) == FLUID_PLAYER_DONE ||
               (total > 0 && fluid_player_get_current_tick(player_) >= total);
    }
    void restart() {
        dropPlayer();
        fluid_synth_system_reset(synth_);
        player_ = new_fluid_player(synth_);
        if (!player_) return;
        if (fluid_player_add(player_, path_.c_str()) != FLUID_OK) {
            dropPlayer();
            return;
        }
        fluid_player_play(player_);
        paused_ = false;
    }
    void dropPlayer() {
        if (!player_) return;
        fluid_player_stop(player_);
        fluid_player_join(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }

    std::string path_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    fluid_player_t* player_ = nullptr;
    bool paused_ = false;
};

class SystemAudio : public GameAudio {
  public:
    SystemAudio(const QString& folder, const QString& soundFont)
        : music_(folder + QStringLiteral("cheers.mid"), soundFont) {
        static const std::array<const char*, 4> names = {"click.wav", "clear.wav", "win.wav", "lose.wav"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString path = folder + QString::fromLatin1(names[i]);
            if (!QFileInfo(path).isFile()) continue; // a missing effect stays silent
            effects_[i] = std::make_unique<QSoundEffect>();
            effects_[i]->setSource(QUrl::fromLocalFile(path));
        }
    }

    void playEffect(Effect e) override {
        auto& fx = effects_[static_cast<std::size_t>(e)];
        // An effect that could not be loaded (no sound device, a damaged file) plays nothing.
        if (fx && fx->status() != QSoundEffect::Error) fx->play();
    }
    void playMusic() override { music_.play(); }
    void pauseMusic() override { music_.pause(); }
    void resumeMusic() override { music_.resume(); }

  private:
    std::array<std::unique_ptr<QSoundEffect>, 4> effects_;
    MidiMusic music_;
};

} // namespace

std::unique_ptr<GameAudio> systemAudio(const QString& folder, const QString& soundFont) {
    return std::make_unique<SystemAudio>(folder, soundFont);
}

QString defaultSoundFont() {
    return QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

TickSource systemTicks() {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [clock] { return static_cast<std::uint32_t>(clock->elapsed()); };
}

} // namespace mindvault
