#pragma once
// The development file ".svi": a keyed database with one table,
//   Sviluppo(num1 .. num6 INTEGER, Sestina INTEGER)
// one row a sestina in the development's order, Sestina counting from 1. The checking and the
// printing windows read it with the archive's password.
//
// The rows come from a row source (the development hands its kept sestine or its unranking); they
// are written in one transaction into a temporary file beside the target, counted back, and only
// then renamed over it: a stopped or failed save leaves the old file as it was.

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pallisk {

inline constexpr const char* kDevelopmentExtension = ".svi";

// The rows of a development: how many, and row k (from 0) as its six numbers in shown order.
struct RigheSviluppo {
    long long n = 0;
    std::function<std::array<int, 6>(long long k)> riga;
};

// The most rows a development file takes: ten million rows make a file of about 250 MB written in
// well under a minute; the integral of 90 numbers (622 614 630 rows) would fill about 15 GB.
inline constexpr long long kMaxRigheSviluppo = 10'000'000;

// A development larger than kMaxRigheSviluppo.
class SviluppoTroppoGrande : public std::runtime_error {
  public:
    explicit SviluppoTroppoGrande(long long rows);
    long long rows() const { return rows_; }

  private:
    long long rows_;
};

enum class EsitoSalvataggio { Scritto, Annullato };

// Writes the development to `path` with the connect string `connect`. After each batch of rows
// `avanti(done)` runs (the caller yields and shows the progress); false stops the save, which
// then leaves no trace. Throws SviluppoTroppoGrande before writing anything, and
// sysfile::WriteFailed with the detail when the file cannot be written (a row whose numbers are
// not 1..90 included).
EsitoSalvataggio scriviSviluppo(const std::string& path, const std::string& connect,
                                const RigheSviluppo& righe,
                                const std::function<bool(long long done)>& avanti);

// The rows of a development file, in Sestina order (the tests and the readers' checks).
std::vector<std::array<int, 7>> leggiSviluppo(const std::string& path, const std::string& connect);

} // namespace pallisk
