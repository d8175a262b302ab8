#include "core/MandantDaten.h"

#include "core/Debug.h"
#include "platform/db/Database.h"

namespace MandantDaten {

const std::vector<std::string>& Tabellen() {
    static const std::vector<std::string> tables = {"Abrechnungen",
                                                    "AbrechPositionen",
                                                    "BankXItems",
                                                    "BankZuweisung",
                                                    "BankZuweisungSplitt",
                                                    "BankZuweisungMehrfach",
                                                    "BestandSach",
                                                    "BestandPers",
                                                    "Buchungen",
                                                    "DauerBuchungen",
                                                    "Dokumente",
                                                    "Einheiten",
                                                    "FestTexte",
                                                    "Funktionen",
                                                    "Konstanten",
                                                    "KonstantenWerte",
                                                    "Konten",
                                                    "Kosten",
                                                    "KostenWerte",
                                                    "Kostenstellen",
                                                    "Layout",
                                                    "Nutzer",
                                                    "OP",
                                                    "Objekte",
                                                    "Personenkonten",
                                                    "SollStellungen",
                                                    "StandardBuchungen",
                                                    "StandardMehrfachBuch",
                                                    "StandardSplittBuch",
                                                    "StandardVerteilSchluessel",
                                                    "SteuerSchluessel",
                                                    "SummePers",
                                                    "SummeSachHaben",
                                                    "SummeSachSoll",
                                                    "SummeSachWert",
                                                    "Texte",
                                                    "TextInhalte",
                                                    "VerteilSchluessel",
                                                    "Wirtschaftsplan",
                                                    "WiPlanPositionen",
                                                    "Voreinstellung",
                                                    "Zahlungen",
                                                    "ZahlungBetraege",
                                                    "Zaehler",
                                                    "ZaehlerStaende"};
    return tables;
}

bool LoescheOhneCommit(platform::db::Connection& db, const std::string& name) {
    bool ok = true;
    for (const auto& table : Tabellen()) {
        db.Execute("DELETE FROM " + table + " WHERE Mandant = ?", {name});
        ok = !Debug::DBErrorDebug(db) && ok;
    }
    return ok;
}

} // namespace MandantDaten
