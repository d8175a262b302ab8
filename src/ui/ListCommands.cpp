#include "ui/ListCommands.h"

#include "core/Debug.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Window.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/dialogs/SpaltenAuswahl.h"

namespace ListCommands {

namespace gui = platform::gui;

namespace {

const char* Name(Export art) {
    switch (art) {
    case Export::Datei:
        return "file";
    case Export::XML:
        return "XML";
    case Export::HTML:
        return "HTML";
    case Export::PDF:
        return "PDF";
    case Export::Excel:
        return "spreadsheet";
    case Export::Clipboard:
        return "clipboard";
    }
    return "";
}

const char* Name(Import quelle) {
    switch (quelle) {
    case Import::Datei:
        return "file";
    case Import::XML:
        return "XML";
    case Import::Excel:
        return "spreadsheet";
    case Import::Clipboard:
        return "clipboard";
    }
    return "";
}

Routinen Vorgaben() {
    Routinen r;
    r.druckeListe = [](gui::ListBox&, const std::string& titel, bool) {
        Debug::SchreibeDebug("List printing is not part of this build; \"" + titel + "\" was not printed");
    };
    r.exportiere = [](Export art, gui::ListBox&, const std::string& titel, bool, bool) {
        Debug::SchreibeDebug(std::string("The ") + Name(art) + " export is not part of this build; \"" + titel +
                             "\" was not exported");
    };
    r.importiere = [](Import quelle, const std::string& tabellenArt, const std::string&) {
        Debug::SchreibeDebug(std::string("The ") + Name(quelle) + " import is not part of this build; nothing was " +
                             "imported into " + tabellenArt);
    };
    r.finde = [](gui::ListBox&) {
        Debug::SchreibeDebug("The find window is not part of this build");
        return std::string();
    };
    r.findeErneut = [](gui::ListBox&, const std::string& parameter) {
        Debug::SchreibeDebug("Find again is not part of this build");
        return parameter;
    };
    r.spalten = [](const std::string& header, const std::string& fensterName) {
        SpaltenAuswahl auswahl;
        auswahl.Setze(header, fensterName);
        auswahl.ShowModal();
    };
    r.spaltenWarnung = [](const std::string& header, const gui::ListBox& liste) {
        DialogHilfsroutinen::SpaltenExportWarnung(header, liste);
    };
    return r;
}

Routinen& Speicher() {
    static Routinen routinen = Vorgaben();
    return routinen;
}

template <class F> void Uebernimm(F& ziel, const F& quelle) {
    if (quelle)
        ziel = quelle;
}

void Setze(gui::Window& fenster, const char* name, bool enabled) {
    if (auto bar = fenster.MenuBar())
        if (auto item = bar->FindItem(name))
            item->SetEnabled(enabled);
}

} // namespace

Routinen& Aktuell() {
    return Speicher();
}

void Installiere(const Routinen& r) {
    Routinen& z = Speicher();
    Uebernimm(z.druckeListe, r.druckeListe);
    Uebernimm(z.exportiere, r.exportiere);
    Uebernimm(z.importiere, r.importiere);
    Uebernimm(z.finde, r.finde);
    Uebernimm(z.findeErneut, r.findeErneut);
    Uebernimm(z.spalten, r.spalten);
    Uebernimm(z.spaltenWarnung, r.spaltenWarnung);
}

void Zuruecksetzen() {
    Speicher() = Vorgaben();
}

ListenBefehle::ListenBefehle(Beschreibung beschreibung) : b_(std::move(beschreibung)) {}

void ListenBefehle::AddMenuHandlers() {
    struct Eintrag {
        const char* name;
        bool (ListenBefehle::*handler)();
    };
    static const Eintrag kEintraege[] = {
        {"AblageSchliessen", &ListenBefehle::_AblageSchliessen_Action},
        {"AblageDrucken", &ListenBefehle::_AblageDrucken_Action},
        {"ExportierenDatei", &ListenBefehle::_ExportierenDatei_Action},
        {"ExportierenXMLDatei", &ListenBefehle::_ExportierenXMLDatei_Action},
        {"ExportierenHTML", &ListenBefehle::_ExportierenHTML_Action},
        {"ExportierenPDF", &ListenBefehle::_ExportierenPDF_Action},
        {"ExportierenExcel", &ListenBefehle::_ExportierenExcel_Action},
        {"ExportierenClipboard", &ListenBefehle::_ExportierenClipboard_Action},
        {"ImportierenDatei", &ListenBefehle::_ImportierenDatei_Action},
        {"ImportierenXMLDatei", &ListenBefehle::_ImportierenXMLDatei_Action},
        {"ImportierenExcel", &ListenBefehle::_ImportierenExcel_Action},
        {"ImportierenClipboard", &ListenBefehle::_ImportierenClipboard_Action},
        {"EditLoeschen", &ListenBefehle::_EditLoeschen_Action},
        {"BearbeitenFinden", &ListenBefehle::_BearbeitenFinden_Action},
        {"BearbeitenErneutfinden", &ListenBefehle::_BearbeitenErneutfinden_Action},
        {"SpaltenWinLin", &ListenBefehle::_SpaltenWinLin_Action},
        {"SpaltenX", &ListenBefehle::_SpaltenX_Action},
    };
    for (const Eintrag& e : kEintraege) {
        if (!b_.spalten &&
            (e.handler == &ListenBefehle::_SpaltenWinLin_Action || e.handler == &ListenBefehle::_SpaltenX_Action))
            continue;
        b_.fenster->AddMenuHandler(e.name, [this, h = e.handler] { return (this->*h)(); });
    }
}

void ListenBefehle::EnableMenuItems() {
    gui::Window& f = *b_.fenster;
    for (const char* name : {"AblageDrucken", "ExportierenDatei", "ExportierenXMLDatei", "ExportierenHTML",
                             "ExportierenPDF", "ExportierenClipboard", "BearbeitenFinden"})
        Setze(f, name, true);
    // The menu bar's rules disable the imports for a user who may only read; the window never makes them
    // reachable again. The spreadsheet items stay disabled: their routines are empty.
    const bool leser = b_.leser && b_.leser();
    for (const char* name : {"ImportierenDatei", "ImportierenXMLDatei", "ImportierenClipboard"})
        Setze(f, name, !leser);
    Setze(f, "BearbeitenErneutfinden", !findeInfo_.empty());
    Setze(f, "EditLoeschen", b_.loeschen && b_.loeschen->Enabled());
}

bool ListenBefehle::_AblageSchliessen_Action() {
    b_.fenster->Close();
    return false;
}

bool ListenBefehle::_AblageDrucken_Action() {
    Aktuell().druckeListe(*b_.liste, b_.titel, false);
    return false;
}

bool ListenBefehle::Exportiere(Export art, bool warnung) {
    if (warnung)
        Aktuell().spaltenWarnung(b_.header, *b_.liste);
    Aktuell().exportiere(art, *b_.liste, b_.titel, true, false);
    return false;
}

bool ListenBefehle::_ExportierenDatei_Action() {
    return Exportiere(Export::Datei, true);
}
bool ListenBefehle::_ExportierenXMLDatei_Action() {
    return Exportiere(Export::XML, true);
}
bool ListenBefehle::_ExportierenHTML_Action() {
    return Exportiere(Export::HTML, true);
}
bool ListenBefehle::_ExportierenPDF_Action() {
    return Exportiere(Export::PDF, false);
}
bool ListenBefehle::_ExportierenExcel_Action() {
    return Exportiere(Export::Excel, true);
}
bool ListenBefehle::_ExportierenClipboard_Action() {
    return Exportiere(Export::Clipboard, true);
}

// The window's import commands always report the command handled, so the application's general import
// dialog never opens on top of the window's own.
bool ListenBefehle::Importiere(Import quelle) {
    if (b_.leser && b_.leser())
        return true;
    Aktuell().importiere(quelle, b_.tabellenArt, b_.header);
    return true;
}

bool ListenBefehle::_ImportierenDatei_Action() {
    return Importiere(Import::Datei);
}
bool ListenBefehle::_ImportierenXMLDatei_Action() {
    if (!b_.xmlImport)
        return true;
    return Importiere(Import::XML);
}
bool ListenBefehle::_ImportierenExcel_Action() {
    return Importiere(Import::Excel);
}
bool ListenBefehle::_ImportierenClipboard_Action() {
    return Importiere(Import::Clipboard);
}

bool ListenBefehle::_EditLoeschen_Action() {
    // The Delete button's rules decide, as they decide the item's enabled state.
    if (b_.loeschen && b_.loeschen->Enabled() && b_.loesche)
        b_.loesche();
    return false;
}

bool ListenBefehle::_BearbeitenFinden_Action() {
    findeInfo_ = Aktuell().finde(*b_.liste);
    return false;
}

bool ListenBefehle::_BearbeitenErneutfinden_Action() {
    findeInfo_ = Aktuell().findeErneut(*b_.liste, findeInfo_);
    return false;
}

bool ListenBefehle::_SpaltenWinLin_Action() {
    Aktuell().spalten(b_.header, b_.fensterName);
    return false;
}

bool ListenBefehle::_SpaltenX_Action() {
    return _SpaltenWinLin_Action();
}

} // namespace ListCommands
