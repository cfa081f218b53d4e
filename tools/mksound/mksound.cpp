// Build-time tool: writes the game's sounds from text sources of the repository.
//
//   mksound <in.txt> <out.wav>   a short effect: lines "tone <Hz> <ms> <volume 0..1>" and
//                                "rest <ms>", played one after the other (16-bit mono, 22050 Hz)
//   mksound <in.txt> <out.mid>   a piece of music (a standard MIDI file, format 0); the score's
//                                lines are described in data/mindvault/music/cheers.txt
//
// '#' starts a comment. The kind follows the output's extension. A bad line fails with its number.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Thrown for a source that cannot be used or an output that cannot be written; main prints its
// message after the source's path and returns 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps one entry for each source line, blank ones included, so that an index plus 1 is the line
// number given in the error messages.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw Failure("cannot read " + path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        lines.push_back(line);
    }
    return lines;
}

// The low byte goes first, the order a RIFF file needs: 22050 is 0x5622 and is written as 22 56.
// MIDI wants the opposite order, so writeMidi has its own be32.
void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw Failure("cannot write " + path);
}

// ---------------------------------------------------------------------------------------------
// Effects.

void writeWave(const std::vector<std::string>& lines, const std::string& path) {
    constexpr int rate = 22050;
    constexpr double pi = 3.14159265358979323846;
    // Samples stay doubles until every line is read; the header needs the final data size, so
    // nothing is written before that.
    std::vector<double> samples;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream ls(lines[i]);
        std::string word;
        if (!(ls >> word)) continue;
        // Reset for each line. A rest leaves hz and volume at 0, so the sample loop below turns it
        // into zeros without a case of its own.
        double hz = 0, ms = 0, volume = 0;
        if (word == "tone") {
            if (!(ls >> hz >> ms >> volume) || hz <= 0 || ms <= 0 || volume < 0 || volume > 1)
                throw Failure("line " + std::to_string(i + 1) + ": tone <Hz> <ms> <volume 0..1>");
        } else if (word == "rest") {
            if (!(ls >> ms) || ms <= 0) throw Failure("line " + std::to_string(i + 1) + ": rest <ms>");
        } else {
            throw Failure("line " + std::to_string(i + 1) + ": unknown word " + word);
        }
        // 100 ms give 2205 samples. A span shorter than one sample gives none, and then the
        // divisions by count below are not reached.
        const int count = static_cast<int>(ms * rate / 1000);
        for (int k = 0; k < count; ++k) {
            const double t = static_cast<double>(k) / rate;
            // A quick rise and a falling tail, so that no tone starts or ends with a click.
            const double attack = std::min(1.0, k / (0.004 * rate));
            // The rise takes the first 88 samples or so and this fall the last 132. Both factors
            // apply to every sample, so a very short tone is damped from both sides and stays
            // below its stated volume.
            const double release = std::min(1.0, (count - k) / (0.006 * rate));
            // Falls from 1 at the start towards exp(-3), about 0.05, at the end, whatever the
            // length of the tone.
            const double decay = std::exp(-3.0 * k / count);
            // The octave above is mixed in at 0.3 of the strength. The sum cannot pass 1.3, so
            // dividing by 1.3 below keeps a sample within the line's volume.
            const double wave = std::sin(2 * pi * hz * t) + 0.3 * std::sin(4 * pi * hz * t);
            samples.push_back(volume * attack * release * decay * wave / 1.3);
        }
    }
    if (samples.empty()) throw Failure("no sound described");
    std::string data;
    for (double s : samples) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767);
        // The step through int16_t and uint16_t gives negative samples their two's complement
        // bits: -1 becomes 0xFFFF.
        put16(data, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    std::string out = "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's head make 36, plus the samples.
    put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    // Bytes a second, then bytes a sample frame, then bits a sample. All three follow from 16-bit
    // mono and must change together with the sample format.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, static_cast<std::uint32_t>(data.size()));
    out += data;
    writeFile(path, out);
}

// ---------------------------------------------------------------------------------------------
// Music.

constexpr int kDivision = 480; // ticks a beat

