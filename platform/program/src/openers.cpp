#include "program/openers.h"

namespace program {

void Openers::set(const QString& key, Opener fn) {
    if (fn) {
        table_[key] = std::move(fn);
    } else {
        table_.erase(key);
    }
}

bool Openers::has(const QString& key) const {
    return table_.count(key) != 0;
}

void Openers::clear() {
    table_.clear();
}

void Openers::open(const QString& key) const {
    auto it = table_.find(key);
    if (it == table_.end()) return;
    // A copy: the opener may replace itself or clear the table.
    const Opener fn = it->second;
    fn();
}

} // namespace program
