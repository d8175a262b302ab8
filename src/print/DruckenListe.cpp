// The lists printing reads: a window's list box, or a table held in memory.

#include "platform/gui/ListBox.h"
#include "print/Drucken.h"

namespace Drucken {

int ListBoxListe::ColumnCount() const {
    return list_.ColumnCount();
}
int ListBoxListe::RowCount() const {
    return list_.RowCount();
}
std::string ListBoxListe::Heading(int column) const {
    return list_.Heading(column);
}
int ListBoxListe::ColumnWidth(int column) const {
    return list_.ColumnWidthActual(column);
}
std::string ListBoxListe::Cell(int row, int column) const {
    return list_.Cell(row, column);
}
bool ListBoxListe::CellBold(int row, int column) const {
    return list_.CellBold(row, column);
}
platform::gui::Alignment ListBoxListe::CellAlignment(int row, int column) const {
    return list_.CellAlignment(row, column);
}
int ListBoxListe::CellAlignmentOffset(int row, int column) const {
    return list_.CellAlignmentOffset(row, column);
}

Tabelle::Tabelle(std::vector<std::string> headings, std::vector<int> widths)
    : headings_(std::move(headings)), widths_(std::move(widths)) {
    widths_.resize(headings_.size(), 0);
}

int Tabelle::AddRow(const std::vector<std::string>& cells) {
    std::vector<Zelle> row;
    row.reserve(cells.size());
    for (const auto& text : cells)
        row.push_back({text});
    rows_.push_back(std::move(row));
    return RowCount() - 1;
}

Tabelle::Zelle& Tabelle::At(int row, int column) {
    auto& cells = rows_.at(static_cast<std::size_t>(row));
    if (static_cast<std::size_t>(column) >= cells.size())
        cells.resize(static_cast<std::size_t>(column) + 1);
    return cells[static_cast<std::size_t>(column)];
}

const Tabelle::Zelle* Tabelle::Find(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0)
        return nullptr;
    const auto& cells = rows_[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)] : nullptr;
}

std::string Tabelle::Heading(int column) const {
    return column >= 0 && column < ColumnCount() ? headings_[static_cast<std::size_t>(column)] : std::string();
}
int Tabelle::ColumnWidth(int column) const {
    return column >= 0 && column < ColumnCount() ? widths_[static_cast<std::size_t>(column)] : 0;
}
std::string Tabelle::Cell(int row, int column) const {
    const Zelle* z = Find(row, column);
    return z ? z->text : std::string();
}
bool Tabelle::CellBold(int row, int column) const {
    const Zelle* z = Find(row, column);
    return z && z->fett;
}
platform::gui::Alignment Tabelle::CellAlignment(int row, int column) const {
    const Zelle* z = Find(row, column);
    return z ? z->ausrichtung : platform::gui::Alignment::Default;
}
int Tabelle::CellAlignmentOffset(int row, int column) const {
    const Zelle* z = Find(row, column);
    return z ? z->versatz : 0;
}

} // namespace Drucken
