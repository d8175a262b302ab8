// The simple controls: labels, push buttons, check boxes, text fields, text areas and pop-up menus.

#include "platform/gui/CheckBox.h"
#include "platform/gui/Internal.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextArea.h"
#include "platform/gui/TextField.h"

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;
using detail::XAlign;

namespace {} // namespace

// ----- Label -----

struct LabelImpl : ControlImpl {
    Gtk::Label label;
    std::string text;
    Alignment alignment = Alignment::Left;
    bool multiline = false;
    Gtk::Widget& Outer() override { return label; }
    void Apply() {
        label.set_xalign(XAlign(alignment));
        label.set_yalign(multiline ? 0.0f : 0.5f);
        label.set_line_wrap(multiline);
        label.set_ellipsize(multiline ? Pango::ELLIPSIZE_NONE : Pango::ELLIPSIZE_END);
    }
};

static LabelImpl& L(ControlImpl& i) {
    return static_cast<LabelImpl&>(i);
}

Label::Label() : Control(std::make_unique<LabelImpl>()) {
    L(*impl_).Apply();
}
const std::string& Label::Text() const {
    return L(*impl_).text;
}
void Label::SetText(std::string text) {
    auto& d = L(*impl_);
    d.text = std::move(text);
    d.label.set_text(d.text);
}
Alignment Label::TextAlignment() const {
    return L(*impl_).alignment;
}
void Label::SetAlignment(Alignment alignment) {
    L(*impl_).alignment = alignment;
    L(*impl_).Apply();
}
bool Label::Multiline() const {
    return L(*impl_).multiline;
}
void Label::SetMultiline(bool multiline) {
    L(*impl_).multiline = multiline;
    L(*impl_).Apply();
}
void Label::SetSelectable(bool selectable) {
    L(*impl_).label.set_selectable(selectable);
}

// ----- PushButton -----

struct PushButtonImpl : ControlImpl {
    Gtk::Button button;
    std::string caption;
    bool isDefault = false, isCancel = false;
    Gtk::Widget& Outer() override { return button; }
};

static PushButtonImpl& B(ControlImpl& i) {
    return static_cast<PushButtonImpl&>(i);
}

PushButton::PushButton() : Control(std::make_unique<PushButtonImpl>()) {
    B(*impl_).button.signal_clicked().connect([this] {
        Guard([this] {
            if (OnAction)
                OnAction();
        });
    });
}
const std::string& PushButton::Caption() const {
    return B(*impl_).caption;
}
void PushButton::SetCaption(std::string caption) {
    auto& d = B(*impl_);
    d.caption = std::move(caption);
    d.button.set_label(detail::MnemonicText(d.caption));
    d.button.set_use_underline(true);
}
bool PushButton::IsDefault() const {
    return B(*impl_).isDefault;
}
void PushButton::SetDefault(bool isDefault) {
    auto& d = B(*impl_);
    d.isDefault = isDefault;
    Window* window = OwnerWindow();
    if (!window)
        return;
    if (isDefault) {
        window->SetDefaultButton(this);
        d.button.set_can_default(true);
        window->Impl().set_default(d.button);
    } else if (window->DefaultButton() == this) {
        window->SetDefaultButton(nullptr);
        window->Impl().unset_default();
    }
}
bool PushButton::IsCancel() const {
    return B(*impl_).isCancel;
}
void PushButton::SetCancel(bool isCancel) {
    auto& d = B(*impl_);
    d.isCancel = isCancel;
    Window* window = OwnerWindow();
    if (!window)
        return;
    if (isCancel)
        window->SetCancelButton(this);
    else if (window->CancelButton() == this)
        window->SetCancelButton(nullptr);
}
void PushButton::Push() {
    if (Enabled() && OnAction)
        OnAction();
}

// ----- CheckBox -----

struct CheckBoxImpl : ControlImpl {
    Gtk::CheckButton check;
    std::string caption;
    Gtk::Widget& Outer() override { return check; }
};

