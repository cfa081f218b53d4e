// covgen OUTDIR [--jobs N] [--effort X] [--max N] [--start DIR] [--only SHAPES] [--phases LIST]
//
// Builds the prepared reduced systems: for every shape dDtT with
// 1 <= D + T <= 13 a small set of words of {0,1}^D x {0,1,2}^T such that every
// word of the space is within distance 1 of one of them, written to
// OUTDIR/d<D>t<T>g12.txt.
//
// The codes come from
//   - the perfect Hamming codes (binary length 3 and 7, ternary 4 and 13);
//   - the matrix method over Z_2^a x Z_3^b: columns and syndromes found by
//     tabu search (phase "search") and by simulated annealing over both at
//     once (phase "anneal", for the shapes above covering density 1.30);
//   - tabu search directly in the space of the smaller shapes ("search"), and
//     from the best code found ("polish");
//   - derivations between shapes: deleting a coordinate, merging two symbols
//     of a ternary coordinate into a binary one, turning two binary
//     coordinates into a ternary one, adding a free coordinate; each followed
//     by dropping the words that are no longer needed;
//   - an exhaustive search ("exact") on the small shapes above density 1.30,
//     which either finds a smaller cover or shows that none exists.
// --sample N makes every move of the anneal phase take out the least useful
// of N random syndromes (6 by default; 1 takes out a random one).
// --start DIR takes the tables of DIR as a starting point (a table is only
// ever replaced by a smaller one), --only restricts the searches to the named
// shapes (comma separated, "d1t11g12,d0t12g12"), --phases to the named
// phases (comma separated; all four by default, "none" for none), and every
// --task SHAPE:A:B:STEPS:SEED[:SAMPLE[:LIFTS]] adds one annealing run of the
// matrix method over Z_2^A x Z_3^B with that many moves from that seed, a move
// taking out the least useful of SAMPLE random syndromes (6 by default; 1
// takes out a random one); each letter of LIFTS ("a" or "b") then lifts the
// code found to a group with one more binary or ternary factor and anneals it
// again for as many moves; every --polish SHAPE:STEPS:TENURE:SEED adds one
// tabu search with that many moves and tabu tenure, from that seed, starting
// from the best code the shape has when it runs (after the --task runs).
// Every search runs from a fixed seed with a fixed budget of moves, so the
// output does not depend on the number of jobs or on the machine.
//
// The report, printed and written to OUTDIR/covgen.report, lists rows,
// covering density (rows x (1 + D + 2T) / (2^D 3^T), 1 for a perfect code)
// and construction of every shape, the total, and the five densest shapes
// that are not shown to be smallest possible. A run started from a folder
// keeps the constructions its report names.
//
// The shipped tables data/corvane/sisridsw were made by
//   covgen data/corvane/sisridsw --phases search,polish --jobs 8
//     (about 25 minutes on 8 cores), then
//   covgen data/corvane/sisridsw --start data/corvane/sisridsw --phases anneal,exact
//     --effort 0.25 --jobs 4 --task d11t2g12:6:2:100000000:1, then
//   covgen data/corvane/sisridsw --start data/corvane/sisridsw --phases exact --jobs 4
//     --task d0t12g12:0:6:40000000:3:1 --task d1t11g12:1:5:40000000:3:1
//     --task d1t12g12:1:6:40000000:33:2 --polish d13t0g12:100000000:10:3
// and are checked by: covcheck data/corvane/sisridsw
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "anneal.hpp"
#include "construct.hpp"
#include "covcodes.hpp"
#include "exact.hpp"
#include "search.hpp"

using namespace covcodes;

