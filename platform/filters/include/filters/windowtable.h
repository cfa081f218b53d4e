#pragma once
// The lookup in a program's table of filter windows, each row naming its window in `window`.

#include <QString>

#include <stdexcept>
#include <vector>

namespace filters {

// The row of `window`; a name missing from the table is a fault of the caller.
template <class Row> const Row& windowRow(const std::vector<Row>& table, const QString& window) {
    for (const Row& w : table)
        if (w.window == window) return w;
    throw std::out_of_range("no filter window " + window.toStdString());
}

} // namespace filters
