#include "print/LayoutXML.h"

#include <cmath>
#include <limits>

#include "core/StringUtils.h"
#include "exchange/Exportieren.h"
#include "platform/Utf8.h"
#include "platform/Xml.h"
#include "print/DragCanvas.h"
#include "print/DruckEinstellungen.h"
#include "print/LayoutModell.h"

namespace LayoutXML {

namespace {

// The parser has resolved the character references already; what the conversion back from XML does
// beyond them is done here, so that a reference that the text itself held ("&#38;" typed in a text)
// comes back as typed instead of being resolved a second time.
std::string TextAusXML(std::string_view wert) {
    std::string text(wert);
    for (const auto& [von, nach] : {std::pair<const char*, const char*>{"\u2260", "<>"},
                                    {"\u2026", "..."},
                                    {"\u2018", "'"},
                                    {"\u2019", "'"},
                                    {"\uFB01", "fi"},
                                    {"\uFB02", "fl"}})
        text = platform::Utf8::ReplaceAll(text, von, nach);
    return text;
}

// A place or size: the leading decimal number cut toward zero; none beyond the columns' range.
std::optional<std::int64_t> Zahl(std::string_view wert) {
    // A number written on a line of its own in an indented file reads the same.
    const std::size_t start = wert.find_first_not_of(" \t\r\n");
    wert.remove_prefix(start == std::string_view::npos ? wert.size() : start);
    const double zahl = std::trunc(DruckEinstellungen::ZahlWert(std::string(wert)));
    if (!std::isfinite(zahl) || zahl < std::numeric_limits<std::int32_t>::min() ||
        zahl > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(zahl);
}

} // namespace

void ExportXMLElement(std::string& ausgabe, const std::string& tag, const std::string& wert, bool umwandeln) {
    if (wert.empty())
        return;
    ausgabe += Exportieren::SetzeStartTag(tag);
    ausgabe += umwandeln ? StringUtils::ConvertToXML(wert, StringUtils::XMLZeilenEnden::Referenz) : wert;
    ausgabe += Exportieren::SetzeEndeTag(tag);
}

void ExportXMLObjekt(std::string& ausgabe, const DragCanvas* papier, const std::string& art, const std::string& name) {
    ausgabe += Exportieren::SetzeStartTag(art);
    ausgabe += Exportieren::SetzeStartTag(name);
    std::int64_t left = 0, top = 0, width = 0, height = 0;
    std::optional<platform::Picture> bild;
    std::string text;
    if (papier)
        papier->GetObject(name, left, top, width, height, bild, text);
    ExportXMLElement(ausgabe, "Links", StringUtils::IntegerText(left), true);
    ExportXMLElement(ausgabe, "Oben", StringUtils::IntegerText(top), true);
    ExportXMLElement(ausgabe, "Breite", StringUtils::IntegerText(width), true);
    ExportXMLElement(ausgabe, "Hoehe", StringUtils::IntegerText(height), true);
    if (text.empty())
        ExportXMLElement(ausgabe, "Image", StringUtils::Bild2Text(bild ? &*bild : nullptr), false);
    ExportXMLElement(ausgabe, "Text", text, true);
    ausgabe += Exportieren::SetzeEndeTag(name);
    ausgabe += Exportieren::SetzeEndeTag(art);
}

std::string Schreiben(const std::array<const DragCanvas*, 6>& papiere) {
    std::string ausgabe = Exportieren::ResXMLVersion();
    ausgabe += Exportieren::SetzeStartTag("Layout");
    for (int index = 0; index < LayoutModell::kAnzahl; ++index) {
        const std::string art = LayoutModell::Art(index);
        for (const auto& v : LayoutModell::Elemente(index))
            ExportXMLObjekt(ausgabe, papiere[static_cast<std::size_t>(index)], art, v.name);
    }
    ausgabe += Exportieren::SetzeEndeTag("Layout");
    return ausgabe;
}

Gelesen Lesen(std::string_view bytes) {
    Gelesen ergebnis;
    auto fehler = [&ergebnis](std::string was) {
        ergebnis.lesbar = false;
        ergebnis.fehler = std::move(was);
        return ergebnis;
    };
    if (bytes.size() > kHoechstGroesse)
        return fehler("the file is larger than " + std::to_string(kHoechstGroesse) + " bytes");
    platform::Xml::Document dokument;
    std::string meldung;
    if (!dokument.Load(bytes, &meldung))
        return fehler("no XML: " + meldung);
    // The root's own name is not looked at.
    for (auto art = dokument.Root().FirstChild(); art; art = art.NextSibling()) {
        if (!art.IsElement())
            continue;
        const std::optional<int> index = LayoutModell::Index(art.Name());
        for (auto element = art.FirstChild(); element; element = element.NextSibling()) {
            if (!element.IsElement())
                continue;
            Eintrag e;
            e.name = std::string(element.Name());
            std::string bildText;
            for (auto wert = element.FirstChild(); wert; wert = wert.NextSibling()) {
                if (!wert.IsElement())
                    continue;
                const std::string_view tag = wert.Name();
                std::int64_t* zahl = nullptr;
                if (platform::Utf8::EqualsIgnoreCase(tag, "Links"))
                    zahl = &e.left;
                else if (platform::Utf8::EqualsIgnoreCase(tag, "Oben"))
                    zahl = &e.top;
                else if (platform::Utf8::EqualsIgnoreCase(tag, "Breite"))
                    zahl = &e.width;
                else if (platform::Utf8::EqualsIgnoreCase(tag, "Hoehe"))
                    zahl = &e.height;
                else if (!platform::Utf8::EqualsIgnoreCase(tag, "Image") &&
                         !platform::Utf8::EqualsIgnoreCase(tag, "Text"))
                    continue;
                const auto inhalt = wert.FirstChild();
                if (!inhalt.IsText())
                    return fehler("the value " + std::string(tag) + " of " + e.name + " is empty");
                if (zahl) {
                    const auto gelesen = Zahl(inhalt.Value());
                    if (!gelesen)
                        return fehler("the value " + std::string(tag) + " of " + e.name + " is out of range");
                    *zahl = *gelesen;
                } else if (platform::Utf8::EqualsIgnoreCase(tag, "Image")) {
                    bildText = std::string(inhalt.Value());
                } else {
                    e.text = TextAusXML(inhalt.Value());
                }
            }
            if (!index || e.width <= 0 || e.height <= 0)
                continue;
            e.index = *index;
            if (!bildText.empty()) {
                e.bild = StringUtils::Text2Bild(bildText);
                if (!e.bild)
                    return fehler("the picture of " + e.name + " cannot be read");
            }
            ergebnis.eintraege.push_back(std::move(e));
        }
    }
    return ergebnis;
}

} // namespace LayoutXML
