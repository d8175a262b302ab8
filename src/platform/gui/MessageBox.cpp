#include "platform/gui/MessageBox.h"

#include "platform/gui/Internal.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"

namespace platform::gui {

namespace {

std::function<MessageDialog::Result(const MessageDialog&)> gResponder;

const char* IconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Note:
        return "dialog-information";
    case MessageIcon::Caution:
        return "dialog-warning";
    case MessageIcon::Stop:
        return "dialog-error";
    case MessageIcon::Question:
        return "dialog-question";
    case MessageIcon::None:
        break;
    }
    return nullptr;
}

// Height a wrapped text needs at a width, as the desktop's font lays it out.
int TextHeight(const std::string& text, int width, bool bold) {
    if (text.empty())
        return 0;
    Gtk::Label label(text);
    label.set_line_wrap(true);
    label.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    label.set_max_width_chars(1);
    if (bold) {
        auto attributes = Pango::AttrList();
        auto weight = Pango::Attribute::create_attr_weight(Pango::WEIGHT_BOLD);
        attributes.insert(weight);
        label.set_attributes(attributes);
    }
    int minimum = 0, natural = 0;
    label.get_preferred_height_for_width(width, minimum, natural);
    return std::max(natural, 16);
}

class MessageWindow : public Window {
public:
    explicit MessageWindow(const MessageDialog& d) : Window(Kind::MovableModal, 440, 140) {
        SetTitle(d.title);
        SetResizable(false);
        int textLeft = 16, textWidth = 408;
        if (const char* name = IconName(d.icon)) {
            auto* image = Gtk::manage(new Gtk::Image());
            image->set_from_icon_name(name, Gtk::ICON_SIZE_DIALOG);
            image->set_size_request(48, 48);
            image->show();
            ContainerImpl().layout->put(*image, 16, 16);
            textLeft = 80;
            textWidth = 344;
        }
        int top = 16;
        int h1 = TextHeight(d.message, textWidth, true);
        auto& message = Add<Label>("Message", {textLeft, top, textWidth, h1});
        message.SetMultiline(true);
        message.SetBold(true);
        message.SetText(d.message);
        message.SetSelectable(false);
        top += h1 + 10;
        if (!d.explanation.empty()) {
            int h2 = TextHeight(d.explanation, textWidth, false);
            auto& explanation = Add<Label>("Explanation", {textLeft, top, textWidth, h2});
            explanation.SetMultiline(true);
            explanation.SetText(d.explanation);
            top += h2 + 10;
        }
        top = std::max(top, 72);
        int right = 440 - 16;
        auto button = [&](const char* name, const std::string& caption, MessageDialog::Result result) {
            auto& b = Add<PushButton>(name, {right - 90, top, 90, 26});
            b.SetCaption(caption);
            b.OnAction = [this, result] {
                answer = result;
                answered = true;
                Close();
            };
            right -= 100;
            return &b;
        };
        auto* action =
            button("ActionButton", d.actionCaption.empty() ? "OK" : d.actionCaption, MessageDialog::Result::Action);
        action->SetDefault(true);
        if (!d.cancelCaption.empty())
            button("CancelButton", d.cancelCaption, MessageDialog::Result::Cancel)->SetCancel(true);
        if (!d.alternateCaption.empty()) {
            right -= 40; // the alternate choice stands apart from the other two
            button("AlternateButton", d.alternateCaption, MessageDialog::Result::Alternate);
        }
        hasCancel = !d.cancelCaption.empty();
        SetSize(440, top + 26 + 16);
    }
    MessageDialog::Result Result() const {
        if (answered)
            return answer;
        return hasCancel ? MessageDialog::Result::Cancel : MessageDialog::Result::Action;
    }
    bool Event_KeyDown(const KeyEvent& key) override {
        // Without a cancel button, Escape closes the box as its only button would.
        if (key.Is(Keys::Escape) && !hasCancel) {
            Close();
            return true;
        }
        return false;
    }

private:
    MessageDialog::Result answer = MessageDialog::Result::Action;
    bool answered = false, hasCancel = false;
};

} // namespace

MessageDialog::Result MessageDialog::ShowModal() {
    if (gResponder)
        return gResponder(*this);
    MessageWindow window(*this);
    window.ShowModal();
    return window.Result();
}

void MessageDialog::SetResponder(std::function<Result(const MessageDialog&)> responder) {
    gResponder = std::move(responder);
}

void MsgBox(const std::string& message) {
    MessageDialog dialog;
    dialog.message = message;
    dialog.icon = MessageIcon::None;
    dialog.ShowModal();
}

} // namespace platform::gui