namespace {

struct Options {
    std::string out;
    std::string start;
    int jobs = 8;
    double effort = 1.0;
    uint32_t sample = 6; // syndromes an annealing move samples for the one it takes out
    int maxLength = kMaxLength;
    std::set<std::string> phases{"exact", "search", "anneal", "polish"};
    bool phase(const char* p) const { return phases.count(p) > 0; }
    std::set<std::string> only;     // shapes the searches run on (empty: all)
    std::vector<std::string> tasks; // single annealing runs, "d1t11g12:1:5:STEPS:SEED"
    std::vector<std::string>
        polishes; // single tabu searches from the best code, "d13t0g12:STEPS:TENURE:SEED"
    bool wanted(const Shape& s) const { return only.empty() || only.count(s.name()) > 0; }
};

// Covering density: rows times the ball size over the words of the space (1 for a perfect code).
double density(const Shape& s, size_t rows) {
    return static_cast<double>(rows) * s.ballSize() / static_cast<double>(s.size());
}

// Shapes above this density get the annealing searches.
constexpr double kGoodDensity = 1.30;

int shapeId(const Shape& s) {
    return s.length() * (s.length() + 1) / 2 + s.d;
}

struct Entry {
    Shape shape;
    std::vector<uint32_t> code;
    std::string how;
    bool smallest = false; // an exhaustive search found no smaller cover
};

class Table {
  public:
    explicit Table(int maxLength) : maxLength_(maxLength) {
        for (const Shape& s : allShapes(maxLength)) {
            const int id = shapeId(s);
            if (static_cast<int>(entries_.size()) <= id) entries_.resize(static_cast<size_t>(id) + 1);
            entries_[static_cast<size_t>(id)].shape = s;
        }
    }

    bool has(const Shape& s) const {
        return s.d >= 0 && s.t >= 0 && s.length() >= 1 && s.length() <= maxLength_;
    }
    Entry& at(const Shape& s) { return entries_[static_cast<size_t>(shapeId(s))]; }

    // Takes the code when it is a valid cover smaller than the current one.
    bool offer(const Shape& s, std::vector<uint32_t> code, const std::string& how) {
        if (!has(s) || code.empty()) return false;
        Entry& e = at(s);
        if (!e.code.empty() && code.size() >= e.code.size()) return false;
        std::sort(code.begin(), code.end());
        const CheckResult r = checkIndices(s, code);
        if (!r.ok) {
            std::fprintf(stderr, "covgen: internal error, %s from %s: %s\n", s.name().c_str(), how.c_str(),
                         r.message.c_str());
            return false;
        }
        e.code = std::move(code);
        e.how = how;
        e.smallest = false;
        return true;
    }

    int maxLength() const { return maxLength_; }

