#include "platform/gui/ListBox.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <unordered_map>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Internal.h"

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;
using detail::XAlign;

namespace {

struct CellExtra {
    Tag tag;
    bool bold = false, italic = false, checked = false;
    Alignment alignment = Alignment::Default;
    int alignmentOffset = 0;
    ListBox::CellType type = ListBox::CellType::Default;
    std::optional<Color> textColor, background;
};

struct Row {
    std::vector<std::string> cells;
    std::vector<CellExtra> extras;
    Tag tag;
    bool folder = false, expanded = false;
    int depth = 0;
    Row* parent = nullptr;
    Gtk::TreeIter iter;

    CellExtra& Extra(int column) {
        if (static_cast<std::size_t>(column) >= extras.size())
            extras.resize(static_cast<std::size_t>(column) + 1);
        return extras[static_cast<std::size_t>(column)];
    }
    const CellExtra* FindExtra(int column) const {
        return static_cast<std::size_t>(column) < extras.size() ? &extras[static_cast<std::size_t>(column)] : nullptr;
    }
};

struct ColumnInfo {
    std::string heading;
    Alignment alignment = Alignment::Default;
    ListBox::CellType type = ListBox::CellType::Normal;
    bool sortable = true;
    ListBox::SortDirection direction = ListBox::SortDirection::Ascending;
    int width = 0; // computed from the width list
    Gtk::TreeViewColumn* view = nullptr;
    Gtk::CellRendererText* text = nullptr;
    Gtk::CellRendererToggle* toggle = nullptr;
};

class RowColumns : public Gtk::TreeModelColumnRecord {
public:
    RowColumns() { add(row); }
    Gtk::TreeModelColumn<Row*> row;
};

Gdk::RGBA Rgba(Color c) {
    Gdk::RGBA rgba;
    rgba.set_rgba_u(static_cast<gushort>(c.red * 257), static_cast<gushort>(c.green * 257),
                    static_cast<gushort>(c.blue * 257));
    return rgba;
}

// Texts sort without regard to letter case, as users of the lists expect.
int CompareTexts(const std::string& a, const std::string& b) {
    std::string x = Glib::ustring(a).casefold().raw(), y = Glib::ustring(b).casefold().raw();
    int r = x.compare(y);
    if (r == 0)
        r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

} // namespace

// The text renderer of a column, with the list's paint handlers around the text it draws.
class PaintingTextRenderer : public Gtk::CellRendererText {
public:
    PaintingTextRenderer(ListBox& list, int column) : list_(list), column_(column) {}
    int row = -1; // the row whose cell data was set last, that is the row about to be drawn

protected:
    void render_vfunc(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& widget, const Gdk::Rectangle& background,
                      const Gdk::Rectangle& cell, Gtk::CellRendererState flags) override {
        bool skipText = false;
        if ((list_.OnCellBackgroundPaint || list_.OnCellTextPaint) && row >= 0) {
            auto impl = std::make_unique<Graphics::Impl>();
            impl->cr = cr;
            impl->baseFont = widget.get_style_context()->get_font();
            impl->width = background.get_width();
            impl->height = background.get_height();
            Graphics g(std::move(impl));
            cr->save();
            cr->rectangle(background.get_x(), background.get_y(), background.get_width(), background.get_height());
            cr->clip();
            cr->translate(background.get_x(), background.get_y());
            Guard([&] {
                if (list_.OnCellBackgroundPaint)
                    list_.OnCellBackgroundPaint(g, row, column_);
                if (list_.OnCellTextPaint)
                    skipText = list_.OnCellTextPaint(g, row, column_);
            });
            cr->restore();
        }
        if (!skipText)
            Gtk::CellRendererText::render_vfunc(cr, widget, background, cell, flags);
    }

private:
    ListBox& list_;
    int column_;
};

struct ListBoxImpl : ControlImpl {
    ListBox& list;
    Gtk::ScrolledWindow scroller;
    Gtk::TreeView view;
    RowColumns columnsRecord;
    Glib::RefPtr<Gtk::ListStore> flat;
    Glib::RefPtr<Gtk::TreeStore> tree;
    std::vector<std::unique_ptr<Row>> rows; // in the order shown
    mutable std::unordered_map<const Row*, int> index;
    mutable bool indexValid = false;
    std::vector<ColumnInfo> columns;
    std::string widthSpec;
    int lastWidth = -1;
    Row* expandingParent = nullptr;
    int sortedColumn = -1;
    bool columnsResizable = true;
    bool reorderable = false;
    bool suppressChange = false;
    std::vector<const Row*> lastSelection;

    explicit ListBoxImpl(ListBox& owner) : list(owner) {
        scroller.add(view);
        scroller.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
        scroller.set_shadow_type(Gtk::SHADOW_IN);
        view.show();
        view.set_enable_search(false);
        view.set_fixed_height_mode(true);
        CreateModel(false);
    }

    Gtk::Widget& Outer() override { return scroller; }
    Gtk::Widget& Inner() override { return view; }

    bool Hierarchical() const { return static_cast<bool>(tree); }
    Glib::RefPtr<Gtk::TreeModel> Model() const {
        return tree ? Glib::RefPtr<Gtk::TreeModel>(tree) : Glib::RefPtr<Gtk::TreeModel>(flat);
    }