static CheckBoxImpl& C(ControlImpl& i) {
    return static_cast<CheckBoxImpl&>(i);
}

CheckBox::CheckBox() : Control(std::make_unique<CheckBoxImpl>()) {
    C(*impl_).check.signal_toggled().connect([this] {
        C(*impl_).check.set_inconsistent(false);
        Guard([this] {
            if (OnAction)
                OnAction();
        });
    });
}
const std::string& CheckBox::Caption() const {
    return C(*impl_).caption;
}
void CheckBox::SetCaption(std::string caption) {
    auto& d = C(*impl_);
    d.caption = std::move(caption);
    d.check.set_label(detail::MnemonicText(d.caption));
    d.check.set_use_underline(true);
    // A caption wider than the box's place is cut with an ellipsis, as a label's is; otherwise the box
    // would be laid out narrower than its text needs.
    if (auto* label = dynamic_cast<Gtk::Label*>(d.check.get_child()))
        label->set_ellipsize(Pango::ELLIPSIZE_END);
}
bool CheckBox::Value() const {
    return C(*impl_).check.get_active() && !C(*impl_).check.get_inconsistent();
}
void CheckBox::SetValue(bool value) {
    SetState(value ? State::Checked : State::Unchecked);
}
CheckBox::State CheckBox::GetState() const {
    auto& d = C(*impl_);
    if (d.check.get_inconsistent())
        return State::Indeterminate;
    return d.check.get_active() ? State::Checked : State::Unchecked;
}
void CheckBox::SetState(State state) {
    auto& d = C(*impl_);
    if (state == State::Indeterminate) {
        d.check.set_inconsistent(true);
        return;
    }
    bool wasIndeterminate = d.check.get_inconsistent();
    bool value = state == State::Checked;
    if (d.check.get_active() != value) {
        d.check.set_active(value); // fires the action through the toggled signal
    } else if (wasIndeterminate) {
        d.check.set_inconsistent(false);
        Guard([this] {
            if (OnAction)
                OnAction();
        });
    }
}

// ----- TextField -----

struct TextFieldImpl : ControlImpl {
    Gtk::Entry entry;
    std::string cue;
    Alignment alignment = Alignment::Left;
    TextField::InputFilter filter = TextField::InputFilter::None;
    bool upper = false;
    bool fromProgram = false; // the program sets the text: no filtering
    bool inserting = false;   // the filtered text is being inserted
    // The text as the filter and the capitals let it in.
    Glib::ustring Filtered(const Glib::ustring& text) const {
        Glib::ustring out;
        for (gunichar c : text) {
            if (filter == TextField::InputFilter::Digits && !g_unichar_isdigit(c))
                continue;
            if (filter == TextField::InputFilter::LettersAndDigits && !g_unichar_isalnum(c))
                continue;
            out += c;
        }
        return upper ? out.uppercase() : out;
    }
    Gtk::Widget& Outer() override { return entry; }
    bool IsTextEntry() const override { return true; }
    void RunEditCommand(MenuItem::EditCommand command) override {
        switch (command) {
        case MenuItem::EditCommand::Cut:
            entry.cut_clipboard();
            break;
        case MenuItem::EditCommand::Copy:
            entry.copy_clipboard();
            break;
        case MenuItem::EditCommand::Paste:
            entry.paste_clipboard();
            break;
        case MenuItem::EditCommand::SelectAll:
            entry.select_region(0, -1);
            break;
        case MenuItem::EditCommand::None:
            break;
        }
    }
};

static TextFieldImpl& T(ControlImpl& i) {
    return static_cast<TextFieldImpl&>(i);
}

