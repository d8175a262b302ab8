#include "clients/ProgrammBilder.h"

#include <memory>

#include "core/StringUtils.h"
#include "platform/Files.h"
#include "platform/PictureFile.h"
#include "platform/gui/Canvas.h"

namespace ProgrammBilder {

std::optional<platform::Picture> Lade(const std::string& datei) {
    const auto pfad = platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner() / datei;
    if (!platform::Files::Exists(pfad))
        return std::nullopt;
    return platform::PictureFile::Read(pfad);
}

void Zeige(platform::gui::Canvas& canvas, const std::string& datei) {
    // Read once per canvas: the picture does not change while the window is open.
    auto bild = std::make_shared<std::optional<platform::Picture>>(Lade(datei));
    canvas.OnPaint = [bild](platform::gui::Graphics& g) {
        if (*bild)
            platform::gui::Canvas::DrawPicture(g, **bild, 0, 0);
    };
}

} // namespace ProgrammBilder
