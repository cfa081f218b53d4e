#pragma once
// The fuzz targets of the readers of outside files: a help page, a system file of each program,
// the settings table and an animation clip. Each takes one input and returns normally for anything it is
// given; a fault shows as a crash, a sanitizer report or a broken promise checked here (abort). libFuzzer
// drives them in the fuzz build (scripts/fuzz.sh); the normal tests run every saved input that once found a
// fault.
//
// The system file and settings inputs are text, so that the fuzzer mutates the values, not the
// encrypted pages of the database they are written into:
//   system file: one line per row of table prospetto, in order ("<null>" for a row without a
//                value), then a line "[finale]" and one line "pos perc" per column of finale
//                (Corvane's "*.cv2" and Vendaro's "*.vdz" alike);
//   settings:    one line "ID_param<TAB>param" per row of tab_ini ("<null>" for no value).

#include <cstddef>
#include <cstdint>

namespace tarvel::fuzz {

// Sets up what the targets need (the application object, a scratch program folder). Idempotent.
void init();

int rtfPage(const std::uint8_t* data, std::size_t size);
int systemFile(const std::uint8_t* data, std::size_t size);
int vendaroSystemFile(const std::uint8_t* data, std::size_t size);
int settingsTable(const std::uint8_t* data, std::size_t size);
// The bytes of an animation clip ("tarvellogo.avi"), as the animation control reads them.
int aviClip(const std::uint8_t* data, std::size_t size);

} // namespace tarvel::fuzz
