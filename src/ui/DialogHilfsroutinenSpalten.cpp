#include "ui/DialogHilfsroutinenSpalten.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/ListBox.h"
#include "ui/DialogHilfsroutinenListen.h"
#include "ui/dialogs/WarnMeldung.h"
#include "ui/helpers/HelperLogic.h"

namespace DialogHilfsroutinen {

std::string GetSpaltenKontoNutzer(const std::string& mitKonten, const std::string& ohneKonten) {
    return DBInterface::DBAvailKonten() ? mitKonten : ohneKonten;
}

void SpaltenExportWarnung(const std::string& header, const platform::gui::ListBox& list) {
    // The mode is asked as the columns were built (FensterRoutinen::SetzeSpaltenTitel), so that the two
    // counts agree whenever no column is hidden.
    const std::int64_t angeboten = ui::HelperLogic::ColumnCount(header, DBInterface::DBAvailKonten());
    if (angeboten == list.ColumnCount())
        return;
    if (GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetWarnMeldung(1))
        return;
    WarnMeldung warnung;
    warnung.SetzeWert(StringUtils::ErsetzeText(ResSpaltenWarnTitel()),
                      StringUtils::ErsetzeText(ResSpaltenWarnMeldung()), 1);
    warnung.ShowModal();
}

void SchreibeListenHintergrund(platform::gui::Graphics& g, int row) {
    auto& vorEin = GlobaleDaten::VorEin;
    const bool stripes = vorEin ? vorEin->GetListHintergrund() : true;
    const GlobaleDaten::Color c = vorEin ? vorEin->GetListFarbe() : GlobaleDaten::Color{237, 243, 254};
    SchreibeListenHintergrund(g, row, stripes, platform::gui::Color{c.red, c.green, c.blue});
}

} // namespace DialogHilfsroutinen
