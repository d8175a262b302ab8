#include "platform/gui/FileDialog.h"

#include "platform/gui/Internal.h"

namespace platform::gui::FileDialog {

namespace {

std::function<std::optional<std::filesystem::path>(const Request&)> gResponder;

std::optional<std::filesystem::path> Run(const Request& request) {
    if (gResponder)
        return gResponder(request);
    Gtk::FileChooserAction action = request.kind == Kind::Open   ? Gtk::FILE_CHOOSER_ACTION_OPEN
                                    : request.kind == Kind::Save ? Gtk::FILE_CHOOSER_ACTION_SAVE
                                                                 : Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER;
    Gtk::FileChooserDialog dialog(request.title, action);
    if (auto* front = Window::FrontWindow(); front && front->Visible())
        dialog.set_transient_for(front->Impl());
    dialog.set_modal(true);
    dialog.add_button("_Cancel", Gtk::RESPONSE_CANCEL);
    dialog.add_button(request.kind == Kind::Save ? "_Save" : (request.kind == Kind::Folder ? "_Select" : "_Open"),
                      Gtk::RESPONSE_ACCEPT);
    dialog.set_default_response(Gtk::RESPONSE_ACCEPT);
    dialog.set_local_only(true);
    if (request.kind == Kind::Save) {
        dialog.set_do_overwrite_confirmation(true);
        if (!request.suggestedName.empty())
            dialog.set_current_name(request.suggestedName);
    }
    if (!request.initialFolder.empty())
        dialog.set_current_folder(request.initialFolder.string());
    for (const auto& f : request.filters) {
        auto filter = Gtk::FileFilter::create();
        filter->set_name(f.name);
        for (const auto& pattern : f.patterns)
            filter->add_pattern(pattern);
        dialog.add_filter(filter);
    }
    if (dialog.run() != Gtk::RESPONSE_ACCEPT)
        return std::nullopt;
    std::string file = dialog.get_filename();
    if (file.empty())
        return std::nullopt;
    return std::filesystem::path(file);
}

} // namespace

std::optional<std::filesystem::path> OpenFile(const std::string& title, const std::vector<Filter>& filters,
                                              const std::filesystem::path& initialFolder) {
    return Run({Kind::Open, title, {}, filters, initialFolder});
}

std::optional<std::filesystem::path> SaveFile(const std::string& title, const std::string& suggestedName,
                                              const std::vector<Filter>& filters,
                                              const std::filesystem::path& initialFolder) {
    return Run({Kind::Save, title, suggestedName, filters, initialFolder});
}

std::optional<std::filesystem::path> SelectFolder(const std::string& title,
                                                  const std::filesystem::path& initialFolder) {
    return Run({Kind::Folder, title, {}, {}, initialFolder});
}

void SetResponder(std::function<std::optional<std::filesystem::path>(const Request&)> responder) {
    gResponder = std::move(responder);
}

} // namespace platform::gui::FileDialog