TextField::TextField() : Control(std::make_unique<TextFieldImpl>()) {
    auto& d = T(*impl_);
    d.entry.set_width_chars(1);
    d.entry.signal_insert_text().connect(
        [&d](const Glib::ustring& text, int* position) {
            if (d.fromProgram || d.inserting || (d.filter == InputFilter::None && !d.upper))
                return;
            const Glib::ustring filtered = d.Filtered(text);
            if (filtered == text)
                return;
            // The entry's own insertion is stopped and the filtered text inserted in its place, so the
            // length limit and the cursor behave as for typed text.
            g_signal_stop_emission_by_name(d.entry.gobj(), "insert-text");
            if (filtered.empty())
                return;
            d.inserting = true;
            d.entry.insert_text(filtered, static_cast<int>(filtered.bytes()), *position);
            d.inserting = false;
        },
        false);
    d.entry.signal_changed().connect([this] {
        Guard([this] {
            if (OnTextChange)
                OnTextChange();
        });
    });
}
std::string TextField::Text() const {
    return T(*impl_).entry.get_text();
}
void TextField::SetText(const std::string& text) {
    auto& d = T(*impl_);
    d.fromProgram = true;
    d.entry.set_text(text);
    d.fromProgram = false;
}
TextField::InputFilter TextField::Filter() const {
    return T(*impl_).filter;
}
void TextField::SetFilter(InputFilter filter) {
    T(*impl_).filter = filter;
}
bool TextField::UpperCase() const {
    return T(*impl_).upper;
}
void TextField::SetUpperCase(bool upper) {
    T(*impl_).upper = upper;
}
const std::string& TextField::CueText() const {
    return T(*impl_).cue;
}
void TextField::SetCueText(std::string text) {
    T(*impl_).cue = std::move(text);
    T(*impl_).entry.set_placeholder_text(T(*impl_).cue);
}
int TextField::MaximumLength() const {
    return T(*impl_).entry.get_max_length();
}
void TextField::SetMaximumLength(int characters) {
    T(*impl_).entry.set_max_length(std::max(0, characters));
}
bool TextField::ReadOnly() const {
    return !T(*impl_).entry.get_editable();
}
void TextField::SetReadOnly(bool readOnly) {
    T(*impl_).entry.set_editable(!readOnly);
}
bool TextField::Password() const {
    return !T(*impl_).entry.get_visibility();
}
void TextField::SetPassword(bool masked) {
    T(*impl_).entry.set_visibility(!masked);
    T(*impl_).entry.set_input_purpose(masked ? Gtk::INPUT_PURPOSE_PASSWORD : Gtk::INPUT_PURPOSE_FREE_FORM);
}
Alignment TextField::TextAlignment() const {
    return T(*impl_).alignment;
}
void TextField::SetAlignment(Alignment alignment) {
    T(*impl_).alignment = alignment;
    T(*impl_).entry.set_alignment(XAlign(alignment));
}
int TextField::SelectionStart() const {
    int start = 0, end = 0;
    if (!T(*impl_).entry.get_selection_bounds(start, end))
        return T(*impl_).entry.get_position();
    return start;
}
int TextField::SelectionLength() const {
    int start = 0, end = 0;
    if (!T(*impl_).entry.get_selection_bounds(start, end))
        return 0;
    return end - start;
}
std::string TextField::SelectedText() const {
    int start = 0, end = 0;
    if (!T(*impl_).entry.get_selection_bounds(start, end))
        return {};
    return T(*impl_).entry.get_chars(start, end);
}
void TextField::Select(int start, int length) {
    T(*impl_).entry.select_region(start, start + length);
}
void TextField::SelectAll() {
    T(*impl_).entry.select_region(0, -1);
}
void TextField::SetInsertionPoint(int position) {
    T(*impl_).entry.set_position(position);
}
void TextField::Cut() {
    T(*impl_).entry.cut_clipboard();
}
void TextField::Copy() {
    T(*impl_).entry.copy_clipboard();
}
void TextField::Paste() {
    T(*impl_).entry.paste_clipboard();
}

// ----- TextArea -----

