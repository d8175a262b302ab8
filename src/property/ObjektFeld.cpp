#include "property/ObjektFeld.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/PopMenues.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/TextField.h"
#include "property/EinheitSpeichern.h"
#include "ui/DialogHilfsroutinenFelder.h"

namespace gui = platform::gui;

namespace ObjektFeld {

std::optional<std::int64_t> Testen(gui::TextField& feld, gui::BevelButton& menue, gui::Label& anzeige) {
    const auto nummer = EinheitSpeichern::ObjektNummer(feld.Text());
    const auto da = nummer ? DBInterface::DBExistsObjekteNummer(*nummer) : std::optional<bool>(false);
    if (!da || !*da) {
        anzeige.SetText(" ");
        return std::nullopt;
    }
    // A menu narrowed by an earlier text may lack the entry; for a property's number it lists them all.
    if (!DialogHilfsroutinen::Text2BevelAus(feld, menue, &anzeige)) {
        PopMenues::ErstelleBevelObjekte(menue, feld.Text());
        DialogHilfsroutinen::Text2BevelAus(feld, menue, &anzeige);
    }
    return nummer;
}

void FuelleMenue(gui::TextField& feld, gui::BevelButton& menue) {
    PopMenues::ErstelleBevelObjekte(menue, feld.Text());
}

bool Uebernimm(gui::TextField& feld, gui::BevelButton& menue) {
    const int i = menue.MenuValue();
    if (i < 0 || !menue.Enabled())
        return false;
    feld.SetText(menue.RowText(i).substr(0, 3));
    return true;
}

} // namespace ObjektFeld
