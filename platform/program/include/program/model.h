#pragma once
// The one program-wide instance of a program's model.

#include <memory>
#include <utility>

namespace program {

// The one instance of a program's model T, all zero (as the program is before start-up) until
// start-up fills it. Kept on the heap: a model is too large for the stack.
template <class T> T& programModel() {
    static const std::unique_ptr<T> m = std::make_unique<T>();
    return *m;
}
// Replaces the program's model with a fresh all-zero one, at the same address, so references
// taken with programModel() stay valid (tests start every run afresh).
template <class T> void resetProgramModel() {
    auto fresh = std::make_unique<T>();
    programModel<T>() = std::move(*fresh);
}

} // namespace program