  private:
    int maxLength_;
    std::vector<Entry> entries_;
};

// ---------------------------------------------------------------------------
// Hamming codes as matrix codes with the single syndrome 0.

MatrixCode hammingBinary(int a) {
    MatrixCode m;
    m.group = SmallGroup{a, 0};
    for (uint32_t x = 1; x < (1u << a); ++x)
        m.columns.push_back(x);
    m.syndromes = {0};
    return m;
}

MatrixCode hammingTernary(int b) {
    MatrixCode m;
    m.group = SmallGroup{0, b};
    uint32_t n = 1;
    for (int i = 0; i < b; ++i)
        n *= 3;
    for (uint32_t x = 1; x < n; ++x) {
        uint32_t y = x;
        while (y % 3 == 0)
            y /= 3;
        if (y % 3 == 1) m.columns.push_back(x);
    }
    m.syndromes = {0};
    return m;
}

void seedTable(Table& tab) {
    // Trivial codes: one word for length 1, then a free coordinate at a time.
    tab.offer(Shape{1, 0}, {0}, "single word");
    tab.offer(Shape{0, 1}, {0}, "single word");
    for (int n = 2; n <= tab.maxLength(); ++n)
        for (int d = 0; d <= n; ++d) {
            const Shape s{d, n - d};
            Shape out;
            if (d > 0) {
                const Shape from{d - 1, n - d};
                auto c = extendCode(from, tab.at(from).code, false, out);
                tab.offer(s, c, "free binary coordinate");
            } else {
                const Shape from{0, n - 1};
                auto c = extendCode(from, tab.at(from).code, true, out);
                tab.offer(s, c, "free ternary coordinate");
            }
        }
    struct H {
        Shape s;
        MatrixCode m;
        const char* name;
    };
    const H hs[] = {{Shape{3, 0}, hammingBinary(2), "binary Hamming code [3,1]"},
                    {Shape{7, 0}, hammingBinary(3), "binary Hamming code [7,4]"},
                    {Shape{0, 4}, hammingTernary(2), "ternary Hamming code [4,2]"},
                    {Shape{0, 13}, hammingTernary(3), "ternary Hamming code [13,10]"}};
    for (const H& h : hs)
        if (tab.has(h.s)) tab.offer(h.s, expandMatrixCode(h.s, h.m), h.name);
}

// ---------------------------------------------------------------------------
// Derivations between shapes, run until nothing improves.

void derive(Table& tab) {
    std::set<int> work;
    std::map<int, Shape> byId;
    for (const Shape& s : allShapes(tab.maxLength())) {
        work.insert(shapeId(s));
        byId[shapeId(s)] = s;
    }
    auto offer2 = [&](const Shape& to, const std::vector<uint32_t>& code, const std::string& how) {
        if (!tab.has(to)) return;
        bool better = tab.offer(to, dropRedundantWords(to, code), how);
        std::vector<uint32_t> rev(code.rbegin(), code.rend());
        better = tab.offer(to, dropRedundantWords(to, rev), how) || better;
        if (better) work.insert(shapeId(to));
    };
    while (!work.empty()) {
        const int id = *work.begin();
        work.erase(work.begin());
        const Shape s = byId[id];
        const std::vector<uint32_t> code = tab.at(s).code;
        const std::string src = s.name();
        Shape out;
        for (int i = 0; i < s.length(); ++i) {
            if (s.length() == 1) break;
            auto c = projectCode(s, code, i, out);
            offer2(out, c, src + " less coordinate " + std::to_string(i + 1));
        }
        static const int maps[3][3] = {{0, 1, 1}, {0, 0, 1}, {0, 1, 0}};
        for (int i = s.d; i < s.length(); ++i)
            for (const auto& mp : maps) {
                auto c = mergeCode(s, code, i, mp, out);
                offer2(out, c, src + " with coordinate " + std::to_string(i + 1) + " merged to binary");
            }
        static const int pairMaps[2][4] = {{0, 1, 1, 2}, {1, 0, 2, 1}};
        for (int i = 0; i < s.d; ++i)
            for (int j = i + 1; j < s.d; ++j)
                for (const auto& pm : pairMaps) {
                    auto c = pairCode(s, code, i, j, pm, out);
                    offer2(out, c,
                           src + " with coordinates " + std::to_string(i + 1) + "," + std::to_string(j + 1) +
                               " joined to ternary");
                }
        if (s.length() < tab.maxLength()) {
            offer2(Shape{s.d + 1, s.t}, extendCode(s, code, false, out),
                   src + " plus a free binary coordinate");
            offer2(Shape{s.d, s.t + 1}, extendCode(s, code, true, out),
                   src + " plus a free ternary coordinate");
        }
    }
}

// ---------------------------------------------------------------------------
// Search tasks.

struct Task {
    Shape shape;
    std::string how;
    double cost = 0; // rough, for scheduling only
    std::function<std::vector<uint32_t>()> run;
};

struct Result {
    std::vector<uint32_t> code;
};

void runTasks(std::vector<Task>& tasks, std::vector<Result>& results, int jobs) {
    results.assign(tasks.size(), {});
    std::vector<size_t> order(tasks.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return tasks[x].cost > tasks[y].cost; });
    std::atomic<size_t> next{0};
    std::atomic<size_t> done{0};
    std::mutex logMutex;
    auto worker = [&] {
        for (;;) {
            const size_t k = next.fetch_add(1);
            if (k >= order.size()) return;
            const size_t i = order[k];
            results[i].code = tasks[i].run();
            const size_t d = ++done;
            std::lock_guard<std::mutex> lock(logMutex);
            std::fprintf(stderr, "  [%zu/%zu] %s %s: %zu\n", d, tasks.size(), tasks[i].shape.name().c_str(),
                         tasks[i].how.c_str(), results[i].code.size());
        }
    };
    std::vector<std::thread> pool;
    for (int j = 0; j < std::max(1, jobs); ++j)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
}

