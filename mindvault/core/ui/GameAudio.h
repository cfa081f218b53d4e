#pragma once
// What the game plays: four short effects and a background piece. The game asks; whether anything
// is heard depends on the machine: without a sound device (a server, a test run) every call does
// nothing and the game plays silently.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace mindvault {

enum class Effect { Click, Clear, Win, Lose };

class GameAudio {
  public:
    virtual ~GameAudio() = default;
    // Plays an effect without waiting for it to end.
    virtual void playEffect(Effect e) = 0;
    // Plays the music: from the beginning when it never played or has reached its end, else on
    // from where it stands.
    virtual void playMusic() = 0;
    // Pauses the music; a piece that is not playing is left alone.
    virtual void pauseMusic() = 0;
    // Resumes a paused piece; one that never played or has ended plays from the beginning.
    virtual void resumeMusic() = 0;
};

// The machine's audio: the effects "click.wav", "clear.wav", "win.wav", "lose.wav" and the music
// "cheers.mid" of the program folder `folder` (ending with the separator), the music played
// through the General MIDI sound font `soundFont`.
std::unique_ptr<GameAudio> systemAudio(const QString& folder, const QString& soundFont);

// The General MIDI sound font the music is played with.
QString defaultSoundFont();

// Milliseconds of a counter that runs from some fixed moment, unsigned 32-bit (it wraps).
using TickSource = std::function<std::uint32_t()>;
TickSource systemTicks();

} // namespace mindvault
