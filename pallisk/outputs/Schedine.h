#pragma once
// The bet slips: where the mark of each number stands, how a sestina's text gives its six
// numbers, and which sestine each slip of a range holds, five a slip.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pallisk {

struct Module1;

// The slip settings (rows 5 to 8 of the settings table), in twips.
struct GeometriaSchedina {
    long long origX = 0, origY = 0, distOriz = 0, distVert = 0;
};
GeometriaSchedina geometria(const Module1& m);

struct Punto {
    long long x = 0, y = 0;
    bool operator==(const Punto&) const = default;
};

// The mark of number n (1..90) in panel j (1..5) of a slip. The numbers stand in seven lines of
// 14 columns (1..6 in line 0 at columns 8..13, 7..20 in line 1, ...); each panel lies 7 lines
// lower than the one before. Computed in 64 bits, so no accepted setting overflows.
Punto posizioneSegno(const GeometriaSchedina& g, int n, int j);

// The six numbers of a sestina's text, ascending: numbers are taken one at a time up to the next
// blank; a text of fewer than six repeats its last one. A piece that is no number reads 0.
std::array<int, 6> numeriSestina(const std::string& testo);

// The sestine da..a of one slip (at most five).
struct Schedina {
    long long da = 0, a = 0;
    bool operator==(const Schedina&) const = default;
};

// Every slip of the range da..a: full slips of five, then one of the rest.
std::vector<Schedina> schedineTutte(long long da, long long a);

// The walk of "Schedina singola": each press gives the next slip of the range; the press that
// gives the last slip ends the walk, so the next one starts over.
class GiroSchedine {
  public:
    // The slip of this press over the range da..a; `ancora` is then true while slips remain.
    Schedina avanti(long long da, long long a);
    bool ancora() const { return fatte_ != 0; }
    void ricomincia() { fatte_ = 0; }

  private:
    long long fatte_ = 0; // full slips printed
};

} // namespace pallisk