uint64_t seedFor(const Shape& s, uint64_t salt) {
    return 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(shapeId(s) + 1) ^ (salt * 0xbf58476d1ce4e5b9ull);
}

uint64_t clampSteps(double v, double lo, double hi) {
    return static_cast<uint64_t>(std::max(lo, std::min(hi, v)));
}

// Direct search in the Hamming space (small shapes).
void addDirectTasks(const Options& opt, Table& tab, std::vector<Task>& tasks, bool polish) {
    const uint32_t tenures[] = {3, 10};
    for (const Shape& s : allShapes(opt.maxLength)) {
        const uint32_t n = s.size();
        if (!opt.wanted(s) || n < 8 || n > (polish ? 60000u : 20000u)) continue;
        const uint32_t sphere =
            (n + static_cast<uint32_t>(s.ballSize()) - 1) / static_cast<uint32_t>(s.ballSize());
        if (tab.at(s).code.size() <= sphere) continue;
        for (uint32_t ten : tenures) {
            TabuParams p;
            p.maxSteps =
                clampSteps(opt.effort * (polish ? 100.0 : 400.0) * n, 2e5, opt.effort * (polish ? 4e6 : 8e6));
            p.tenure = ten;
            p.target = sphere;
            const std::vector<uint32_t> startCode = polish ? tab.at(s).code : std::vector<uint32_t>{};
            const uint64_t seed = seedFor(s, (polish ? 100 : 0) + ten);
            Task t;
            t.shape = s;
            t.how = std::string(polish ? "tabu search from the best code" : "tabu search") + ", tenure " +
                    std::to_string(ten);
            t.cost = static_cast<double>(p.maxSteps);
            t.run = [s, p, startCode, seed] {
                Rng rng(seed);
                const BallGraph g = hammingGraph(s);
                std::vector<uint32_t> start = startCode;
                if (start.empty()) start = dropRedundant(g, greedyCover(g, rng));
                return tabuCover(g, start, p, rng);
            };
            tasks.push_back(std::move(t));
        }
    }
}

// The words of a matrix code a search found (none when it found none).
std::vector<uint32_t> expandFound(const Shape& s, const MatrixCode& m) {
    return m.syndromes.empty() ? std::vector<uint32_t>{} : expandMatrixCode(s, m);
}

// Matrix method over the groups Z_2^a x Z_3^b that fit the shape.
void addMatrixTasks(const Options& opt, std::vector<Task>& tasks) {
    for (const Shape& s : allShapes(opt.maxLength)) {
        if (!opt.wanted(s) || s.length() < 5) continue;
        const uint32_t ball = static_cast<uint32_t>(s.ballSize());
        for (int a = (s.d ? 1 : 0); a <= std::min(s.d, 11); ++a)
            for (int b = (s.t ? 1 : 0); b <= std::min(s.t, 7); ++b) {
                const SmallGroup g{a, b};
                const uint32_t order = g.order();
                const uint32_t maxOrder = s.length() >= 11 ? 2187 : 729;
                if (order < 2 * ball || order > maxOrder || order > s.size() / 2) continue;
                MatrixSearch p;
                p.a = a;
                p.b = b;
                p.trials = std::max(2, static_cast<int>(6 * opt.effort));
                // The pure shapes of length 9 and more are worth a longer column search.
                const int boost = (s.d == 0 && s.length() >= 9 && b >= 5) ? 15
                                  : (s.t == 0 && s.length() >= 10)        ? 5
                                                                          : 1;
                p.climbs = std::max(4, static_cast<int>(40 * opt.effort * boost));
                p.innerSteps = clampSteps(100.0 * order, 5000, 200000);
                p.tenure = 8;
                const uint64_t seed = seedFor(s, 1000 + static_cast<uint64_t>(a * 16 + b));
                Task t;
                t.shape = s;
                t.how = "matrix method over Z2^" + std::to_string(a) + " x Z3^" + std::to_string(b);
                t.cost = static_cast<double>(p.innerSteps) * (p.trials + p.climbs);
                t.run = [s, p, seed] {
                    Rng rng(seed);
                    return expandFound(s, searchMatrixCode(s, p, rng));
                };
                tasks.push_back(std::move(t));
            }
    }
}

