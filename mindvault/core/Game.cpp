/*
 * Runs one round of the code game as plain state, with the random digits handed in from outside.
 * newGame must come first; digits then gather in guess_ until the row is full, and guess() rates
 * them and either ends the game or empties the row for the next try. The option for repeats is
 * passed at each call, not kept.
 */
#include "mindvault/core/Game.h"

#include <chrono>
#include <memory>
#include <random>

namespace mindvault {

DigitSource clockDigits() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // Shared because std::function copies what it holds: copies of the source carry on one
    // sequence instead of repeating the same digits.
    auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(now));
    return [engine] { return std::uniform_int_distribution<int>(0, 9)(*engine); };
}

std::string Rating::text() const {
    return std::to_string(numbers) + "/" + std::to_string(places);
}

Rating rate(const std::string& code, const std::string& guess) {
    Rating r;
    // Each match is struck from this copy, so a digit counts no more often than the code holds it:
    // code 0427 and guess 4420 rate 3/2, the second 4 finding nothing left.
    std::string rest = code;
    for (char c : guess) {
        const auto at = rest.find(c);
        if (at == std::string::npos) continue;
        rest.erase(at, 1);
        ++r.numbers;
    }
    for (std::size_t i = 0; i < code.size() && i < guess.size(); ++i) {
        if (code[i] == guess[i]) ++r.places;
    }
    return r;
}

std::string drawCode(int length, bool duplicate, const DigitSource& next) {
    // Without repeats at most ten digits exist; a longer code could never be completed.
    if (!duplicate && length > 10) length = 10;
    std::string code;
    while (static_cast<int>(code.size()) < length) {
        const char c = static_cast<char>('0' + next());
        if (duplicate || code.find(c) == std::string::npos) code += c;
    }
    return code;
}

void Game::newGame(int digits, bool duplicate, const DigitSource& next) {
    rows_ = logRowCount(digits);
    left_ = rows_ + 1;
    log_.clear();
    guess_.clear();
    last_ = {};
    code_ = drawCode(digits, duplicate, next);
    codeLength_ = digits;
}

Game::Key Game::addDigit(int digit, bool duplicate) {
    if (entered() == codeLength_) return Key::Full;
    const char c = static_cast<char>('0' + digit);
    if (!duplicate && guess_.find(c) != std::string::npos) return Key::Repeated;
    guess_ += c;
    return Key::Added;
}

void Game::clear() {
    guess_.clear();
}

void Game::back() {
    if (!guess_.empty()) guess_.pop_back();
}

Game::Outcome Game::guess() {
    // Before the first game both strings are empty and would compare as a win, hence the test for
    // zero.
    if (codeLength_ == 0 || entered() != codeLength_) return Outcome::Incomplete;
    last_ = rate(code_, guess_);
    if (guess_ == code_) return Outcome::Won;
    if (guessCount() < rows_) log_.push_back({guess_, last_.text()});
    --left_;
    if (left_ == 0) return Outcome::Lost;
    guess_.clear();
    return Outcome::Wrong;
}

} // namespace mindvault
