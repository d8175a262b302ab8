#include "ui/MultipleRowSort.h"

#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"

using platform::gui::Application;
using platform::gui::ListBox;

void MultipleRowSort::Sortieren(ListBox& list, int column, int keyColumn, int lastColumn) {
    MultipleRowSortAlgorithm::Sortieren(
        list, column, keyColumn, lastColumn,
        [this](ListBox& l, int c, int row1, int row2) { return ZeilVergleich(l, c, row1, row2); },
        [] { Application::DoEvents(); }, [] { Application::DoEvents(); });
}

int MultipleRowSort::ZeilVergleich(ListBox&, int, int, int) {
    return 0;
}

int MultipleRowSort::GetNext(ListBox& list, int row, int keyColumn) {
    return MultipleRowSortAlgorithm::GetNext(list, row, keyColumn);
}

int MultipleRowSort::GetPrevious(ListBox& list, int row, int keyColumn) {
    return MultipleRowSortAlgorithm::GetPrevious(list, row, keyColumn);
}

void MultipleRowSort::ZeilSchieben(ListBox& list, int target, int& source, int keyColumn, int lastColumn) {
    MultipleRowSortAlgorithm::ZeilSchieben(list, target, source, keyColumn, lastColumn);
}

void MultipleRowSort::ZeilKopieren(ListBox& list, int target, int source, int lastColumn) {
    MultipleRowSortAlgorithm::ZeilKopieren(list, target, source, lastColumn);
}