// Matrix codes by simulated annealing over columns and syndromes together, for the shapes
// still above the density goal, over every group Z_2^a x Z_3^b of a useful order.
void addAnnealTasks(const Options& opt, Table& tab, std::vector<Task>& tasks) {
    for (const Shape& s : allShapes(opt.maxLength)) {
        if (!opt.wanted(s) || s.length() < 5) continue;
        if (density(s, tab.at(s).code.size()) <= kGoodDensity) continue;
        const uint32_t ball = static_cast<uint32_t>(s.ballSize());
        // A coordinate with a zero column is free: the derivations already try that.
        for (int a = (s.d ? 1 : 0); a <= std::min(s.d, 12); ++a)
            for (int b = (s.t ? 1 : 0); b <= std::min(s.t, 8); ++b) {
                const SmallGroup g{a, b};
                const uint32_t order = g.order();
                if (order < 2 * ball || order > 2187 || order > s.size() / 2) continue;
                AnnealParams p;
                p.a = a;
                p.b = b;
                p.steps = clampSteps(opt.effort * 40000.0 * order, 4e6, opt.effort * 1e8);
                p.cycle = std::max<uint64_t>(p.steps / 8, 100000);
                p.t0 = 1.0;
                p.t1 = 0.05;
                p.columnRate = 0.005;
                p.sample = opt.sample;
                const uint64_t seed = seedFor(s, 5000 + static_cast<uint64_t>(a * 16 + b));
                Task t;
                t.shape = s;
                t.how = "annealed matrix code over Z2^" + std::to_string(a) + " x Z3^" + std::to_string(b);
                t.cost = static_cast<double>(p.steps) * ball;
                t.run = [s, p, seed] {
                    Rng rng(seed);
                    return expandFound(s, annealMatrixCode(s, p, rng));
                };
                tasks.push_back(std::move(t));
            }
    }
}