    void CreateModel(bool hierarchical) {
        suppressChange = true;
        view.unset_model();
        rows.clear();
        indexValid = false;
        flat.reset();
        tree.reset();
        if (hierarchical)
            tree = Gtk::TreeStore::create(columnsRecord);
        else
            flat = Gtk::ListStore::create(columnsRecord);
        view.set_model(Model());
        suppressChange = false;
        lastSelection.clear();
        if (flat)
            flat->signal_row_deleted().connect([this](const Gtk::TreeModel::Path&) { AfterDrop(); });
        view.set_reorderable(reorderable && flat);
    }

    // A drop inserts a copy of the dragged row (it carries the same row object) and then deletes the
    // original. Once each row object is in the model exactly once again in a new order, the move is done;
    // deletions of our own leave the model one row short of the list and are not moves.
    void AfterDrop() {
        if (!reorderable || !flat)
            return;
        const auto children = flat->children();
        if (children.size() != rows.size())
            return;
        std::vector<const Row*> before;
        before.reserve(rows.size());
        for (const auto& r : rows)
            before.push_back(r.get());
        std::vector<const Row*> after;
        after.reserve(rows.size());
        for (auto it = children.begin(); it != children.end(); ++it)
            after.push_back(RowOf(it));
        if (after == before || !std::is_permutation(after.begin(), after.end(), before.begin()))
            return;
        std::size_t first = 0;
        while (before[first] == after[first])
            ++first;
        std::size_t last = before.size() - 1;
        while (before[last] == after[last])
            --last;
        const bool down = after[last] == before[first];
        const int from = static_cast<int>(down ? first : last);
        const int to = static_cast<int>(down ? last : first);
        for (auto it = children.begin(); it != children.end(); ++it)
            if (Row* r = RowOf(it))
                r->iter = it;
        RebuildOrder();
        Guard([&] {
            if (list.OnRowsReordered)
                list.OnRowsReordered(from, to);
        });
    }

    int Count() const { return static_cast<int>(rows.size()); }
    bool Valid(int row) const { return row >= 0 && row < Count(); }

    int IndexOf(const Row* row) const {
        if (!indexValid) {
            index.clear();
            for (std::size_t i = 0; i < rows.size(); ++i)
                index[rows[i].get()] = static_cast<int>(i);
            indexValid = true;
        }
        auto it = index.find(row);
        return it == index.end() ? -1 : it->second;
    }

    Row* RowOf(const Gtk::TreeIter& iter) const {
        if (!iter)
            return nullptr;
        Row* row = nullptr;
        iter->get_value(0, row);
        return row;
    }

    Row* RowOfPath(const Gtk::TreePath& path) const { return RowOf(Model()->get_iter(path)); }

    Gtk::TreePath PathOf(const Row& row) const { return Model()->get_path(row.iter); }

