/*
 * Enters one-character results in one column of a grid, either typed or copied from a stored
 * string picked in a list. A change takes two steps: show() updates the cell and its archive
 * colour, then store_ receives the row counted from 1, the sign and whether it came from the
 * archive. The caption of the toggle button is the only record here of whether the list is open.
 */
#include "dbgrid/resultentry.h"

#include "dbgrid/datacontrol.h"
#include "forms/flexgrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace dbgrid {

QColor archiveMark() {
    return QColor(0, 255, 255);
}

ResultEntry::ResultEntry(ResultEntryParts parts, Store store)
    : p_(std::move(parts)), store_(std::move(store)) {}

void ResultEntry::show(int row, const QString& sign, bool fromArchive) const {
    p_.grid->setTextMatrix(row, p_.column, sign);
    p_.grid->setCellBackColor(row, p_.column, fromArchive ? archiveMark() : QColor());
}

bool ResultEntry::onResultCell() const {
    const int r = p_.grid->row();
    return r >= 1 && r <= p_.rows && p_.grid->col() == p_.column;
}

void ResultEntry::keyPress(const QString& text) const {
    const QString sign = text.toUpper();
    // The length test is needed because contains() looks for substrings: with signs "1X2", an
    // empty text or "1X" would match too.
    if (sign.size() != 1 || !p_.signs.contains(sign) || !onResultCell()) return;
    const int r = p_.grid->row();
    show(r, sign, false);
    store_(static_cast<std::size_t>(r), sign.toStdString(), false);
}

void ResultEntry::keyDown(int key, Qt::KeyboardModifiers shift) const {
    if (key != Qt::Key_Delete || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    if (!onResultCell()) return;
    const int r = p_.grid->row();
    show(r, QString(), false);
    store_(static_cast<std::size_t>(r), std::string(), false);
}

void ResultEntry::closeList() const {
    p_.list->hide();
    p_.data->hide();
    p_.hint->hide();
    p_.toggle->setText(p_.load);
}

void ResultEntry::toggleList() const {
    // The list opens only while saving is enabled; otherwise the call closes it.
    const bool open = p_.toggle->text() == p_.load && p_.save->isEnabled();
    p_.list->setVisible(open);
    p_.data->setVisible(open);
    p_.hint->setVisible(open);
    p_.toggle->setText(open ? p_.unload : p_.load);
    if (open) {
        p_.list->raise();
        p_.data->raise();
        p_.list->setFocus();
    }
}

void ResultEntry::copyCurrent() const {
    const int row = p_.list->row();
    if (row < 0 || row >= p_.data->model()->recordRows()) return; // no row: nothing to copy
    const vb::Variant v = p_.data->model()->value(row, p_.field);
    const std::string col = v.isNull() ? std::string() : v.toString();
    // Character i - 1 goes to row i: "1X2" fills rows 1 to 3 and leaves later rows as they were,
    // while characters beyond p_.rows are ignored.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(p_.rows) && i <= col.size(); ++i) {
        const std::string sign(1, col[i - 1]);
        show(static_cast<int>(i), QString::fromStdString(sign), true);
        store_(i, sign, true);
    }
    QApplication::beep();
    toggleList();
}

} // namespace dbgrid
