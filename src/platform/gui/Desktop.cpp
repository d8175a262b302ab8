#include "platform/gui/Desktop.h"

#include "platform/gui/Internal.h"

namespace platform::gui::Desktop {

namespace {
std::function<bool(const std::string&)> gOpener;
}

bool OpenURL(const std::string& uri) {
    if (uri.empty())
        return false;
    if (gOpener)
        return gOpener(uri);
    try {
        return Gio::AppInfo::launch_default_for_uri(uri);
    } catch (const Glib::Error&) {
        return false;
    }
}

bool OpenFile(const std::filesystem::path& path) {
    if (path.empty())
        return false;
    std::error_code ec;
    auto absolute = std::filesystem::absolute(path, ec);
    if (ec)
        return false;
    return OpenURL(Gio::File::create_for_path(absolute.string())->get_uri());
}

void SetOpener(std::function<bool(const std::string& uri)> opener) {
    gOpener = std::move(opener);
}

} // namespace platform::gui::Desktop
