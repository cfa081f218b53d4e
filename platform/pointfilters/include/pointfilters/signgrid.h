#pragma once
// What the sign-grid filters of every program share, without windows: the typing of a grid cell,
// cell texts and sign codes, the AND link lines (their text, their parsing, the counts list that
// follows the filters list) and the rebuilding of the link tables from the ticked lines.
//
// A cell holds up to `most` signs of an alphabet; sign k of the alphabet has the code k (1 for
// the first), 0 is no sign. A link line reads "Filtri: " and each filter number followed by a
// blank, then "Punti: " and each admitted count of satisfied filters followed by a blank:
// "Filtri: 3 7 12 Punti: 2 3 ".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pointfilters {

// The signs a grid takes, in code order (upper case), and how many a cell holds.
struct SignAlphabet {
    std::string_view signs; // e.g. "1X2" or "012M"
    int most;               // signs a cell holds at most
    // The typing state of a cell just entered: the next sign replaces the cell.
    constexpr int entered() const { return most + 1; }
};

// The sign of a key ('x' read as 'X'), or 0 for a key that is no sign of the alphabet.
char sign_key(const SignAlphabet& a, char key);
// A key typed on the current cell. Below entered() the sign is appended and the state rises; at
// entered() the cell becomes the sign alone and the state 1. So the first sign after entering a
// cell replaces it, the next ones are appended up to `most`, and one more starts the cell again.
// A key that is no sign changes nothing and returns false.
bool type_sign(const SignAlphabet& a, std::string& cell, int& state, char key);
// The code of a sign character (0 for anything else) and the text of a code ("" for 0 and for
// any value that is no code).
int sign_code(const SignAlphabet& a, char c);
std::string sign_text(const SignAlphabet& a, int code);
// The codes of a cell text, one a slot (`most` slots, 0 beyond the text).
std::vector<int> cell_codes(const SignAlphabet& a, std::string_view text);

// ---- AND links
std::string link_line(const std::vector<int>& filters, const std::vector<int>& counts);

struct LinkParts {
    std::vector<int> filters; // 1..filterCount
    std::vector<int> counts;  // 0..filterCount
};
// The filter numbers stand from the 9th character up to the "P" of "Punti: ", the counts after
// "Punti: " to the end, each ending at a blank. Numbers outside 1..filterCount (0..filterCount
// for the counts) and text that is no number are left out: a line read from a file may hold
// anything.
LinkParts parse_link(const std::string& line, int filterCount);
// True when the filter part of the line names filter f, compared whole ("12" does not name 2).
bool line_names(const std::string& line, int f, int filterCount);

// A line of a tick-box list.
struct ListItem {
    std::string text;
    bool ticked = false;
};

// The counts list after an item of the filters list changed, `ticked` filters being ticked now:
// it holds "0" to `ticked` (nothing while no filter is ticked); the other items keep their ticks.
void follow_filters(std::vector<ListItem>& counts, int ticked);

// The new line of the ticked filters (filter n at item n - 1) and ticked counts, or an empty
// text when either list has no tick.
std::string ticked_link(const std::vector<ListItem>& filters, const std::vector<ListItem>& counts);

// The link lines a user may keep: the tables hold 50 rows and the link of the remaining filters
// takes the row after the user's, so the user keeps at most 49.
inline constexpr int kMaxLinks = 49;

// ">": the line of the ticked filters (filter n at item n - 1) and ticked counts added, unticked,
// at the end of `links`; refused when a ticked filter admits no points (`admitsNoPoints`) or the
// list is full.
enum class Insert { Nothing, FilterOff, Full, Added };
Insert insert_link(const std::vector<ListItem>& filters, const std::vector<ListItem>& counts,
                   std::vector<ListItem>& links, const std::function<bool(int f)>& admitsNoPoints);

// The link tables of one program's model, reached through its cells. Filter switches read 0
// (off), 1 (on) or, during the rebuild only, 2 (named by a link).
struct LinkTables {
    int filterCount;              // 20
    int rows;                     // rows of the tables: 50
    std::function<int(int f)> on; // the switch of filter f
    std::function<void(int f, int v)> setOn;
    std::function<void()> clear;                            // every text and table cell emptied
    std::function<void(int l, const std::string&)> setText; // stored text l (1..rows)
    std::function<void(int l, int c, int v)> setFilters;    // link table (l, c)
    std::function<void(int l, int c, int v)> setCounts;     // counts table (l, c)
    bool packTexts = true; // texts from entry 1 without gaps, else at their list positions
};
// The tables rebuilt from the ticked lines, in list order, at most rows - 1 of them: row l holds
// the link's filter count then each filter's ordinal among the switched-on filters, and its
// count of admitted counts then each count; the row after them is the link of every switched-on
// filter that no ticked line names, all of which must be satisfied. The ticked texts are stored
// as packTexts says. A filter a line names is marked 2 for the rebuild and left at 1
// after it: a caller that must not switch filters on drops the off filters from the lines first.
void rebuild_links(const LinkTables& t, const std::vector<ListItem>& links);

} // namespace pointfilters