// The single annealing runs asked for by --task: shape, group (a, b), moves and seed.
bool addNamedTasks(const Options& opt, std::vector<Task>& tasks) {
    for (const std::string& arg : opt.tasks) {
        char name[16] = {}, liftText[16] = {};
        int a = 0, b = 0, sample = 6;
        unsigned long long steps = 0, seed = 0;
        Shape s;
        bool found = false;
        const int fields = std::sscanf(arg.c_str(), "%15[^:]:%d:%d:%llu:%llu:%d:%15s", name, &a, &b, &steps,
                                       &seed, &sample, liftText);
        const std::string lifts = liftText;
        const int liftA = static_cast<int>(std::count(lifts.begin(), lifts.end(), 'a'));
        const int liftB = static_cast<int>(std::count(lifts.begin(), lifts.end(), 'b'));
        if (fields >= 5 && sample >= 1 && liftA + liftB == static_cast<int>(lifts.size()))
            for (const Shape& c : allShapes(opt.maxLength))
                if (c.name() == name) {
                    s = c;
                    found = a >= 0 && b >= 0 && a + liftA <= s.d && b + liftB <= s.t && steps > 0;
                }
        if (!found) {
            std::fprintf(stderr, "covgen: bad task %s\n", arg.c_str());
            return false;
        }
        AnnealParams p;
        p.a = a;
        p.b = b;
        p.steps = steps;
        p.cycle = std::max<uint64_t>(p.steps / 8, 100000);
        p.t0 = 1.0;
        p.t1 = 0.05;
        p.columnRate = 0.005;
        p.sample = static_cast<uint32_t>(sample);
        Task t;
        t.shape = s;
        t.how = "annealed matrix code over Z2^" + std::to_string(a) + " x Z3^" + std::to_string(b) +
                ", seed " + std::to_string(seed);
        if (sample != 6) t.how += ", sample " + std::to_string(sample);
        if (!lifts.empty())
            t.how += ", lifted to Z2^" + std::to_string(a + liftA) + " x Z3^" + std::to_string(b + liftB) +
                     " and annealed again";
        t.cost = static_cast<double>(steps) * static_cast<double>(1 + lifts.size());
        t.run = [s, p, seed, lifts] {
            Rng rng(seed);
            MatrixCode m = annealMatrixCode(s, p, rng);
            for (char l : lifts) {
                if (m.syndromes.empty()) break;
                AnnealParams q = p;
                q.start = liftMatrixCode(s, m, l == 'a', rng);
                if (q.start.syndromes.empty()) break;
                q.a = q.start.group.a;
                q.b = q.start.group.b;
                // Cool enough to search around the lifted code rather than away from it.
                q.t0 = 0.3;
                q.t1 = 0.03;
                const MatrixCode finer = annealMatrixCode(s, q, rng);
                if (!finer.syndromes.empty()) m = finer;
            }
            return expandFound(s, m);
        };
        tasks.push_back(std::move(t));
    }
    return true;
}

struct PolishTask {
    Shape shape;
    unsigned long long steps = 0, seed = 0;
    unsigned tenure = 0;
};

bool parsePolish(const Options& opt, const std::string& arg, PolishTask& out) {
    char name[16] = {};
    if (std::sscanf(arg.c_str(), "%15[^:]:%llu:%u:%llu", name, &out.steps, &out.tenure, &out.seed) != 4 ||
        out.steps == 0)
        return false;
    for (const Shape& c : allShapes(opt.maxLength))
        if (c.name() == name) {
            out.shape = c;
            return true;
        }
    return false;
}

// The tabu searches asked for by --polish, each from the best code of its shape when it runs.
void addPolishTasks(const Options& opt, Table& tab, std::vector<Task>& tasks) {
    for (const std::string& arg : opt.polishes) {
        PolishTask ps;
        if (!parsePolish(opt, arg, ps)) continue; // checked before the run
        const Shape s = ps.shape;
        TabuParams p;
        p.maxSteps = ps.steps;
        p.tenure = ps.tenure;
        p.target = (s.size() + static_cast<uint32_t>(s.ballSize()) - 1) / static_cast<uint32_t>(s.ballSize());
        const std::vector<uint32_t> start = tab.at(s).code;
        const uint64_t seed = ps.seed;
        Task t;
        t.shape = s;
        t.how = "tabu search from the best code, tenure " + std::to_string(ps.tenure) + ", seed " +
                std::to_string(seed);
        t.cost = static_cast<double>(ps.steps);
        t.run = [s, p, start, seed] {
            Rng rng(seed);
            return tabuCover(hammingGraph(s), start, p, rng);
        };
        tasks.push_back(std::move(t));
    }
}

// Small shapes above the density goal: an exhaustive search for a smaller cover.
void runExact(const Options& opt, Table& tab) {
    for (const Shape& s : allShapes(opt.maxLength)) {
        Entry& e = tab.at(s);
        if (!opt.wanted(s) || s.size() > 128 || density(s, e.code.size()) <= kGoodDensity) continue;
        const ExactResult r = exactCover(s, static_cast<uint32_t>(e.code.size()), 2000000000ull);
        if (!r.code.empty()) {
            tab.offer(s, r.code, "exhaustive search");
            continue;
        }
        if (r.complete) e.smallest = true;
        std::fprintf(stderr, "covgen: %s: %s (%llu nodes)\n", s.name().c_str(),
                     r.complete ? "no smaller cover exists" : "exhaustive search incomplete",
                     static_cast<unsigned long long>(r.nodes));
    }
}