struct TextAreaImpl : ControlImpl {
    Gtk::ScrolledWindow scroller;
    Gtk::TextView view;
    TextAreaImpl() {
        scroller.add(view);
        scroller.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
        scroller.set_shadow_type(Gtk::SHADOW_IN);
        view.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
        view.show();
    }
    Gtk::Widget& Outer() override { return scroller; }
    Gtk::Widget& Inner() override { return view; }
    bool IsTextEntry() const override { return true; }
    bool WantsReturn() const override { return true; }
    void RunEditCommand(MenuItem::EditCommand command) override {
        auto buffer = view.get_buffer();
        auto clipboard = Gtk::Clipboard::get();
        switch (command) {
        case MenuItem::EditCommand::Cut:
            buffer->cut_clipboard(clipboard, view.get_editable());
            break;
        case MenuItem::EditCommand::Copy:
            buffer->copy_clipboard(clipboard);
            break;
        case MenuItem::EditCommand::Paste:
            buffer->paste_clipboard(clipboard, view.get_editable());
            break;
        case MenuItem::EditCommand::SelectAll:
            buffer->select_range(buffer->begin(), buffer->end());
            break;
        case MenuItem::EditCommand::None:
            break;
        }
    }
};

static TextAreaImpl& A(ControlImpl& i) {
    return static_cast<TextAreaImpl&>(i);
}

TextArea::TextArea() : Control(std::make_unique<TextAreaImpl>()) {
    auto buffer = A(*impl_).view.get_buffer();
    buffer->signal_changed().connect([this] {
        Guard([this] {
            if (OnTextChange)
                OnTextChange();
        });
    });
    buffer->signal_mark_set().connect([this](const Gtk::TextIter&, const Glib::RefPtr<Gtk::TextMark>& mark) {
        if (mark->get_name() == "insert" || mark->get_name() == "selection_bound")
            Guard([this] {
                if (OnSelectionChange)
                    OnSelectionChange();
            });
    });
}
std::string TextArea::Text() const {
    return A(*impl_).view.get_buffer()->get_text();
}
void TextArea::SetText(const std::string& text) {
    auto buffer = A(*impl_).view.get_buffer();
    if (buffer->get_text() != text)
        buffer->set_text(text);
}
void TextArea::AppendText(const std::string& text) {
    auto buffer = A(*impl_).view.get_buffer();
    buffer->insert(buffer->end(), text);
}
bool TextArea::ReadOnly() const {
    return !A(*impl_).view.get_editable();
}
void TextArea::SetReadOnly(bool readOnly) {
    A(*impl_).view.set_editable(!readOnly);
}
bool TextArea::WordWrap() const {
    return A(*impl_).view.get_wrap_mode() != Gtk::WRAP_NONE;
}
void TextArea::SetWordWrap(bool wrap) {
    A(*impl_).view.set_wrap_mode(wrap ? Gtk::WRAP_WORD_CHAR : Gtk::WRAP_NONE);
}
int TextArea::SelectionStart() const {
    Gtk::TextIter start, end;
    auto buffer = A(*impl_).view.get_buffer();
    buffer->get_selection_bounds(start, end);
    return start.get_offset();
}
int TextArea::SelectionLength() const {
    Gtk::TextIter start, end;
    A(*impl_).view.get_buffer()->get_selection_bounds(start, end);
    return end.get_offset() - start.get_offset();
}
std::string TextArea::SelectedText() const {
    Gtk::TextIter start, end;
    auto buffer = A(*impl_).view.get_buffer();
    if (!buffer->get_selection_bounds(start, end))
        return {};
    return buffer->get_text(start, end);
}
void TextArea::Select(int start, int length) {
    auto buffer = A(*impl_).view.get_buffer();
    buffer->select_range(buffer->get_iter_at_offset(start), buffer->get_iter_at_offset(start + length));
}
void TextArea::SelectAll() {
    A(*impl_).RunEditCommand(MenuItem::EditCommand::SelectAll);
}
void TextArea::Cut() {
    A(*impl_).RunEditCommand(MenuItem::EditCommand::Cut);
}
void TextArea::Copy() {
    A(*impl_).RunEditCommand(MenuItem::EditCommand::Copy);
}
void TextArea::Paste() {
    A(*impl_).RunEditCommand(MenuItem::EditCommand::Paste);
}
void TextArea::ScrollToEnd() {
    auto buffer = A(*impl_).view.get_buffer();
    auto end = buffer->end();
    A(*impl_).view.scroll_to(end);
}