    int ColumnOf(const Gtk::TreeViewColumn* column) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].view == column)
                return static_cast<int>(i);
        return -1;
    }

    // Index after the last descendant of a row.
    int EndOfSubtree(int row) const {
        int depth = rows[static_cast<std::size_t>(row)]->depth;
        int end = row + 1;
        while (end < Count() && rows[static_cast<std::size_t>(end)]->depth > depth)
            ++end;
        return end;
    }

    void AddPlaceholder(Row& folder) {
        if (tree)
            tree->append(folder.iter->children());
    }

    void RemovePlaceholders(Row& folder) {
        if (!tree)
            return;
        auto children = folder.iter->children();
        for (auto it = children.begin(); it != children.end();) {
            if (!RowOf(it))
                it = tree->erase(it);
            else
                ++it;
        }
    }

    int Append(std::unique_ptr<Row> row) {
        Row& r = *row;
        int position;
        if (expandingParent && tree) {
            int parentIndex = IndexOf(expandingParent);
            position = EndOfSubtree(parentIndex);
            r.parent = expandingParent;
            r.depth = expandingParent->depth + 1;
            r.iter = tree->append(expandingParent->iter->children());
        } else {
            position = Count();
            if (tree)
                r.iter = tree->append();
            else
                r.iter = flat->append();
        }
        rows.insert(rows.begin() + position, std::move(row));
        indexValid = false;
        r.iter->set_value(0, &r);
        if (r.folder)
            AddPlaceholder(r);
        return position;
    }

    int InsertBefore(int before, std::unique_ptr<Row> row) {
        if (!Valid(before))
            return Append(std::move(row));
        Row& r = *row;
        Row& at = *rows[static_cast<std::size_t>(before)];
        r.parent = at.parent;
        r.depth = at.depth;
        if (tree)
            r.iter = tree->insert(at.iter);
        else
            r.iter = flat->insert(at.iter);
        rows.insert(rows.begin() + before, std::move(row));
        indexValid = false;
        r.iter->set_value(0, &r);
        if (r.folder)
            AddPlaceholder(r);
        return before;
    }

    void Remove(int row) {
        if (!Valid(row))
            return;
        int end = EndOfSubtree(row);
        Row& r = *rows[static_cast<std::size_t>(row)];
        suppressChange = true;
        if (tree)
            tree->erase(r.iter);
        else
            flat->erase(r.iter);
        suppressChange = false;
        rows.erase(rows.begin() + row, rows.begin() + end);
        indexValid = false;
        SelectionChanged();
    }

    void RemoveChildren(Row& folder) {
        int at = IndexOf(&folder);
        if (at < 0 || !tree)
            return;
        int end = EndOfSubtree(at);
        suppressChange = true;
        auto children = folder.iter->children();
        while (!children.empty())
            tree->erase(children.begin());
        suppressChange = false;
        rows.erase(rows.begin() + at + 1, rows.begin() + end);
        indexValid = false;
    }

    void Redraw() { view.queue_draw(); }

    void RowChanged(const Row& row) {
        // Rows keep a fixed height, so a changed text needs a repaint only.
        (void)row;
        Redraw();
    }

    void SelectionChanged() {
        if (suppressChange || !Live())
            return;
        std::vector<const Row*> now;
        auto selection = view.get_selection();
        for (auto& path : selection->get_selected_rows())
            if (auto* row = RowOfPath(path))
                now.push_back(row);
        if (now == lastSelection)
            return;
        lastSelection = std::move(now);
        Guard([this] {
            if (list.OnChange)
                list.OnChange();
        });
    }

    // ----- columns -----

    void BuildColumns(int count) {
        view.remove_all_columns();
        columns.resize(static_cast<std::size_t>(std::max(0, count)));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            auto& info = columns[i];
            auto* column = Gtk::manage(new Gtk::TreeViewColumn(info.heading));
            auto* toggle = Gtk::manage(new Gtk::CellRendererToggle());
            auto* text = Gtk::manage(new PaintingTextRenderer(list, static_cast<int>(i)));
            column->pack_start(*toggle, false);
            column->pack_start(*text, true);
            column->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
            column->set_fixed_width(std::max(1, info.width > 0 ? info.width : 80));
            column->set_resizable(columnsResizable);
            column->set_clickable(true);
            column->set_alignment(XAlign(info.alignment));
            int c = static_cast<int>(i);
            column->set_cell_data_func(*toggle, [this, c](Gtk::CellRenderer* r, const Gtk::TreeIter& it) {
                RenderToggle(*static_cast<Gtk::CellRendererToggle*>(r), it, c);
            });
            column->set_cell_data_func(*text, [this, c](Gtk::CellRenderer* r, const Gtk::TreeIter& it) {
                RenderText(*static_cast<Gtk::CellRendererText*>(r), it, c);
            });
            toggle->signal_toggled().connect([this, c](const Glib::ustring& path) { Toggled(path, c); });
            text->signal_edited().connect(
                [this, c](const Glib::ustring& path, const Glib::ustring& value) { Edited(path, value, c); });
            text->signal_editing_canceled().connect([text] { text->property_editable() = false; });
            column->signal_clicked().connect([this, c] { HeaderClicked(c); });
            info.view = column;
            info.text = text;
            info.toggle = toggle;
            view.append_column(*column);
        }
        if (tree && !columns.empty())
            view.set_expander_column(*columns[0].view);
        ApplyWidths(true);
        ShowSortIndicators();
    }

    ListBox::CellType TypeOf(const Row& row, int column) const {
        const CellExtra* extra = row.FindExtra(column);
        if (extra && extra->type != ListBox::CellType::Default)
            return extra->type;
        return columns[static_cast<std::size_t>(column)].type;
    }

    void RenderToggle(Gtk::CellRendererToggle& renderer, const Gtk::TreeIter& it, int column) {
        Row* row = RowOf(it);
        bool show = row && TypeOf(*row, column) == ListBox::CellType::CheckBox;
        renderer.property_visible() = show;
        if (show) {
            const CellExtra* extra = row->FindExtra(column);
            renderer.property_active() = extra && extra->checked;
            renderer.property_activatable() = true;
        }
    }

    void RenderText(Gtk::CellRendererText& renderer, const Gtk::TreeIter& it, int column) {
        Row* row = RowOf(it);
        if (!row) {
            renderer.property_text() = "";
            return;
        }
        auto c = static_cast<std::size_t>(column);
        static_cast<PaintingTextRenderer&>(renderer).row = IndexOf(row);
        renderer.property_text() = c < row->cells.size() ? row->cells[c] : std::string();
        const CellExtra* extra = row->FindExtra(column);
        Alignment alignment = extra && extra->alignment != Alignment::Default ? extra->alignment : columns[c].alignment;
        renderer.property_xalign() = XAlign(alignment);
        // The offset moves a left-aligned text right within its cell; the renderer's own padding is 2.
        const int offset =
            extra && (alignment == Alignment::Default || alignment == Alignment::Left) ? extra->alignmentOffset : 0;
        renderer.property_xpad() = 2 + (offset > 0 ? offset : 0);
        renderer.property_weight() = extra && extra->bold ? Pango::WEIGHT_BOLD : Pango::WEIGHT_NORMAL;
        renderer.property_style() = extra && extra->italic ? Pango::STYLE_ITALIC : Pango::STYLE_NORMAL;
        if (extra && extra->textColor) {
            renderer.property_foreground_rgba() = Rgba(*extra->textColor);
            renderer.property_foreground_set() = true;
        } else {
            renderer.property_foreground_set() = false;
        }
        if (extra && extra->background) {
            renderer.property_cell_background_rgba() = Rgba(*extra->background);
            renderer.property_cell_background_set() = true;
        } else {
            renderer.property_cell_background_set() = false;
        }
        renderer.property_editable() = TypeOf(*row, column) == ListBox::CellType::TextField;
    }

    void Toggled(const Glib::ustring& pathText, int column) {
        Row* row = RowOfPath(Gtk::TreePath(pathText));
        if (!row)
            return;
        auto& extra = row->Extra(column);
        extra.checked = !extra.checked;
        Redraw();
        int index = IndexOf(row);
        Guard([&] {
            if (list.OnCellAction)
                list.OnCellAction(index, column);
        });
    }

    void Edited(const Glib::ustring& pathText, const Glib::ustring& value, int column) {
        Row* row = RowOfPath(Gtk::TreePath(pathText));
        if (!row)
            return;
        auto c = static_cast<std::size_t>(column);
        if (row->cells.size() <= c)
            row->cells.resize(c + 1);
        row->cells[c] = value;
        Redraw();
        int index = IndexOf(row);
        Guard([&] {
            if (list.OnCellAction)
                list.OnCellAction(index, column);
        });
    }

    void ApplyWidths(bool force) {
        int total = scroller.get_allocated_width();
        if (total <= 1)
            total = local.width > 0 ? local.width : 400;
        total = std::max(0, total - 4); // the frame of the scrolled area
        if (!force && total == lastWidth)
            return;
        lastWidth = total;
        std::vector<std::string> entries;
        std::size_t start = 0;
        while (start <= widthSpec.size()) {
            auto end = widthSpec.find(',', start);
            std::string entry = widthSpec.substr(start, end == std::string::npos ? std::string::npos : end - start);
            entry.erase(std::remove(entry.begin(), entry.end(), ' '), entry.end());
            entries.push_back(entry);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        std::vector<double> widths(columns.size(), -1), shares(columns.size(), 0);
        double used = 0, totalShares = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::string_view e =
                i < entries.size() && !entries[i].empty() ? std::string_view(entries[i]) : std::string_view("*");
            if (e.back() == '*') {
                double share = 1;
                if (e.size() > 1) {
                    int n = 0;
                    auto [p, ec] = std::from_chars(e.data(), e.data() + e.size() - 1, n);
                    if (ec == std::errc() && n > 0)
                        share = n;
                }
                shares[i] = share;
                totalShares += share;
            } else {
                bool percent = e.back() == '%';
                int n = 0;
                std::from_chars(e.data(), e.data() + e.size() - (percent ? 1 : 0), n);
                widths[i] = percent ? total * n / 100.0 : n;
                used += widths[i];
            }
        }
        double rest = std::max(0.0, total - used);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (widths[i] < 0)
                widths[i] = totalShares > 0 ? rest * shares[i] / totalShares : 0;
            columns[i].width = std::max(1, static_cast<int>(widths[i]));
            if (columns[i].view)
                columns[i].view->set_fixed_width(columns[i].width);
        }
    }

    void ShowSortIndicators() {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            auto& info = columns[i];
            if (!info.view)
                continue;
            bool shown = static_cast<int>(i) == sortedColumn && info.direction != ListBox::SortDirection::None;
            info.view->set_sort_indicator(shown);
            if (shown)
                info.view->set_sort_order(info.direction == ListBox::SortDirection::Ascending ? Gtk::SORT_ASCENDING
                                                                                              : Gtk::SORT_DESCENDING);
        }
    }

    void HeaderClicked(int column) {
        if (!columns[static_cast<std::size_t>(column)].sortable)
            return;
        bool cancel = Guard([&] { return list.OnHeaderPressed && list.OnHeaderPressed(column); });
        if (cancel)
            return;
        auto& info = columns[static_cast<std::size_t>(column)];
        if (sortedColumn == column)
            info.direction = info.direction == ListBox::SortDirection::Ascending ? ListBox::SortDirection::Descending
                                                                                 : ListBox::SortDirection::Ascending;
        else if (info.direction == ListBox::SortDirection::None)
            info.direction = ListBox::SortDirection::Ascending;
        sortedColumn = column;
        ShowSortIndicators();
        Sort();
    }

    int Compare(int a, int b, int column) {
        if (list.OnCompareRows) {
            auto result = list.OnCompareRows(a, b, column);
            if (result)
                return *result;
        }
        auto c = static_cast<std::size_t>(column);
        const auto& ra = *rows[static_cast<std::size_t>(a)];
        const auto& rb = *rows[static_cast<std::size_t>(b)];
        static const std::string empty;
        return CompareTexts(c < ra.cells.size() ? ra.cells[c] : empty, c < rb.cells.size() ? rb.cells[c] : empty);
    }

    // Sorts the siblings below one parent (nullptr: the top level); children move with their rows.
    void SortSiblings(Row* parent, int column, bool descending) {
        std::vector<int> siblings; // indexes of the rows in store order
        for (int i = 0; i < Count(); ++i)
            if (rows[static_cast<std::size_t>(i)]->parent == parent)
                siblings.push_back(i);
        if (siblings.size() < 2)
            return;
        std::vector<int> order(siblings.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
            int r = Compare(siblings[static_cast<std::size_t>(x)], siblings[static_cast<std::size_t>(y)], column);
            return descending ? r > 0 : r < 0;
        });
        bool changed = false;
        for (std::size_t i = 0; i < order.size(); ++i)
            changed |= order[i] != static_cast<int>(i);
        if (!changed)
            return;
        if (tree) {
            // A folder's placeholder child is never among the sorted rows, so its children are listed
            // in full only when expanded.
            if (parent)
                tree->reorder(parent->iter->children(), order);
            else
                tree->reorder(tree->children(), order);
        } else {
            flat->reorder(order);
        }
    }

    void Sort() {
        if (sortedColumn < 0 || sortedColumn >= static_cast<int>(columns.size()) || rows.empty())
            return;
        auto direction = columns[static_cast<std::size_t>(sortedColumn)].direction;
        if (direction == ListBox::SortDirection::None)
            return;
        bool descending = direction == ListBox::SortDirection::Descending;
        suppressChange = true;
        std::vector<Row*> parents{nullptr};
        for (auto& row : rows)
            if (row->folder && row->expanded)
                parents.push_back(row.get());
        for (Row* parent : parents) {
            SortSiblings(parent, sortedColumn, descending);
            RebuildOrder();
        }
        suppressChange = false;
        Redraw();
    }

    // Reads the order of the rows back from the model after a reorder.
    void RebuildOrder() {
        std::vector<std::unique_ptr<Row>> ordered;
        ordered.reserve(rows.size());
        std::unordered_map<const Row*, std::size_t> where;
        for (std::size_t i = 0; i < rows.size(); ++i)
            where[rows[i].get()] = i;
        std::function<void(const Gtk::TreeNodeChildren&)> walk = [&](const Gtk::TreeNodeChildren& children) {
            for (auto it = children.begin(); it != children.end(); ++it) {
                Row* row = RowOf(it);
                if (!row)
                    continue;
                ordered.push_back(std::move(rows[where[row]]));
                if (tree && !it->children().empty())
                    walk(it->children());
            }
        };
        walk(Model()->children());
        rows = std::move(ordered);
        indexValid = false;
    }
};

