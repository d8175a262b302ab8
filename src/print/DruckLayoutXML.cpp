// The designer's XML export and import of all six layouts. Both work on the canvases: the export writes
// what they show, unsaved edits included, and the import changes them only; OK stores the result.

#include <map>

#include "core/Debug.h"
#include "core/FileTypes.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MessageBox.h"
#include "print/DruckLayout.h"
#include "print/LayoutXML.h"
#include "ui/dialogs/Fortschritt.h"

namespace gui = platform::gui;

namespace {

std::vector<gui::FileDialog::Filter> XMLFilter() {
    const FileType& typ = FileTypes::XMLDatei();
    gui::FileDialog::Filter filter{typ.Name, {}};
    for (const auto& endung : typ.ExtensionList())
        filter.patterns.push_back("*." + endung);
    return {filter};
}

std::string Gefaltet(std::string_view name) {
    std::string gefaltet;
    for (const auto& zeichen : platform::Utf8::Characters(name))
        gefaltet += platform::Utf8::FoldCase(zeichen);
    return gefaltet;
}

} // namespace

void DruckLayout::ExportXMLElement(std::string& ausgabe, const std::string& tag, const std::string& wert,
                                   bool umwandeln) {
    LayoutXML::ExportXMLElement(ausgabe, tag, wert, umwandeln);
}

void DruckLayout::ExportXMLObjekt(std::string& ausgabe, std::int64_t index, const std::string& art,
                                  const std::string& name) {
    const DragCanvas* papier = index >= 0 && index < LayoutModell::kAnzahl ? &Papier(static_cast<int>(index)) : nullptr;
    LayoutXML::ExportXMLObjekt(ausgabe, papier, art, name);
}

bool DruckLayout::ExportXMLDatei(const std::string& pfad) {
    std::array<const DragCanvas*, LayoutModell::kAnzahl> papiere{};
    for (int i = 0; i < LayoutModell::kAnzahl; ++i)
        papiere[static_cast<std::size_t>(i)] = &Papier(i);
    // Written beside the target and renamed over it once whole: a failure leaves an older file as it was.
    return platform::Files::ReplaceWith(pfad, LayoutXML::Schreiben(papiere));
}

void DruckLayout::ExportXML() {
    const auto datei = gui::FileDialog::SaveFile(ResFensterTitel(), ResExportDateiXML(), XMLFilter());
    if (!datei)
        return;
    Fortschritt::Instance().SetzeStart(ResFortschritt(), 0);
    const bool geschrieben = ExportXMLDatei(datei->string());
    if (Fortschritt::IsShown())
        Fortschritt::Instance().Close();
    if (!geschrieben) {
        Debug::SchreibeDebug("The layout file " + datei->string() + " could not be written");
        gui::MsgBox(ResExportFehler());
    }
}

void DruckLayout::ImportXML() {
    const auto datei = gui::FileDialog::OpenFile(ResFensterTitel(), XMLFilter());
    if (!datei) {
        Refresh();
        return;
    }
    // The size is looked at before anything is read.
    const auto groesse = platform::Files::FileSize(*datei);
    std::optional<std::string> bytes;
    if (groesse && *groesse <= LayoutXML::kHoechstGroesse)
        bytes = platform::Files::ReadAll(*datei);
    if (!bytes) {
        Debug::SchreibeDebug("The layout file " + datei->string() + " cannot be read or is too large");
        gui::MsgBox(ResXMLFehler());
        return;
    }
    ImportXMLDaten(*bytes);
}

void DruckLayout::ImportXMLDaten(std::string_view bytes) {
    const LayoutXML::Gelesen gelesen = LayoutXML::Lesen(bytes);
    // Of several entries for one element the last decides; the earlier ones are not rendered at all.
    std::map<std::pair<int, std::string>, std::size_t> letzte;
    for (std::size_t i = 0; i < gelesen.eintraege.size(); ++i) {
        const auto& e = gelesen.eintraege[i];
        letzte[{e.index, Gefaltet(e.name)}] = i;
    }
    for (std::size_t i = 0; i < gelesen.eintraege.size(); ++i) {
        const auto& e = gelesen.eintraege[i];
        if (letzte[{e.index, Gefaltet(e.name)}] != i)
            continue;
        SetzeElement(e.index, e.name, e.left, e.top, e.width, e.height, e.text, e.bild);
    }
    Refresh();
    if (!gelesen.lesbar) {
        Debug::SchreibeDebug("Layout import stopped: " + gelesen.fehler);
        gui::MsgBox(ResXMLFehler());
    }
}
