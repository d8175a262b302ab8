// Texts turned into XML character data and back (list exports, layout files), and XML documents read
// from bytes (layout files, bank and import files).

#include "core/StringUtils.h"
#include "platform/Utf8.h"
#include "platform/Xml.h"
#include "support/FuzzTarget.h"

namespace {

void Knoten(const platform::Xml::Node& knoten, int tiefe) {
    if (tiefe > 200)
        return;
    for (auto kind = knoten.FirstChild(); kind; kind = kind.NextSibling()) {
        kind.Name();
        kind.Value();
        Knoten(kind, tiefe + 1);
    }
}

// Printable ASCII and line ends, not only blanks: what the layout texts (RTF) hold, which must come back
// as they were. (The reader drops text that is only whitespace.)
bool LayoutText(const std::string& text) {
    if (text.find_first_not_of(" \r\n") == std::string::npos)
        return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 128 || (u < 32 && c != '\r' && c != '\n'))
            return false;
    }
    return true;
}

} // namespace

LINVEXA_FUZZ_TARGET(XmlText) {
    const std::string text(input);
    const std::string xml = StringUtils::ConvertToXML(text);
    StringUtils::ConvertToXML(text, StringUtils::XMLZeilenEnden::Br);
    const std::string referenz = StringUtils::ConvertToXML(text, StringUtils::XMLZeilenEnden::Referenz);
    if (LayoutText(text)) {
        // A layout text comes back through the XML reader as it was written.
        platform::Xml::Document geschrieben;
        FUZZ_CHECK(geschrieben.Load("<Text>" + referenz + "</Text>"), "the written text is no XML: " + referenz);
        const auto kind = geschrieben.Root().FirstChild();
        FUZZ_CHECK(std::string(kind ? kind.Value() : "") == text, "the text does not come back from «" + referenz + "»");
    }
    StringUtils::ConvertFromXML(text);
    StringUtils::EntferneXMLSonder(text);
    StringUtils::ConvertToXML(StringUtils::TextEncode(text));

    platform::Xml::Document dokument;
    std::string meldung;
    if (dokument.Load(input, &meldung))
        Knoten(dokument.Root(), 0);
    else
        FUZZ_CHECK(!meldung.empty(), "a refused document without a message");
}