// ----- PopupMenu -----

struct PopupMenuImpl : ControlImpl {
    Gtk::ComboBoxText combo;
    std::vector<Tag> tags;
    Gtk::Widget& Outer() override { return combo; }
};

static PopupMenuImpl& P(ControlImpl& i) {
    return static_cast<PopupMenuImpl&>(i);
}

namespace {
// The pointer enters the drop-down's button, the part of the control that takes the pointer.
gboolean PopupMenuEnter(GtkWidget*, GdkEventCrossing*, gpointer data) {
    auto* menu = static_cast<PopupMenu*>(data);
    Guard([menu] {
        if (menu->OnMouseEnter)
            menu->OnMouseEnter();
    });
    return FALSE;
}
// The drop-down itself never holds the focus: its button does, and tells the control.
gboolean PopupMenuFocus(GtkWidget*, GdkEventFocus*, gpointer data) {
    auto* menu = static_cast<PopupMenu*>(data);
    Guard([menu] {
        if (menu->OnGotFocus)
            menu->OnGotFocus();
    });
    return FALSE;
}
} // namespace

PopupMenu::PopupMenu() : Control(std::make_unique<PopupMenuImpl>()) {
    P(*impl_).combo.signal_changed().connect([this] {
        Guard([this] {
            if (OnChange)
                OnChange();
        });
    });
    gtk_container_forall(
        GTK_CONTAINER(P(*impl_).combo.gobj()),
        [](GtkWidget* child, gpointer data) {
            gtk_widget_add_events(child, GDK_ENTER_NOTIFY_MASK | GDK_FOCUS_CHANGE_MASK);
            g_signal_connect(child, "enter-notify-event", G_CALLBACK(PopupMenuEnter), data);
            g_signal_connect(child, "focus-in-event", G_CALLBACK(PopupMenuFocus), data);
        },
        this);
}
void PopupMenu::AddRow(const std::string& text, Tag tag) {
    InsertRow(RowCount(), text, std::move(tag));
}
void PopupMenu::InsertRow(int index, const std::string& text, Tag tag) {
    auto& d = P(*impl_);
    index = std::clamp(index, 0, RowCount());
    d.combo.insert(index, text);
    d.tags.insert(d.tags.begin() + index, std::move(tag));
}
void PopupMenu::RemoveRow(int index) {
    auto& d = P(*impl_);
    if (index < 0 || index >= RowCount())
        return;
    d.combo.remove_text(index);
    d.tags.erase(d.tags.begin() + index);
}
void PopupMenu::RemoveAllRows() {
    auto& d = P(*impl_);
    d.tags.clear();
    d.combo.remove_all();
}
int PopupMenu::RowCount() const {
    return static_cast<int>(P(*impl_).tags.size());
}
std::string PopupMenu::RowText(int index) const {
    auto& d = P(*impl_);
    if (index < 0 || index >= RowCount())
        return {};
    auto model = d.combo.get_model();
    auto it = model->children()[static_cast<unsigned>(index)];
    Glib::ustring text;
    it->get_value(0, text);
    return text;
}
Tag PopupMenu::RowTag(int index) const {
    if (index < 0 || index >= RowCount())
        return {};
    return P(*impl_).tags[static_cast<std::size_t>(index)];
}
void PopupMenu::SetRowTag(int index, Tag tag) {
    if (index >= 0 && index < RowCount())
        P(*impl_).tags[static_cast<std::size_t>(index)] = std::move(tag);
}
int PopupMenu::ListIndex() const {
    return P(*impl_).combo.get_active_row_number();
}
void PopupMenu::SetListIndex(int index) {
    if (index < -1 || index >= RowCount())
        index = -1;
    P(*impl_).combo.set_active(index);
}
std::string PopupMenu::Text() const {
    return RowText(ListIndex());
}

} // namespace platform::gui