static ListBoxImpl& D(ControlImpl& i) {
    return static_cast<ListBoxImpl&>(i);
}

ListBox::ListBox() : Control(std::make_unique<ListBoxImpl>(*this)) {
    auto& d = D(*impl_);
    d.BuildColumns(1);
    d.view.get_selection()->signal_changed().connect([&d] { d.SelectionChanged(); });
    d.scroller.signal_size_allocate().connect([&d](Gtk::Allocation&) { d.ApplyWidths(false); });
    d.view.signal_button_press_event().connect(
        [this, &d](GdkEventButton* event) {
            if (event->window != d.view.get_bin_window()->gobj())
                return false;
            Gtk::TreePath path;
            Gtk::TreeViewColumn* column = nullptr;
            int cx = 0, cy = 0;
            if (!d.view.get_path_at_pos(static_cast<int>(event->x), static_cast<int>(event->y), path, column, cx, cy))
                return false;
            Row* row = d.RowOfPath(path);
            if (!row)
                return false;
            int r = d.IndexOf(row), c = d.ColumnOf(column);
            if (event->type == GDK_2BUTTON_PRESS && event->button == 1) {
                Guard([this] {
                    if (OnDoubleClick)
                        OnDoubleClick();
                });
                return false;
            }
            if (event->type == GDK_BUTTON_PRESS && event->button == 1 && OnCellClick)
                return Guard([&] { return OnCellClick(r, c); });
            return false;
        },
        false);
    d.view.signal_realize().connect([this, &d] {
        if (!OnDragRow)
            return;
        // Rows are dragged out as text; the list itself is never reordered by a drop.
        std::vector<Gtk::TargetEntry> targets = {Gtk::TargetEntry("UTF8_STRING"), Gtk::TargetEntry("text/plain"),
                                                 Gtk::TargetEntry("STRING")};
        d.view.enable_model_drag_source(targets, Gdk::BUTTON1_MASK, Gdk::ACTION_COPY);
    });
    d.view.signal_drag_data_get().connect(
        [this](const Glib::RefPtr<Gdk::DragContext>&, Gtk::SelectionData& data, guint, guint) {
            int row = ListIndex();
            if (row < 0 || !OnDragRow)
                return;
            auto text = Guard([&] { return OnDragRow(row); });
            if (text)
                data.set_text(*text);
        },
        true);
    d.view.signal_test_expand_row().connect(
        [this, &d](const Gtk::TreeIter& iter, const Gtk::TreePath&) {
            Row* row = d.RowOf(iter);
            if (!row || row->expanded)
                return false;
            d.RemovePlaceholders(*row);
            row->expanded = true;
            Row* previous = d.expandingParent;
            d.expandingParent = row;
            int index = d.IndexOf(row);
            Guard([&] {
                if (OnExpandRow)
                    OnExpandRow(index);
            });
            d.expandingParent = previous;
            if (iter->children().empty()) {
                row->expanded = false;
                d.AddPlaceholder(*row);
                return true;
            }
            if (d.sortedColumn >= 0) {
                auto direction = d.columns[static_cast<std::size_t>(d.sortedColumn)].direction;
                d.SortSiblings(row, d.sortedColumn, direction == SortDirection::Descending);
                d.RebuildOrder();
            }
            return false;
        },
        false);
    d.view.signal_row_collapsed().connect([this, &d](const Gtk::TreeIter& iter, const Gtk::TreePath&) {
        Row* row = d.RowOf(iter);
        if (!row || !row->expanded)
            return;
        row->expanded = false;
        d.RemoveChildren(*row);
        d.AddPlaceholder(*row);
        d.SelectionChanged();
        int index = d.IndexOf(row);
        Guard([&] {
            if (OnCollapseRow)
                OnCollapseRow(index);
        });
    });
}

