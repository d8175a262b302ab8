#include "platform/gui/Printing.h"

#include <gtkmm.h>
#include <gtkmm/pagesetupunixdialog.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/RecordingGraphics.h"
#include "platform/gui/Internal.h"

namespace platform::gui::Printing {

namespace {

Gtk::Window* FrontToplevel() {
    platform::gui::Window* front = platform::gui::Window::FrontWindow();
    return front ? static_cast<Gtk::Window*>(&front->Impl()) : nullptr;
}

// Whether the key holds a text GTK can read (present and valid UTF-8).
bool HasText(const Glib::KeyFile& file, const char* group, const char* key) {
    try {
        file.get_string(group, key);
        return true;
    } catch (const Glib::Error&) {
        return false;
    }
}

} // namespace

struct PageSetup::Impl {
    Glib::RefPtr<Gtk::PageSetup> page = Gtk::PageSetup::create();
    Glib::RefPtr<Gtk::PrintSettings> settings = Gtk::PrintSettings::create();
    int maxResolution = 0;

    int Held(int dpi) const { return maxResolution > 0 ? std::min(dpi, maxResolution) : dpi; }
    // A printer's resolution may be stored for both directions at once or for each.
    int Resolution(const char* key) const {
        return settings->has_key(key) ? settings->get_int(key) : settings->get_resolution();
    }
};

PageSetup::PageSetup() : impl_(std::make_unique<Impl>()) {}

PageSetup::~PageSetup() = default;

PageSetup::PageSetup(const PageSetup& other) : impl_(std::make_unique<Impl>()) {
    *this = other;
}

PageSetup& PageSetup::operator=(const PageSetup& other) {
    if (this != &other) {
        impl_->page = other.impl_->page->copy();
        impl_->settings = other.impl_->settings->copy();
        impl_->maxResolution = other.impl_->maxResolution;
    }
    return *this;
}

std::string PageSetup::ToText() const {
    Glib::KeyFile file;
    impl_->page->save_to_key_file(file);
    impl_->settings->save_to_key_file(file);
    return file.to_data();
}

bool PageSetup::FromText(const std::string& text) {
    if (text.empty())
        return false;
    try {
        Glib::KeyFile file;
        if (!file.load_from_data(text))
            return false;
        // GTK reads a paper named by its PPD name without a readable name or display name through a
        // null pointer and ends the program; such a stored text holds no set-up the program wrote.
        if (file.has_group("Page Setup") && HasText(file, "Page Setup", "PPDName") &&
            !HasText(file, "Page Setup", "Name") && !HasText(file, "Page Setup", "DisplayName"))
            return false;
        auto page = Gtk::PageSetup::create_from_key_file(file);
        Glib::RefPtr<Gtk::PrintSettings> settings = Gtk::PrintSettings::create();
        if (file.has_group("Print Settings"))
            settings = Gtk::PrintSettings::create_from_key_file(file);
        if (!page || !settings)
            return false;
        impl_->page = page;
        impl_->settings = settings;
        return true;
    } catch (const Glib::Error&) {
        return false;
    }
}

void PageSetup::SetMaxResolution(int dpi) {
    impl_->maxResolution = dpi;
    // The printer is asked for no more than it may use, so its driver renders at that resolution too.
    if (dpi > 0) {
        const int x = impl_->Resolution("resolution-x"), y = impl_->Resolution("resolution-y");
        if (x > dpi || y > dpi)
            impl_->settings->set_resolution_xy(std::min(x, dpi), std::min(y, dpi));
    }
}

int PageSetup::HorizontalResolution() const {
    return impl_->Held(impl_->Resolution("resolution-x"));
}

int PageSetup::VerticalResolution() const {
    return impl_->Held(impl_->Resolution("resolution-y"));
}

double PageSetup::PageLeft() const {
    return -impl_->page->get_left_margin(Gtk::UNIT_POINTS);
}

double PageSetup::PageTop() const {
    return -impl_->page->get_top_margin(Gtk::UNIT_POINTS);
}

double PageSetup::PaperWidth() const {
    return impl_->page->get_paper_width(Gtk::UNIT_POINTS);
}

double PageSetup::PaperHeight() const {
    return impl_->page->get_paper_height(Gtk::UNIT_POINTS);
}

bool PageSetup::Landscape() const {
    const auto o = impl_->page->get_orientation();
    return o == Gtk::PAGE_ORIENTATION_LANDSCAPE || o == Gtk::PAGE_ORIENTATION_REVERSE_LANDSCAPE;
}

bool ShowPageSetupDialog(PageSetup& setup, const std::string& title) {
    auto& d = setup.Internal();
    Gtk::PageSetupUnixDialog dialog(title);
    if (Gtk::Window* parent = FrontToplevel())
        dialog.set_transient_for(*parent);
    dialog.set_modal(true);
    dialog.set_page_setup(d.page);
    dialog.set_print_settings(d.settings);
    const int response = dialog.run();
    dialog.hide();
    if (response != Gtk::RESPONSE_OK)
        return false;
    d.page = dialog.get_page_setup()->copy();
    if (auto settings = dialog.get_print_settings())
        d.settings = settings->copy();
    return true;
}

PrintResult Print(PageSetup& setup, const std::string& jobName, const std::function<void()>& dialogClosed,
                  const std::function<void(PrintGraphics& graphics)>& document) {
    auto& d = setup.Internal();
    auto operation = Gtk::PrintOperation::create();
    operation->set_job_name(jobName);
    operation->set_default_page_setup(d.page);
    operation->set_print_settings(d.settings);
    operation->set_unit(Gtk::UNIT_POINTS);

    bool closed = false;
    std::exception_ptr failure;
    std::unique_ptr<RecordingGraphics> recording;
    double scale = 1;
    int width = 0, height = 0;

    auto beginPrint = [&](const Glib::RefPtr<Gtk::PrintContext>& context) {
        closed = true;
        try {
            if (dialogClosed)
                dialogClosed();
            d.settings = operation->get_print_settings()->copy();
            const int resolution = std::max(1, std::max(setup.HorizontalResolution(), setup.VerticalResolution()));
            // The context counts in points; the document counts in dots of the resolution.
            scale = 72.0 / resolution;
            width = static_cast<int>(std::trunc(context->get_width() / scale));
            height = static_cast<int>(std::trunc(context->get_height() / scale));
            auto cr = context->get_cairo_context();
            cr->save();
            cr->scale(scale, scale);
            {
                CairoPrintGraphics measurer(cr->cobj(), width, height);
                recording = std::make_unique<RecordingGraphics>(width, height, measurer);
                document(*recording);
                recording->SetMeasurer(nullptr);
            }
            cr->restore();
            operation->set_n_pages(std::max(1, recording->Page()));
        } catch (...) {
            failure = std::current_exception();
            operation->cancel();
        }
    };
    auto drawPage = [&](const Glib::RefPtr<Gtk::PrintContext>& context, int page) {
        if (!recording || failure)
            return;
        try {
            auto cr = context->get_cairo_context();
            cr->save();
            cr->scale(scale, scale);
            CairoPrintGraphics graphics(cr->cobj(), width, height);
            recording->Replay(page + 1, graphics);
            cr->restore();
        } catch (...) {
            failure = std::current_exception();
            operation->cancel();
        }
    };
    operation->signal_begin_print().connect(beginPrint);
    operation->signal_draw_page().connect(drawPage);

    Gtk::PrintOperationResult result = Gtk::PRINT_OPERATION_RESULT_ERROR;
    try {
        if (Gtk::Window* parent = FrontToplevel())
            result = operation->run(Gtk::PRINT_OPERATION_ACTION_PRINT_DIALOG, *parent);
        else
            result = operation->run(Gtk::PRINT_OPERATION_ACTION_PRINT_DIALOG);
    } catch (const Glib::Error&) {
        result = Gtk::PRINT_OPERATION_RESULT_ERROR;
    }
    if (!closed && dialogClosed)
        dialogClosed();
    if (failure)
        std::rethrow_exception(failure);
    switch (result) {
    case Gtk::PRINT_OPERATION_RESULT_APPLY:
    case Gtk::PRINT_OPERATION_RESULT_IN_PROGRESS:
        return PrintResult::Printed;
    case Gtk::PRINT_OPERATION_RESULT_CANCEL:
        return PrintResult::Cancelled;
    default:
        return PrintResult::Failed;
    }
}

} // namespace platform::gui::Printing