// A MIDI message with its absolute time in ticks. The bytes carry no delta time, since that is
// known only after all events are sorted.
struct Event {
    long tick;
    int order; // at one tick: note-offs before program changes before note-ons
    std::string bytes;
};

// Turns a letter, an optional accidental and one octave digit 0 to 8 into a MIDI key, with C4 as
// 60. Bb3 is 12 * (3 + 1) + 11 - 1 = 58.
int noteNumber(const std::string& name, int line) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    const auto bad = [&] { return Failure("line " + std::to_string(line) + ": bad note " + name); };
    if (name.size() < 2 || !steps.count(name[0])) throw bad();
    int n = steps.at(name[0]);
    std::size_t at = 1;
    if (name[at] == '#') {
        ++n;
        ++at;
    } else if (name[at] == 'b') {
        --n;
        ++at;
    }
    // The digit must be the last character. The length is tested first, so a name that ends after
    // its accidental is refused before its missing digit is looked at.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') throw bad();
    return 12 * (name[at] - '0' + 1) + n;
}

// Writes a MIDI variable-length number: seven bits a byte, highest group first, with the top bit
// set on all but the last byte. 480 is 3 * 128 + 96 and becomes 83 60. The groups come out lowest
// first, hence the reversal.
void writeVarLen(std::string& out, std::uint32_t v) {
    std::string rev;
    rev += static_cast<char>(v & 0x7F);
    while ((v >>= 7) != 0)
        rev += static_cast<char>((v & 0x7F) | 0x80);
    out.append(rev.rbegin(), rev.rend());
}

// The sound of one channel: program is sent once at tick 0, velocity with each of the channel's
// note-ons.
struct Voice {
    int program = 0;
    int velocity = 100;
};