int ListBox::ColumnCount() const {
    return static_cast<int>(D(*impl_).columns.size());
}
void ListBox::SetColumnCount(int count) {
    if (count != ColumnCount())
        D(*impl_).BuildColumns(std::max(1, count));
}
bool ListBox::HasHeading() const {
    return D(*impl_).view.get_headers_visible();
}
void ListBox::SetHasHeading(bool hasHeading) {
    D(*impl_).view.set_headers_visible(hasHeading);
}
std::string ListBox::Heading(int column) const {
    auto& d = D(*impl_);
    return column >= 0 && column < ColumnCount() ? d.columns[static_cast<std::size_t>(column)].heading : "";
}
void ListBox::SetHeading(int column, std::string text) {
    auto& d = D(*impl_);
    if (column < 0 || column >= ColumnCount())
        return;
    auto& info = d.columns[static_cast<std::size_t>(column)];
    info.heading = std::move(text);
    info.view->set_title(info.heading);
}
void ListBox::SetInitialValue(const std::string& headingsByTab) {
    int column = 0;
    std::size_t start = 0;
    while (true) {
        auto end = headingsByTab.find('\t', start);
        SetHeading(column++, headingsByTab.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}
std::string ListBox::ColumnWidths() const {
    return D(*impl_).widthSpec;
}
void ListBox::SetColumnWidths(const std::string& spec) {
    D(*impl_).widthSpec = spec;
    D(*impl_).ApplyWidths(true);
}
int ListBox::ColumnWidthActual(int column) const {
    auto& d = D(*impl_);
    if (column < 0 || column >= ColumnCount())
        return 0;
    auto& info = d.columns[static_cast<std::size_t>(column)];
    int width = info.view->get_width();
    return width > 0 ? width : info.width;
}
void ListBox::SetColumnWidthActual(int column, int pixels) {
    auto& d = D(*impl_);
    if (column < 0 || column >= ColumnCount())
        return;
    auto& info = d.columns[static_cast<std::size_t>(column)];
    info.width = std::max(1, pixels);
    info.view->set_fixed_width(info.width);
}
Alignment ListBox::ColumnAlignment(int column) const {
    return column >= 0 && column < ColumnCount() ? D(*impl_).columns[static_cast<std::size_t>(column)].alignment
                                                 : Alignment::Default;
}
void ListBox::SetColumnAlignment(int column, Alignment alignment) {
    auto& d = D(*impl_);
    if (column < 0 || column >= ColumnCount())
        return;
    d.columns[static_cast<std::size_t>(column)].alignment = alignment;
    d.columns[static_cast<std::size_t>(column)].view->set_alignment(XAlign(alignment));
    d.Redraw();
}
ListBox::CellType ListBox::ColumnType(int column) const {
    return column >= 0 && column < ColumnCount() ? D(*impl_).columns[static_cast<std::size_t>(column)].type
                                                 : CellType::Normal;
}
void ListBox::SetColumnType(int column, CellType type) {
    auto& d = D(*impl_);
    if (column < 0 || column >= ColumnCount())
        return;
    d.columns[static_cast<std::size_t>(column)].type = type == CellType::Default ? CellType::Normal : type;
    d.Redraw();
}
bool ListBox::ColumnSortable(int column) const {
    return column >= 0 && column < ColumnCount() && D(*impl_).columns[static_cast<std::size_t>(column)].sortable;
}
void ListBox::SetColumnSortable(int column, bool sortable) {
    if (column >= 0 && column < ColumnCount())
        D(*impl_).columns[static_cast<std::size_t>(column)].sortable = sortable;
}
bool ListBox::ColumnsResizable() const {
    return D(*impl_).columnsResizable;
}
void ListBox::SetColumnsResizable(bool resizable) {
    auto& d = D(*impl_);
    d.columnsResizable = resizable;
    for (auto& info : d.columns)
        info.view->set_resizable(resizable);
}
bool ListBox::GridLines() const {
    return D(*impl_).view.get_grid_lines() != Gtk::TREE_VIEW_GRID_LINES_NONE;
}
bool ListBox::RowsReorderable() const {
    return D(*impl_).reorderable;
}
void ListBox::SetRowsReorderable(bool reorderable) {
    auto& d = D(*impl_);
    d.reorderable = reorderable;
    d.view.set_reorderable(reorderable && d.flat);
}

void ListBox::SetGridLines(bool gridLines) {
    D(*impl_).view.set_grid_lines(gridLines ? Gtk::TREE_VIEW_GRID_LINES_BOTH : Gtk::TREE_VIEW_GRID_LINES_NONE);
}

int ListBox::RowCount() const {
    return D(*impl_).Count();
}
int ListBox::LastIndex() const {
    return D(*impl_).Count() - 1;
}

int ListBox::AddRow(const std::vector<std::string>& cells) {
    auto row = std::make_unique<Row>();
    row->cells = cells;
    return D(*impl_).Append(std::move(row));
}
int ListBox::AddRow(const std::string& firstCell) {
    return AddRow(std::vector<std::string>{firstCell});
}
int ListBox::AddFolder(const std::vector<std::string>& cells) {
    auto row = std::make_unique<Row>();
    row->cells = cells;
    row->folder = D(*impl_).Hierarchical();
    return D(*impl_).Append(std::move(row));
}
int ListBox::AddFolder(const std::string& firstCell) {
    return AddFolder(std::vector<std::string>{firstCell});
}
int ListBox::InsertRow(int row, const std::vector<std::string>& cells, int depth) {
    (void)depth; // the new row becomes a sibling of the row it is inserted before
    auto r = std::make_unique<Row>();
    r->cells = cells;
    return D(*impl_).InsertBefore(row, std::move(r));
}
void ListBox::RemoveRow(int row) {
    D(*impl_).Remove(row);
}
void ListBox::DeleteAllRows() {
    auto& d = D(*impl_);
    d.suppressChange = true;
    if (d.tree)
        d.tree->clear();
    else
        d.flat->clear();
    d.rows.clear();
    d.indexValid = false;
    d.suppressChange = false;
    d.SelectionChanged();
}
void ListBox::SetRows(std::vector<std::vector<std::string>> cells) {
    auto& d = D(*impl_);
    d.suppressChange = true;
    d.view.unset_model();
    if (d.tree)
        d.tree->clear();
    else
        d.flat->clear();
    d.rows.clear();
    d.indexValid = false;
    d.rows.reserve(cells.size());
    for (auto& c : cells) {
        auto row = std::make_unique<Row>();
        row->cells = std::move(c);
        d.Append(std::move(row));
    }
    d.view.set_model(d.Model());
    d.suppressChange = false;
    d.SelectionChanged();
}

namespace {
Row* At(const ListBoxImpl& d, int row) {
    return d.Valid(row) ? d.rows[static_cast<std::size_t>(row)].get() : nullptr;
}
} // namespace

std::string ListBox::Cell(int row, int column) const {
    Row* r = At(D(*impl_), row);
    if (!r || column < 0 || static_cast<std::size_t>(column) >= r->cells.size())
        return {};
    return r->cells[static_cast<std::size_t>(column)];
}
void ListBox::SetCell(int row, int column, std::string text) {
    Row* r = At(D(*impl_), row);
    if (!r || column < 0)
        return;
    auto c = static_cast<std::size_t>(column);
    if (r->cells.size() <= c)
        r->cells.resize(c + 1);
    r->cells[c] = std::move(text);
    if (column < ColumnCount())
        D(*impl_).RowChanged(*r);
}
std::vector<std::string> ListBox::RowCells(int row) const {
    Row* r = At(D(*impl_), row);
    return r ? r->cells : std::vector<std::string>{};
}
Tag ListBox::RowTag(int row) const {
    Row* r = At(D(*impl_), row);
    return r ? r->tag : Tag{};
}
void ListBox::SetRowTag(int row, Tag tag) {
    if (Row* r = At(D(*impl_), row))
        r->tag = std::move(tag);
}
Tag ListBox::CellTag(int row, int column) const {
    Row* r = At(D(*impl_), row);
    const CellExtra* e = r && column >= 0 ? r->FindExtra(column) : nullptr;
    return e ? e->tag : Tag{};
}
void ListBox::SetCellTag(int row, int column, Tag tag) {
    if (Row* r = At(D(*impl_), row); r && column >= 0)
        r->Extra(column).tag = std::move(tag);
}

#define LISTBOX_CELL_PROPERTY(Type, Getter, Setter, member, fallback)                                                  \
    Type ListBox::Getter(int row, int column) const {                                                                  \
        Row* r = At(D(*impl_), row);                                                                                   \
        const CellExtra* e = r && column >= 0 ? r->FindExtra(column) : nullptr;                                        \
        return e ? e->member : fallback;                                                                               \
    }                                                                                                                  \
    void ListBox::Setter(int row, int column, Type value) {                                                            \
        if (Row* r = At(D(*impl_), row); r && column >= 0) {                                                           \
            r->Extra(column).member = value;                                                                           \
            D(*impl_).RowChanged(*r);                                                                                  \
        }                                                                                                              \
    }

LISTBOX_CELL_PROPERTY(bool, CellBold, SetCellBold, bold, false)
LISTBOX_CELL_PROPERTY(bool, CellItalic, SetCellItalic, italic, false)
LISTBOX_CELL_PROPERTY(Alignment, CellAlignment, SetCellAlignment, alignment, Alignment::Default)
LISTBOX_CELL_PROPERTY(int, CellAlignmentOffset, SetCellAlignmentOffset, alignmentOffset, 0)
LISTBOX_CELL_PROPERTY(ListBox::CellType, GetCellType, SetCellType, type, CellType::Default)
LISTBOX_CELL_PROPERTY(bool, CellCheck, SetCellCheck, checked, false)
LISTBOX_CELL_PROPERTY(std::optional<Color>, CellTextColor, SetCellTextColor, textColor, std::nullopt)
LISTBOX_CELL_PROPERTY(std::optional<Color>, CellBackground, SetCellBackground, background, std::nullopt)
#undef LISTBOX_CELL_PROPERTY

void ListBox::EditCell(int row, int column) {
    auto& d = D(*impl_);
    Row* r = At(d, row);
    if (!r || column < 0 || column >= ColumnCount())
        return;
    auto& info = d.columns[static_cast<std::size_t>(column)];
    info.text->property_editable() = true;
    d.view.set_cursor(d.PathOf(*r), *info.view, *info.text, true);
}

bool ListBox::Hierarchical() const {
    return D(*impl_).Hierarchical();
}
void ListBox::SetHierarchical(bool hierarchical) {
    auto& d = D(*impl_);
    if (hierarchical == d.Hierarchical())
        return;
    d.CreateModel(hierarchical);
    d.BuildColumns(ColumnCount());
}
bool ListBox::RowIsFolder(int row) const {
    Row* r = At(D(*impl_), row);
    return r && r->folder;
}
int ListBox::RowDepth(int row) const {
    Row* r = At(D(*impl_), row);
    return r ? r->depth : 0;
}
bool ListBox::Expanded(int row) const {
    Row* r = At(D(*impl_), row);
    return r && r->expanded;
}
void ListBox::SetExpanded(int row, bool expanded) {
    auto& d = D(*impl_);
    Row* r = At(d, row);
    if (!r || !r->folder || r->expanded == expanded)
        return;
    auto path = d.PathOf(*r);
    if (expanded)
        d.view.expand_row(path, false);
    else
        d.view.collapse_row(path);
}

ListBox::SelectionType ListBox::Selection() const {
    return D(*impl_).view.get_selection()->get_mode() == Gtk::SELECTION_MULTIPLE ? SelectionType::Multiple
                                                                                 : SelectionType::Single;
}
void ListBox::SetSelectionType(SelectionType type) {
    D(*impl_).view.get_selection()->set_mode(type == SelectionType::Multiple ? Gtk::SELECTION_MULTIPLE
                                                                             : Gtk::SELECTION_SINGLE);
}
std::vector<int> ListBox::SelectedRows() const {
    auto& d = D(*impl_);
    std::vector<int> result;
    for (auto& path : d.view.get_selection()->get_selected_rows())
        if (Row* r = d.RowOfPath(path))
            result.push_back(d.IndexOf(r));
    std::sort(result.begin(), result.end());
    return result;
}
int ListBox::ListIndex() const {
    auto selected = SelectedRows();
    return selected.empty() ? -1 : selected.front();
}
void ListBox::SetListIndex(int row) {
    auto& d = D(*impl_);
    auto selection = d.view.get_selection();
    d.suppressChange = true;
    selection->unselect_all();
    if (Row* r = At(d, row))
        selection->select(r->iter);
    d.suppressChange = false;
    d.SelectionChanged();
}
bool ListBox::Selected(int row) const {
    auto& d = D(*impl_);
    Row* r = At(d, row);
    return r && d.view.get_selection()->is_selected(r->iter);
}
void ListBox::SetSelected(int row, bool selected) {
    auto& d = D(*impl_);
    Row* r = At(d, row);
    if (!r)
        return;
    if (selected)
        d.view.get_selection()->select(r->iter);
    else
        d.view.get_selection()->unselect(r->iter);
}
int ListBox::SelCount() const {
    return D(*impl_).view.get_selection()->count_selected_rows();
}

int ListBox::SortedColumn() const {
    return D(*impl_).sortedColumn;
}
void ListBox::SetSortedColumn(int column) {
    auto& d = D(*impl_);
    d.sortedColumn = column >= 0 && column < ColumnCount() ? column : -1;
    d.ShowSortIndicators();
}
ListBox::SortDirection ListBox::ColumnSortDirection(int column) const {
    return column >= 0 && column < ColumnCount() ? D(*impl_).columns[static_cast<std::size_t>(column)].direction
                                                 : SortDirection::None;
}
void ListBox::SetColumnSortDirection(int column, SortDirection direction) {
    auto& d = D(*impl_);
    if (column < 0 || column >= ColumnCount())
        return;
    d.columns[static_cast<std::size_t>(column)].direction = direction;
    d.ShowSortIndicators();
}
void ListBox::Sort() {
    D(*impl_).Sort();
}

bool ListBox::ScrollBarHorizontal() const {
    Gtk::PolicyType h, v;
    D(*impl_).scroller.get_policy(h, v);
    return h != Gtk::POLICY_NEVER;
}
bool ListBox::ScrollBarVertical() const {
    Gtk::PolicyType h, v;
    D(*impl_).scroller.get_policy(h, v);
    return v != Gtk::POLICY_NEVER;
}
void ListBox::SetScrollBars(bool horizontal, bool vertical) {
    D(*impl_).scroller.set_policy(horizontal ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_NEVER,
                                  vertical ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_NEVER);
}
int ListBox::ScrollPosition() const {
    auto& d = D(*impl_);
    if (d.rows.empty())
        return -1;
    Gtk::TreePath start, end;
    if (d.view.get_realized() && d.view.get_visible_range(start, end))
        if (Row* r = d.RowOfPath(start))
            return d.IndexOf(r);
    return 0;
}
void ListBox::SetScrollPosition(int row) {
    auto& d = D(*impl_);
    Row* r = At(d, row);
    if (!r)
        return;
    d.view.scroll_to_row(d.PathOf(*r), 0.0);
}
int ListBox::ScrollPositionX() const {
    auto adjustment = D(*impl_).scroller.get_hadjustment();
    return adjustment ? static_cast<int>(adjustment->get_value()) : 0;
}
void ListBox::SetScrollPositionX(int pixels) {
    if (auto adjustment = D(*impl_).scroller.get_hadjustment())
        adjustment->set_value(std::max(0, pixels));
}
void ListBox::ScrollToRow(int row) {
    auto& d = D(*impl_);
    if (Row* r = At(d, row))
        d.view.scroll_to_row(d.PathOf(*r));
}
int ListBox::RowFromXY(int x, int y) const {
    auto& d = D(*impl_);
    Gtk::TreePath path;
    Gtk::TreeViewColumn* column = nullptr;
    int cx = 0, cy = 0, bx = 0, by = 0;
    const_cast<Gtk::TreeView&>(d.view).convert_widget_to_bin_window_coords(x, y, bx, by);
    if (!const_cast<Gtk::TreeView&>(d.view).get_path_at_pos(bx, by, path, column, cx, cy))
        return -1;
    Row* r = d.RowOfPath(path);
    return r ? d.IndexOf(r) : -1;
}
int ListBox::ColumnFromXY(int x, int y) const {
    auto& d = D(*impl_);
    Gtk::TreePath path;
    Gtk::TreeViewColumn* column = nullptr;
    int cx = 0, cy = 0, bx = 0, by = 0;
    const_cast<Gtk::TreeView&>(d.view).convert_widget_to_bin_window_coords(x, y, bx, by);
    if (!const_cast<Gtk::TreeView&>(d.view).get_path_at_pos(bx, by, path, column, cx, cy))
        return -1;
    return d.ColumnOf(column);
}

} // namespace platform::gui
