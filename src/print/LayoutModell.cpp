#include "print/LayoutModell.h"

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "print/DragCanvas.h"
#include "print/DruckLayoutTexte.h"
#include "print/StyledRoutinen.h"

namespace LayoutModell {

namespace {

using T = DruckLayoutTexte;

const char* const kArten[kAnzahl] = {"AbrechTitel", "AbrechFolge",  "WiPlanTitel",
                                     "WiPlanFolge", "MahnungTitel", "MahnungFolge"};

struct DokumentTexte {
    platform::LocalizedText::Constant seite, titel, zusatz;
};
const DokumentTexte kDokumente[3] = {
    {T::DefaultSeiteAbrechnung, T::DefaultTitelAbrechnung, T::DefaultZusatzAbrechnung},
    {T::DefaultSeiteWiPlan, T::DefaultTitelWiPlan, T::DefaultZusatzWiPlan},
    {T::DefaultSeiteMahnung, T::DefaultTitelMahnung, T::DefaultZusatzMahnung},
};

std::vector<Vorgabe> TitelSeite(const DokumentTexte& d) {
    return {
        {"Kopfzeile", 0, 0, 665, 160, true, T::DefaultKopf},
        {"Logo", 665, 0, 200, 120, true, T::DefaultLogo},
        {"Seite", 665, 120, 200, 50, true, d.seite},
        {"Absender", 0, 160, 665, 20, true, T::DefaultAbsender},
        {"Adresse", 0, 180, 665, 150, false, T::DefaultDummy},
        {"Info", 665, 170, 200, 160, false, T::DefaultDummy},
        {"Titelzeile", 0, 330, 865, 100, true, d.titel},
        {"Inhalt", 0, 430, 865, 599, false, T::DefaultDummy},
        {"Zusatz", 0, 1029, 865, 100, true, d.zusatz},
        {"Fusszeile", 0, 1129, 865, 100, true, T::DefaultFusszeile},
    };
}

std::vector<Vorgabe> FolgeSeite(const DokumentTexte& d) {
    return {
        {"Kopfzeile", 0, 0, 665, 100, true, T::DefaultKopf},         {"Seite", 665, 0, 200, 100, true, d.seite},
        {"Inhalt", 0, 100, 865, 929, false, T::DefaultDummy},        {"Zusatz", 0, 1029, 865, 100, true, d.zusatz},
        {"Fusszeile", 0, 1129, 865, 100, true, T::DefaultFusszeile},
    };
}

} // namespace

std::string Art(int index) {
    return index >= 0 && index < kAnzahl ? kArten[index] : "";
}

std::optional<int> Index(std::string_view art) {
    for (int i = 0; i < kAnzahl; ++i)
        if (platform::Utf8::EqualsIgnoreCase(art, kArten[i]))
            return i;
    return std::nullopt;
}

bool IstTitelSeite(int index) {
    return index % 2 == 0;
}

const std::vector<Vorgabe>& Elemente(int index) {
    static const std::vector<Vorgabe> layouts[kAnzahl] = {
        TitelSeite(kDokumente[0]), FolgeSeite(kDokumente[0]), TitelSeite(kDokumente[1]),
        FolgeSeite(kDokumente[1]), TitelSeite(kDokumente[2]), FolgeSeite(kDokumente[2]),
    };
    static const std::vector<Vorgabe> keine;
    return index >= 0 && index < kAnzahl ? layouts[index] : keine;
}

void Fuellen(DragCanvas& papier, int index) {
    const std::string art = Art(index);
    for (const Vorgabe& v : Elemente(index))
        AddElement(papier, art, v.name, v.left, v.top, v.width, v.height, v.editierbar, v.text());
}

void AddElement(DragCanvas& papier, const std::string& art, const std::string& name, std::int64_t left,
                std::int64_t top, std::int64_t width, std::int64_t height, bool editierbar,
                const std::string& vorgabeText) {
    std::optional<platform::Picture> bild;
    std::string text;
    if (!Hilfsroutinen::LayoutElementLaden(art, name, left, top, width, height, bild, text)) {
        bild.reset();
        text = vorgabeText;
    }
    if (text.empty()) {
        papier.AddPicture(bild, name, left, top, width, height);
        return;
    }
    if (!StyledRoutinen::LesbaresRTF(text)) {
        if (!papier.AddText(name, DruckLayoutTexte::DefaultFehler(), left, top, width, height, editierbar)) {
            auto element = std::make_shared<DragPic>();
            element->Name = name;
            element->Text = DruckLayoutTexte::DefaultFehler();
            element->Left = left;
            element->Top = top;
            element->Width = width;
            element->Height = height;
            element->Editierbar = editierbar;
            papier.AddPic(element);
        }
        return;
    }
    if (papier.AddText(name, text, left, top, width, height, editierbar))
        return;
    // No picture of this size: the element keeps its text, so that it is not lost from the layout.
    auto element = std::make_shared<DragPic>();
    element->Name = name;
    element->Text = text;
    element->Left = left;
    element->Top = top;
    element->Width = width;
    element->Height = height;
    element->Editierbar = editierbar;
    papier.AddPic(element);
}

bool Speichern(const DragCanvas& papier, int index) {
    const std::string art = Art(index);
    for (const Vorgabe& v : Elemente(index)) {
        SaveFelder(papier, art, v.name);
        if (GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->ScopeFailed())
            return false;
    }
    return true;
}

void SaveFelder(const DragCanvas& papier, const std::string& art, const std::string& name) {
    std::int64_t left = 0, top = 0, width = 0, height = 0;
    std::optional<platform::Picture> bild;
    std::string text;
    papier.GetObject(name, left, top, width, height, bild, text);
    Hilfsroutinen::LayoutElementSpeichern(art, name, left, top, width, height, bild ? &*bild : nullptr, text);
}

bool SetzeElement(DragCanvas& papier, const std::string& name, std::int64_t left, std::int64_t top, std::int64_t width,
                  std::int64_t height, const std::string& text, const std::optional<platform::Picture>& bild) {
    DragPicPtr element;
    papier.GetObject(name, element);
    if (!element)
        return true;
    element->Left = left;
    element->Top = top;
    element->Width = width;
    element->Height = height;
    bool lesbar = true;
    if (!text.empty()) {
        element->Text = text;
        if (StyledRoutinen::LesbaresRTF(text))
            element->Image = StyledRoutinen::StyledText2Picture(text, 1.0, width, height);
        else
            lesbar = false;
    } else {
        element->Text.clear();
        element->Image = bild;
    }
    papier.SetObject(*element);
    if (papier.Neuzeichnen)
        papier.Neuzeichnen();
    return lesbar;
}

void Kopieren(const std::array<DragCanvas*, kAnzahl>& papiere, const DragPic& kopie,
              const std::array<bool, kAnzahl>& ziele) {
    for (int i = 0; i < kAnzahl; ++i)
        if (ziele[static_cast<std::size_t>(i)] && papiere[static_cast<std::size_t>(i)])
            papiere[static_cast<std::size_t>(i)]->SetObject(kopie);
}

} // namespace LayoutModell
