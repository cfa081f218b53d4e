#pragma once
// The rules of the logic game: a hidden code of 4 to 6 decimal digits, a guess entered digit by
// digit, its rating by right numbers and right places, the log of wrong guesses and the count of
// guesses left. One game at a time; the window shows what this holds.

#include <functional>
#include <string>
#include <vector>

namespace mindvault {

// A source of digits 0..9, drawn uniformly.
using DigitSource = std::function<int()>;

// A digit source seeded from the clock each time it is made: the game makes one for every code.
DigitSource clockDigits();

// How a guess rates against the code.
struct Rating {
    int numbers = 0; // guessed digits found in the code, each code digit counted once
    int places = 0;  // positions where guess and code hold the same digit

    // "numbers/places", as the log shows it (2/1).
    std::string text() const;
    bool operator==(const Rating&) const = default;
};

Rating rate(const std::string& code, const std::string& guess);

// Draws a code of `length` digits from `next`: without repeats a digit already drawn is drawn
// again. A code may begin with 0.
std::string drawCode(int length, bool duplicate, const DigitSource& next);

// Guesses allowed in a game of `digits` digits, and the rows of its log (one fewer: the guess that
// uses up the allowance ends the game and is not logged).
constexpr int guessesAllowed(int digits) {
    return 5 * (digits - 2) + 1;
}
constexpr int logRowCount(int digits) {
    return 5 * (digits - 2);
}

struct LogRow {
    std::string guess;
    std::string rating;
};

class Game {
  public:
    // What a digit key did.
    enum class Key {
        Added,    // the digit went into the next cell
        Repeated, // already in the guess while repeats are off: ignored
        Full,     // every cell is filled
    };
    // What "Guess" did.
    enum class Outcome {
        Incomplete, // not every cell is filled: nothing happened
        Won,
        Wrong, // rated, counted and, while the log has room, logged
        Lost,  // the last guess allowed was wrong
    };

    // Starts a game of `digits` digits (4..6) with a code drawn from `next`.
    void newGame(int digits, bool duplicate, const DigitSource& next);

    // The keypad. `duplicate` is the option as it stands now: the player may change it while a
    // game runs, and it rules the keypad at once.
    Key addDigit(int digit, bool duplicate);
    void clear();
    // Removes the last digit entered; nothing when the guess is empty.
    void back();

    // Rates the guess when every cell is filled; a wrong guess that leaves guesses over empties
    // the guess, the losing one stays on the board.
    Outcome guess();

    const std::string& code() const { return code_; }
    const std::string& entry() const { return guess_; }
    int entered() const { return static_cast<int>(guess_.size()); }
    int codeLength() const { return codeLength_; } // 0 before the first game
    int guessCount() const { return static_cast<int>(log_.size()); }
    int guessesLeft() const { return left_; }
    int logRows() const { return rows_; }
    const std::vector<LogRow>& log() const { return log_; }
    const Rating& lastRating() const { return last_; }

  private:
    std::string code_;
    std::string guess_;
    int codeLength_ = 0;
    int rows_ = 0;
    int left_ = 0;
    std::vector<LogRow> log_;
    Rating last_;
};

} // namespace mindvault