void runPhase(const char* title, const Options& opt, Table& tab, std::vector<Task>& tasks) {
    const auto t0 = std::chrono::steady_clock::now();
    std::fprintf(stderr, "covgen: %s, %zu tasks\n", title, tasks.size());
    std::vector<Result> results;
    runTasks(tasks, results, opt.jobs);
    for (size_t i = 0; i < tasks.size(); ++i)
        tab.offer(tasks[i].shape, results[i].code, tasks[i].how);
    const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::fprintf(stderr, "covgen: %s done in %.0f s\n", title, dt);
}

// The report a run leaves beside its tables, so that a later run started from them still
// names the construction of every table it keeps.
constexpr const char* kReportFile = "covgen.report";
constexpr const char* kSmallestNote = " (smallest possible: exhaustive search)";

std::map<std::string, std::pair<size_t, std::string>> readReport(const std::string& dir) {
    std::map<std::string, std::pair<size_t, std::string>> out;
    std::vector<std::string> lines;
    std::string why;
    if (!readRows(dir + "/" + kReportFile, lines, why)) return out;
    for (const std::string& line : lines) {
        char name[16] = {};
        size_t rows = 0;
        double dens = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "%15s %zu %lf %n", name, &rows, &dens, &used) < 3 || used == 0)
            continue;
        std::string how = line.substr(static_cast<size_t>(used));
        const size_t note = how.find(kSmallestNote);
        if (note != std::string::npos) how.erase(note);
        if (!how.empty()) out[name] = {rows, how}; // the closing list of densest shapes names none
    }
    return out;
}

void loadStart(const std::string& dir, Table& tab) {
    const auto known = readReport(dir);
    for (const Shape& s : allShapes(tab.maxLength())) {
        std::vector<std::string> rows;
        std::string why;
        if (!readRows(shapeFile(dir, s), rows, why)) continue;
        std::vector<uint32_t> code;
        for (const auto& r : rows) {
            uint32_t w = 0;
            if (!parseRow(s, r, w, why)) {
                code.clear();
                break;
            }
            code.push_back(w);
        }
        const auto k = known.find(s.name());
        const bool named = k != known.end() && k->second.first == code.size() && !k->second.second.empty();
        tab.offer(s, code, named ? k->second.second : "read from " + dir);
    }
}