// Works in two passes: the lines are first sorted into voices, sections and a play order, then the
// sections are laid end to end as timed events. So a play line may name a section that is defined
// further down.
void writeMidi(const std::vector<std::string>& lines, const std::string& path) {
    int tempo = 120;
    std::map<int, Voice> voices;
    // Each section: per channel, its tokens with their line numbers.
    std::map<std::string, std::map<int, std::vector<std::pair<std::string, int>>>> sections;
    std::vector<std::string> order;
    std::string current;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int ln = static_cast<int>(i + 1);
        std::istringstream ls(lines[i]);
        std::string word;
        if (!(ls >> word)) continue;
        if (word == "tempo") {
            if (!(ls >> tempo) || tempo <= 0) throw Failure("line " + std::to_string(ln) + ": tempo <bpm>");
        } else if (word == "voice") {
            int ch = 0;
            Voice v;
            if (!(ls >> ch >> v.program >> v.velocity) || ch < 0 || ch > 15 || v.program < 0 ||
                v.program > 127 || v.velocity < 1 || v.velocity > 127)
                throw Failure("line " + std::to_string(ln) + ": voice <channel> <program> <velocity>");
            voices[ch] = v;
        } else if (word == "section") {
            if (!(ls >> current)) throw Failure("line " + std::to_string(ln) + ": section <name>");
            // Creates the entry even if no voice line follows, so that playing an empty section is
            // accepted and takes no time.
            sections[current];
        } else if (word == "end") {
            current.clear();
        } else if (word == "play") {
            std::string name;
            while (ls >> name)
                order.push_back(name);
        } else if (!current.empty() && word.back() == ':') {
            const int ch = std::stoi(word.substr(0, word.size() - 1));
            // The voice line must come before the first notes of its channel; the layout below
            // relies on this when it looks up the velocity.
            if (!voices.count(ch))
                throw Failure("line " + std::to_string(ln) + ": no voice on channel " + word);
            std::string token;
            while (ls >> token)
                sections[current][ch].push_back({token, ln});
        } else {
            throw Failure("line " + std::to_string(ln) + ": unknown word " + word);
        }
    }
    if (order.empty()) throw Failure("nothing to play");

    std::vector<Event> events;
    for (const auto& [ch, v] : voices)
        events.push_back({0, 1, std::string{static_cast<char>(0xC0 | ch), static_cast<char>(v.program)}});
    long start = 0;
    for (const std::string& name : order) {
        if (!sections.count(name)) throw Failure("play: no section " + name);
        // -1 means that no voice of this section has been measured yet; the first one sets the
        // length the others must match.
        long length = -1;
        for (const auto& [ch, tokens] : sections.at(name)) {
            long t = start;
            for (const auto& [token, ln] : tokens) {
                const auto slash = token.find('/');
                if (slash == std::string::npos)
                    throw Failure("line " + std::to_string(ln) + ": note/beats: " + token);
                const double beats = std::stod(token.substr(slash + 1));
                // Rounded to whole ticks for each token: 1.5 beats are 720 ticks.
                const long ticks = std::lround(beats * kDivision);
                const std::string notes = token.substr(0, slash);
                if (notes != "r") {
                    std::istringstream ns(notes);
                    std::string one;
                    // Keys joined by '+' start together and share one length, so C4+E4/2 gives two
                    // note-ons at t, and t then moves on by 960 ticks once.
                    while (std::getline(ns, one, '+')) {
                        const int key = noteNumber(one, ln);
                        const char status = static_cast<char>(0x90 | ch);
                        events.push_back({t, 2,
                                          std::string{status, static_cast<char>(key),
                                                      static_cast<char>(voices.at(ch).velocity)}});
                        // A note-on with velocity 0 is a note-off in MIDI. It comes 10 ticks
                        // before the next token, so a repeated key is let go before it is struck
                        // again: one beat from tick 0 sounds until 470.
                        events.push_back({t + ticks - 10, 0, std::string{status, static_cast<char>(key), 0}});
                    }
                }
                t += ticks;
            }
            if (length >= 0 && t - start != length)
                throw Failure("section " + name + ": its voices differ in length");
            length = t - start;
        }
        start += std::max(0L, length);
    }
    // Delta times need the events in ascending order of time. The stable sort leaves events of
    // equal tick and order as they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::string track;
    // The tempo event holds microseconds a beat in three bytes: 120 beats a minute give 500000,
    // written as 07 A1 20.
    const std::uint32_t usPerBeat = static_cast<std::uint32_t>(60000000 / tempo);
    writeVarLen(track, 0);
    track += std::string{'\xFF',
                         '\x51',
                         '\x03',
                         static_cast<char>(usPerBeat >> 16),
                         static_cast<char>((usPerBeat >> 8) & 0xFF),
                         static_cast<char>(usPerBeat & 0xFF)};
    long last = 0;
    for (const Event& e : events) {
        writeVarLen(track, static_cast<std::uint32_t>(e.tick - last));
        track += e.bytes;
        last = e.tick;
    }
    // Runs on to the end of the last section, so a closing rest still counts in the length of the
    // track.
    writeVarLen(track, static_cast<std::uint32_t>(start - last));
    // Built from single characters because the last one is a zero byte, at which a plain literal
    // would be cut off.
    track += std::string{'\xFF', '\x2F', '\x00'};

    std::string out = "MThd";
    const auto be32 = [&out](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            out += static_cast<char>((v >> s) & 0xFF);
    };
    be32(6);
    // Format 0, one track, and 480 ticks a beat as 01 E0; the 6 before it is the length of these
    // fields.
    out += std::string{0, 0, 0, 1, static_cast<char>(kDivision >> 8), static_cast<char>(kDivision & 0xFF)};
    out += "MTrk";
    be32(static_cast<std::uint32_t>(track.size()));
    out += track;
    writeFile(path, out);
    std::printf("mksound: %s lasts %.1f s\n", path.c_str(),
                static_cast<double>(start) / kDivision * 60.0 / tempo);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mksound <in.txt> <out.wav|out.mid>\n");
        return 2;
    }
    const std::string out = argv[2];
    try {
        const auto lines = readLines(argv[1]);
        // The ending is compared as it stands, in lower case, and at least one character must come
        // before it.
        if (out.size() > 4 && out.substr(out.size() - 4) == ".wav") {
            writeWave(lines, out);
        } else if (out.size() > 4 && out.substr(out.size() - 4) == ".mid") {
            writeMidi(lines, out);
        } else {
            throw Failure("the output must end in .wav or .mid");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mksound: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
