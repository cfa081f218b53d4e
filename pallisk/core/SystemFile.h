#pragma once
// The system file ".se8": the played numbers, the guarantee and the whole condition set as
// Windows-1252 text with CR LF line ends, 20 fixed lines (nine of them headers) and then two lines
// a section group:
//    1 "[Numeri giocati]"       2 the played numbers, ascending, joined by ","
//    3 "[Garanzia]"             4 a blank and the guarantee (6 when unset)
//    5 "[Numeri fissi]"         6 the fixed numbers joined by ","
//    7 "[Consecutivita`]"       8 consMin "," consMax
//    9 "[Interruzioni]"        10 intMin "," intMax
//   11 "[Somme]"               12..14 sommaMin "," sommaMax of the three ranges
//   15 "[Pari e dispari]"      16 pariMin "," the most even numbers as a count (-1 = no maximum)
//   17 "[Distanze]"            18 distPariMin "," distPariMax (list position)
//                              19 distMin "," distMax
//   20 "[Sezioni]"             then per group its numbers joined by ",", and sezMin "," sezMax
// A set never cleared or committed since start-up writes its pairs as empty fields (",", and
// ",-1" on line 16); they read back as not set.
//
// Reading checks the whole file before anything is handed on: every number 1 to 90 and played
// where it must be, every count and bound within what the conditions window offers, at most five
// fixed numbers and six groups. A repeated number is counted once.

#include "pallisk/core/Module1.h"
#include "sysfile/blocks.h"

#include <string>
#include <vector>

namespace pallisk {

inline constexpr const char* kSystemExtension = ".se8";

// What a system file holds.
struct Sistema {
    std::vector<int> giocati; // ascending
    Long garanzia = 6;
    Condizioni cond; // condTot is left 0: the conditions window computes it
};

// The file's lines (without line ends) for the played numbers `giocati` (ascending, as the board
// marks them) and the model's guarantee and conditions.
std::vector<std::string> righeSistema(const std::vector<int>& giocati, const Module1& m);

// Reads and checks the lines of a file; throws sysfile::BadData naming the first bad line.
Sistema leggiRighe(const std::vector<std::string>& lines);

// Reads the file at `path`; throws vb::FileError when it cannot be read and sysfile::BadData
// when it is no valid system file (a file far larger than any system is refused unread).
Sistema leggiSistema(const std::string& path);

// Writes the lines to a temporary file beside `path`, reads it back and renames it over `path`:
// the old file stays whole until the new one is. Throws sysfile::WriteFailed with the detail.
void scriviSistema(const std::string& path, const std::vector<std::string>& lines);

} // namespace pallisk