std::set<std::string> splitList(const std::string& text) {
    std::set<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

void report(const Options& opt, Table& tab, std::FILE* out) {
    unsigned long long total = 0;
    std::vector<std::pair<double, Shape>> worst;
    std::fprintf(out, "%-10s %7s %7s  %s\n", "shape", "rows", "density", "construction");
    for (const Shape& s : allShapes(opt.maxLength)) {
        const Entry& e = tab.at(s);
        const double dens = density(s, e.code.size());
        total += e.code.size();
        std::fprintf(out, "%-10s %7zu %7.3f  %s%s\n", s.name().c_str(), e.code.size(), dens, e.how.c_str(),
                     e.smallest ? kSmallestNote : "");
        if (!e.smallest) worst.emplace_back(dens, s);
    }
    std::fprintf(out, "total %llu rows\n", total);
    std::sort(worst.begin(), worst.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::fprintf(out, "the five densest shapes not shown smallest possible:\n");
    for (size_t i = 0; i < worst.size() && i < 5; ++i)
        std::fprintf(out, "  %-10s %7zu %7.3f\n", worst[i].second.name().c_str(),
                     tab.at(worst[i].second).code.size(), worst[i].first);
}

const char kUsage[] =
    "usage: covgen OUTDIR [--jobs N] [--effort X] [--sample N] [--max N] [--start DIR] [--only SHAPES] "
    "[--phases LIST] [--task SHAPE:A:B:STEPS:SEED[:SAMPLE[:LIFTS]]]... [--polish "
    "SHAPE:STEPS:TENURE:SEED]...\n";

} // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--jobs" && i + 1 < argc)
            opt.jobs = std::atoi(argv[++i]);
        else if (a == "--effort" && i + 1 < argc)
            opt.effort = std::atof(argv[++i]);
        else if (a == "--sample" && i + 1 < argc)
            opt.sample = static_cast<uint32_t>(std::max(1, std::atoi(argv[++i])));
        else if (a == "--max" && i + 1 < argc)
            opt.maxLength = std::atoi(argv[++i]);
        else if (a == "--start" && i + 1 < argc)
            opt.start = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            opt.only = splitList(argv[++i]);
        else if (a == "--task" && i + 1 < argc)
            opt.tasks.push_back(argv[++i]);
        else if (a == "--polish" && i + 1 < argc)
            opt.polishes.push_back(argv[++i]);
        else if (a == "--phases" && i + 1 < argc)
            opt.phases = splitList(argv[++i]);
        else if (!a.empty() && a[0] != '-' && opt.out.empty())
            opt.out = a;
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (opt.out.empty() || opt.maxLength < 1 || opt.maxLength > kMaxLength || opt.effort <= 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::vector<Task> named;
    if (!addNamedTasks(opt, named)) return 2;
    for (const std::string& arg : opt.polishes) {
        PolishTask ps;
        if (!parsePolish(opt, arg, ps)) {
            std::fprintf(stderr, "covgen: bad polish %s\n", arg.c_str());
            return 2;
        }
    }
    Table tab(opt.maxLength);
    seedTable(tab);
    if (!opt.start.empty()) loadStart(opt.start, tab);
    derive(tab);
    if (opt.phase("search")) {
        std::vector<Task> tasks;
        addDirectTasks(opt, tab, tasks, false);
        addMatrixTasks(opt, tasks);
        runPhase("search", opt, tab, tasks);
        derive(tab);
    }
    if (opt.phase("anneal")) {
        std::vector<Task> tasks;
        addAnnealTasks(opt, tab, tasks);
        runPhase("anneal", opt, tab, tasks);
        derive(tab);
    }
    if (!named.empty()) {
        runPhase("tasks", opt, tab, named);
        derive(tab);
    }
    if (!opt.polishes.empty()) {
        std::vector<Task> tasks;
        addPolishTasks(opt, tab, tasks);
        runPhase("polishes", opt, tab, tasks);
        derive(tab);
    }
    if (opt.phase("polish")) {
        std::vector<Task> tasks;
        addDirectTasks(opt, tab, tasks, true);
        runPhase("polish", opt, tab, tasks);
        derive(tab);
    }
    if (opt.phase("exact")) runExact(opt, tab);

    std::error_code ec;
    std::filesystem::create_directories(opt.out, ec);
    int failures = 0;
    for (const Shape& s : allShapes(opt.maxLength)) {
        std::string why;
        if (!writeCode(shapeFile(opt.out, s), s, tab.at(s).code, why)) {
            std::fprintf(stderr, "covgen: %s\n", why.c_str());
            ++failures;
            continue;
        }
        const CheckResult r = checkFile(s, shapeFile(opt.out, s));
        if (!r.ok) {
            std::fprintf(stderr, "covgen: %s\n", r.message.c_str());
            ++failures;
        }
    }
    report(opt, tab, stdout);
    if (std::FILE* f = std::fopen((opt.out + "/" + kReportFile).c_str(), "w")) {
        report(opt, tab, f);
        std::fclose(f);
    } else {
        std::fprintf(stderr, "covgen: cannot write %s/%s\n", opt.out.c_str(), kReportFile);
        ++failures;
    }
    return failures ? 1 : 0;
}
