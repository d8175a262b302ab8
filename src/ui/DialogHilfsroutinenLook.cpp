#include "ui/DialogHilfsroutinenLook.h"

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ScreenStyle.h"
#include "ui/FieldRules.h"

namespace DialogHilfsroutinen {

int InitLinuxGTK3() {
    return InitLinuxGTK3(Hilfsroutinen::GetLinuxDistribution());
}

int InitLinuxGTK3(const std::string& distributionDescription) {
    int installed = 0;
    for (const std::string& rule : FieldRules::DesktopStyleRules(distributionDescription))
        if (platform::gui::ScreenStyle::AddRule(rule))
            ++installed;
    return installed;
}

void KorrigiereCheckBoxPos(platform::gui::CheckBox& box) {
    if (!GlobaleDaten::VorEin)
        return;
    const int shift = FieldRules::CheckBoxShift(GlobaleDaten::VorEin->GetLinuxDistribution());
    if (shift != 0)
        box.SetLeft(box.Left() - shift);
}

// The dark look of this desktop comes from its theme; the controls need nothing of their own.
void SetzeDarkMode(platform::gui::TextArea&) {}
void SetzeBevelDarkIcon(platform::gui::BevelButton&, const platform::Picture&) {}
void SetzeCanvasDarkIcon(platform::gui::Canvas&, const platform::Picture&) {}
void SetzeBevelDarkButton(platform::gui::BevelButton&) {}
void SetzeBevelDarkValue(platform::gui::BevelButton&) {}
void SetzeBevelDarkMenu(platform::gui::BevelButton&) {}

} // namespace DialogHilfsroutinen
