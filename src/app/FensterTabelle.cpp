#include "app/FensterTabelle.h"

#include "core/Debug.h"
#include "core/TransactionScope.h"

namespace FensterTabelle {

namespace {

std::map<std::string, Zugriff>& Zugriffe() {
    static std::map<std::string, Zugriff> zugriffe;
    return zugriffe;
}

using R = RefreshZeile;

const std::vector<RefreshZeile> kRefresh = {
    {1, "Banking", nullptr, "Banking", R::Liste},
    {2, "Buchen", nullptr, "Buchen", R::EditorEinName},
    {3, "Ausgleichen", nullptr, "Ausgleichen", R::Liste},
    {4, "KostErfassAnzeigen", nullptr, "KostErfassAnzeigen", R::Liste},
    {5, "KostErfassEinfuegen", "KostErfassAendern", "KostErfassBearbeiten", R::Editor},
    {6, "ZaehlerErfassAnzeigen", nullptr, "ZaehlerErfassAnzeigen", R::Liste},
    {7, "ZaehlerErfassEinfuegen", "ZaehlerErfassAendern", "ZaehlerErfassBearbeiten", R::Editor},
    {8, "ZahlungErfassAnzeigen", nullptr, "ZahlungErfassAnzeigen", R::Liste},
    {9, "ZahlungErfassEinfuegen", "ZahlungErfassAendern", "ZahlungErfassBearbeiten", R::Editor},
    {10, "AbrechnungsListe", nullptr, "AbrechnungAnzeigen", R::Liste},
    {11, "AbrechnungEinfuegen", "AbrechnungAendern", "AbrechnungBearbeiten", R::Editor},
    {12, "WiPlanListe", nullptr, "WiPlanAnzeigen", R::Liste},
    {13, "WiPlanEinfuegen", "WiPlanAendern", "WiPlanBearbeiten", R::Editor},
    {14, "BetraegeAnzeigen", nullptr, "BetraegeAnzeigen", R::Liste},
    {15, "BetragBearbeiten", nullptr, "BetragBearbeiten", R::EditorEinName},
    {16, "Kontenplan", nullptr, "Kontenplan", R::Liste},
    {17, "KontoEinfuegen", "KontoAendern", "KontoBearbeiten", R::Editor},
    {18, "SteuerSchlListe", nullptr, "SteuerSchlAnzeigen", R::Liste},
    {19, "SteuerSchlEinfuegen", "SteuerSchlAendern", "SteuerSchlBearbeiten", R::Editor},
    {20, "KostStellListe", nullptr, "KostStellAnzeigen", R::Liste},
    {21, "KostStellEinfuegen", "KostStellAendern", "KostStellBearbeiten", R::Editor},
    {22, "PersKtoListe", nullptr, "PersKtoAnzeigen", R::Liste},
    {23, "PersKtoEinfuegen", "PersKtoAendern", "PersKtoBearbeiten", R::Editor},
    {24, "DaBuListe", nullptr, "DaBuAnzeigen", R::Liste},
    {25, "DaBuEinfuegen", "DaBuAendern", "DaBuBearbeiten", R::Editor},
    {26, "SollStellListe", nullptr, "SollStellAnzeigen", R::Liste},
    {27, "SollStellEinfuegen", "SollStellAendern", "SollStellBearbeiten", R::Editor},
    {28, "ObjektAnzeigen", nullptr, "ObjektAnzeigen", R::Liste},
    {29, "ObjektEinfuegen", "ObjektAendern", "ObjektBearbeiten", R::Editor},
    {30, "EinheitAnzeigen", nullptr, "EinheitAnzeigen", R::Liste},
    {31, "EinheitEinfuegen", "EinheitAendern", "EinheitBearbeiten", R::Editor},
    {32, "KonstantenAnzeigen", nullptr, "KonstantenAnzeigen", R::Liste},
    {33, "KonstantenEinfuegen", "KonstantenAendern", "KonstantenBearbeiten", R::Editor},
    {34, "KostenAnzeigen", nullptr, "KostenAnzeigen", R::Liste},
    {35, "KostenEinfuegen", "KostenAendern", "KostenBearbeiten", R::Editor},
    {36, "ZaehlerAnzeigen", nullptr, "ZaehlerAnzeigen", R::Liste},
    {37, "ZaehlerEinfuegen", "ZaehlerAendern", "ZaehlerBearbeiten", R::Editor},
    {38, "ZahlungenAnzeigen", nullptr, "ZahlungenAnzeigen", R::Liste},
    {39, "ZahlungEinfuegen", "ZahlungAendern", "ZahlungBearbeiten", R::Editor},
    {40, "TexteAnzeigen", nullptr, "TexteAnzeigen", R::Liste},
    {41, "TexteEinfuegen", "TexteAendern", "TexteBearbeiten", R::Editor},
    {42, "FunktionenAnzeigen", nullptr, "FunktionenAnzeigen", R::Liste},
    {43, "FunktionenEinfuegen", "FunktionenAendern", "FunktionenBearbeiten", R::Editor},
    {44, "VerteilSchlAnzeigen", nullptr, "VerteilSchlAnzeigen", R::Liste},
    {45, "VerteilSchlEinfuegen", "VerteilSchlAendern", "VerteilSchlBearbeiten", R::Editor},
    {46, "Journal", nullptr, "Journal", R::Liste},
    {47, "KontenAbfrage", nullptr, "KontenAbfrage", R::Liste},
    {48, "KontenUebersicht", nullptr, "KontenUebersicht", R::Liste},
    {49, "KostenUebersicht", nullptr, "KostenUebersicht", R::Liste},
    {50, "ZaehlerUebersicht", nullptr, "ZaehlerUebersicht", R::Liste},
    {51, "ZahlungsUebersicht", nullptr, "ZahlungsUebersicht", R::Liste},
    {52, "GuVListe", nullptr, "GuVListe", R::Liste},
    {53, "Saldenliste", nullptr, "Saldenliste", R::Liste},
    {54, "PersKontenAbfrage", nullptr, "PersKontenAbfrage", R::Liste},
    {55, "OffenePosten", nullptr, "OffenePosten", R::Liste},
    {56, "OPListe", nullptr, "OPListe", R::Liste},
    {57, "KostStellAbfrage", nullptr, "KostStellAbfrage", R::Liste},
    {58, "KostStellAuswertKonto", nullptr, "KostStellAuswertKonto", R::Liste},
    {59, "KostStellAuswertKostSt", nullptr, "KostStellAuswertKostSt", R::Liste},
    {60, "Objektstruktur", nullptr, "Objektstruktur", R::Liste},
    {61, "MahnListe", nullptr, "MahnListe", R::Liste},
};

using M = MerkZeile;

MerkZeile Familie(const char* liste, const char* listeKlasse, const char* einfuegen, const char* aendern,
                  const char* editorKlasse, const char* erstellen = nullptr) {
    return {M::Familie, liste, listeKlasse, einfuegen, aendern, editorKlasse, erstellen};
}
MerkZeile Einzel(const char* name, const char* klasse, M::Regel regel = M::Einzel) {
    return {regel, name, klasse, nullptr, nullptr, nullptr, nullptr};
}

const std::vector<MerkZeile> kMerk = {
    Einzel("Banking", "Banking", M::NurBearbeiter),
    Einzel("Buchen", "Buchen", M::Buchen),
    Einzel("Ausgleichen", "Ausgleichen", M::NurBearbeiter),
    Familie("KostErfassAnzeigen", "KostErfassAnzeigen", "KostErfassEinfuegen", "KostErfassAendern",
            "KostErfassBearbeiten"),
    Familie("ZaehlerErfassAnzeigen", "ZaehlerErfassAnzeigen", "ZaehlerErfassEinfuegen", "ZaehlerErfassAendern",
            "ZaehlerErfassBearbeiten"),
    Familie("ZahlungErfassAnzeigen", "ZahlungErfassAnzeigen", "ZahlungErfassEinfuegen", "ZahlungErfassAendern",
            "ZahlungErfassBearbeiten"),
    Familie("AbrechnungsListe", "AbrechnungAnzeigen", "AbrechnungEinfuegen", "AbrechnungAendern",
            "AbrechnungBearbeiten", "AbrechnungErstellen"),
    Familie("WiPlanListe", "WiPlanAnzeigen", "WiPlanEinfuegen", "WiPlanAendern", "WiPlanBearbeiten", "WiPlanErstellen"),
    {M::Betraege, "BetraegeAnzeigen", "BetraegeAnzeigen", "BetragBearbeiten", nullptr, "BetragBearbeiten", nullptr},
    Einzel("VoreinMenue", "VoreinMenue", M::NurLoeschen),
    Einzel("DruckLayout", "DruckLayout", M::DruckLayout),
    Familie("Kontenplan", "Kontenplan", "KontoEinfuegen", "KontoAendern", "KontoBearbeiten"),
    Familie("SteuerSchlListe", "SteuerSchlAnzeigen", "SteuerSchlEinfuegen", "SteuerSchlAendern",
            "SteuerSchlBearbeiten"),
    Familie("KostStellListe", "KostStellAnzeigen", "KostStellEinfuegen", "KostStellAendern", "KostStellBearbeiten"),
    Familie("PersKtoListe", "PersKtoAnzeigen", "PersKtoEinfuegen", "PersKtoAendern", "PersKtoBearbeiten"),
    Familie("DaBuListe", "DaBuAnzeigen", "DaBuEinfuegen", "DaBuAendern", "DaBuBearbeiten"),
    Familie("SollStellListe", "SollStellAnzeigen", "SollStellEinfuegen", "SollStellAendern", "SollStellBearbeiten"),
    Familie("ObjektAnzeigen", "ObjektAnzeigen", "ObjektEinfuegen", "ObjektAendern", "ObjektBearbeiten"),
    Familie("EinheitAnzeigen", "EinheitAnzeigen", "EinheitEinfuegen", "EinheitAendern", "EinheitBearbeiten"),
    {M::NutzerEinheit, nullptr, nullptr, "NutzerEinheitEinfuegen", "NutzerEinheitAendern", "NutzerEinheitBearbeiten",
     nullptr},
    Familie("KonstantenAnzeigen", "KonstantenAnzeigen", "KonstantenEinfuegen", "KonstantenAendern",
            "KonstantenBearbeiten"),
    Familie("KostenAnzeigen", "KostenAnzeigen", "KostenEinfuegen", "KostenAendern", "KostenBearbeiten"),
    Familie("ZahlungenAnzeigen", "ZahlungenAnzeigen", "ZahlungEinfuegen", "ZahlungAendern", "ZahlungBearbeiten"),
    Familie("ZaehlerAnzeigen", "ZaehlerAnzeigen", "ZaehlerEinfuegen", "ZaehlerAendern", "ZaehlerBearbeiten"),
    Familie("TexteAnzeigen", "TexteAnzeigen", "TexteEinfuegen", "TexteAendern", "TexteBearbeiten"),
    Familie("FunktionenAnzeigen", "FunktionenAnzeigen", "FunktionenEinfuegen", "FunktionenAendern",
            "FunktionenBearbeiten"),
    Familie("VerteilSchlAnzeigen", "VerteilSchlAnzeigen", "VerteilSchlEinfuegen", "VerteilSchlAendern",
            "VerteilSchlBearbeiten"),
    Einzel("Journal", "Journal"),
    Einzel("KontenAbfrage", "KontenAbfrage"),
    Einzel("KontenUebersicht", "KontenUebersicht"),
    Einzel("KostenUebersicht", "KostenUebersicht"),
    Einzel("ZaehlerUebersicht", "ZaehlerUebersicht"),
    Einzel("ZahlungsUebersicht", "ZahlungsUebersicht"),
    Einzel("GuVListe", "GuVListe"),
    Einzel("Saldenliste", "Saldenliste"),
    Einzel("PersKontenAbfrage", "PersKontenAbfrage"),
    Einzel("OffenePosten", "OffenePosten"),
    Einzel("OPListe", "OPListe"),
    Einzel("KostStellAbfrage", "KostStellAbfrage"),
    Einzel("KostStellAuswertKonto", "KostStellAuswertKonto"),
    Einzel("KostStellAuswertKostSt", "KostStellAuswertKostSt"),
    Einzel("Objektstruktur", "Objektstruktur"),
    Einzel("MahnListe", "MahnListe"),
};

void Zeige(const char* klasse, bool aktualisieren) {
    if (AppFenster* f = Instanz(klasse)) {
        f->Show();
        if (aktualisieren)
            f->Aktualisiere();
    }
}

void Schliesse(const char* klasse) {
    if (AppFenster* f = Instanz(klasse))
        f->Close();
}

// A flag that is not set is left as it is: a start after a quit with few windows open writes next to
// nothing.
void Loesche(const Umgebung& u, const char* name) {
    if (name && u.istOffen(name))
        u.resetOffen(name);
}

// Reopen walk of a single window: shown and refreshed when its flag is set.
void OeffneEinzeln(const Umgebung& u, const MerkZeile& z) {
    if (u.istOffen(z.liste))
        Zeige(z.listeKlasse, true);
}

} // namespace

void Registriere(const std::string& klasse, Zugriff zugriff) {
    Zugriffe()[klasse] = std::move(zugriff);
}

void Entferne(const std::string& klasse) {
    Zugriffe().erase(klasse);
}

void EntferneAlle() {
    Zugriffe().clear();
}

bool IstRegistriert(const std::string& klasse) {
    return Zugriffe().count(klasse) != 0;
}

AppFenster* Instanz(const std::string& klasse) {
    auto it = Zugriffe().find(klasse);
    if (it == Zugriffe().end() || !it->second) {
        Debug::SchreibeDebug("The window " + klasse + " is not part of this build; nothing was opened");
        return nullptr;
    }
    return &it->second();
}

const std::vector<RefreshZeile>& RefreshTabelle() {
    return kRefresh;
}

const std::vector<MerkZeile>& MerkTabelle() {
    return kMerk;
}

void Aktualisieren(const Umgebung& u, bool mitStamm, bool auchVorne) {
    for (const RefreshZeile& z : kRefresh) {
        if (!mitStamm && z.schritt >= 16 && z.schritt <= 45)
            continue;
        if (z.art == R::Liste) {
            if (u.istOffen(z.name))
                if (AppFenster* f = Instanz(z.klasse))
                    f->Aktualisiere();
            continue;
        }
        bool offen = u.istOffen(z.name);
        if (!offen && z.aendern)
            offen = u.istOffen(z.aendern);
        if (!offen)
            continue;
        AppFenster* f = Instanz(z.klasse);
        if (!f)
            continue;
        const void* vorne = u.fensterAnPosition(1);
        if (f->Identitaet() != vorne || auchVorne)
            f->Aktualisiere();
    }
}

void FensterOeffnen(const Umgebung& u) {
    // The flags of the windows that do not come back first, all in one transaction; then the windows
    // that do, each of which may run its own actions.
    {
        TransactionScope scope;
        for (const MerkZeile& z : kMerk) {
            switch (z.regel) {
            case M::Familie:
                Loesche(u, z.erstellen);
                Loesche(u, z.einfuegen);
                Loesche(u, z.aendern);
                break;
            case M::Betraege:
                Loesche(u, z.liste);
                Loesche(u, z.einfuegen);
                break;
            case M::NurLoeschen:
            case M::DruckLayout:
                // The designer is never brought back at a start: its flag is to be set only while it is open.
                Loesche(u, z.liste);
                break;
            case M::NutzerEinheit:
                Loesche(u, z.einfuegen);
                Loesche(u, z.aendern);
                break;
            case M::Einzel:
            case M::NurBearbeiter:
            case M::Buchen:
                break;
            }
        }
        if (!scope.Commit())
            Debug::SchreibeDebug("The open flags of the windows were not cleared");
    }
    for (const MerkZeile& z : kMerk) {
        switch (z.regel) {
        case M::Familie:
            OeffneEinzeln(u, z);
            break;
        case M::Einzel:
            OeffneEinzeln(u, z);
            break;
        case M::NurBearbeiter:
            if (u.bearbeiter())
                OeffneEinzeln(u, z);
            break;
        case M::Buchen:
            // The booking window comes back as it was left; a refresh would renumber its voucher.
            if (u.istOffen(z.liste) && u.bearbeiter())
                Zeige(z.listeKlasse, false);
            break;
        case M::Betraege:
        case M::NurLoeschen:
        case M::DruckLayout:
        case M::NutzerEinheit:
            break;
        }
    }
}

void FensterSchliessen(const Umgebung& u) {
    for (const MerkZeile& z : kMerk) {
        switch (z.regel) {
        case M::Familie:
            if (u.istOffen(z.liste))
                Schliesse(z.listeKlasse);
            [[fallthrough]];
        case M::NutzerEinheit:
            if (u.istOffen(z.einfuegen) || u.istOffen(z.aendern))
                Schliesse(z.editorKlasse);
            break;
        case M::Einzel:
        case M::NurBearbeiter:
        case M::Buchen:
        case M::DruckLayout:
            if (u.istOffen(z.liste))
                Schliesse(z.listeKlasse);
            break;
        case M::Betraege:
            if (u.istOffen(z.liste))
                Schliesse(z.listeKlasse);
            if (u.istOffen(z.einfuegen))
                Schliesse(z.editorKlasse);
            break;
        case M::NurLoeschen:
            break;
        }
    }
}

void FensterZuruecksetzen(const Umgebung& u) {
    TransactionScope scope;
    for (const MerkZeile& z : kMerk) {
        Loesche(u, z.liste);
        Loesche(u, z.einfuegen);
        Loesche(u, z.aendern);
        // A creation dialog's flag left by an ended run would keep the list's creation buttons disabled.
        Loesche(u, z.erstellen);
    }
    if (!scope.Commit())
        Debug::SchreibeDebug("The open flags of the windows were not cleared");
}

} // namespace FensterTabelle
