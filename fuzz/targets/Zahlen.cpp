// Amounts, numbers, percentages and dates as users type or paste them, and as imports and stored texts
// bring them. The first byte chooses the client's settings (date format, decimal mark, decimals); the
// rest is the text.

#include <memory>

#include "core/Date.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

namespace {

void Einstellungen(unsigned char wahl) {
    fuzz::ClientPreferences();
    auto& v = *GlobaleDaten::VorEin;
    v.SetDatumFormat(wahl % 4);
    const bool komma = (wahl / 4) % 2 == 0;
    v.SetWaehrungTrenn(komma ? "," : ".");
    v.SetWaehrungTausender((wahl / 8) % 2 == 0 ? (komma ? "." : ",") : "");
    v.SetWaehrungNachstellen(StringUtils::IntegerText((wahl / 16) % 3));
}

void Datum(const std::string& text) {
    if (text.empty())
        return;
    const Date vorher(1999, 9, 9);
    std::optional<Date> datum = vorher;
    if (!ZeitUtils::ParseDatum(text, datum)) {
        FUZZ_CHECK(datum == vorher, "a refused date changed the reference");
        FUZZ_CHECK(!StringUtils::Text2Date(text), "a refused date gave a date");
        return;
    }
    FUZZ_CHECK(datum && datum->Year >= Date::FirstYear && datum->Year <= Date::LastYear &&
                   IsValidCalendarDate(datum->Year, datum->Month, datum->Day),
               "a date outside the calendar");
    // A date taken shows as a text that reads back as the same day.
    const std::string gezeigt = StringUtils::Date2Text(*datum);
    std::optional<Date> wieder;
    FUZZ_CHECK(ZeitUtils::ParseDatum(gezeigt, wieder), "the date taken from «" + text + "» shows as «" + gezeigt +
                                                          "», which is no date");
    FUZZ_CHECK(wieder->Year == datum->Year && wieder->Month == datum->Month && wieder->Day == datum->Day,
               "the date taken from «" + text + "» shows as «" + gezeigt + "», which reads as another day");
    StringUtils::DatumTrennKorrekt(text);
}

void Betrag(const std::string& text) {
    const std::int64_t betrag = StringUtils::Text2Betrag(text);
    StringUtils::FixText2Betrag(text);
    if (StringUtils::IstBetrag(text, false, false)) {
        const std::string gezeigt = StringUtils::Betrag2Text(betrag, true, true);
        FUZZ_CHECK(StringUtils::Text2Betrag(gezeigt) == betrag,
                   "the amount of «" + text + "» shows as «" + gezeigt + "», which reads as another amount");
    }
}

} // namespace

LINVEXA_FUZZ_TARGET(Zahlen) {
    fuzz::QuietProcess();
    if (input.empty())
        return;
    Einstellungen(static_cast<unsigned char>(input[0]));
    const std::string text(input.substr(1));
    Datum(text);
    Betrag(text);
    StringUtils::ReadWholeNumber(text);
    StringUtils::Val(text);
    StringUtils::IstZahl(text);
    StringUtils::IstPositivZahl(text);
    if (StringUtils::IstFlieskomma(text))
        StringUtils::Double2Text(StringUtils::Text2Double(text), std::int64_t{4});
    StringUtils::Text2Double(text);
    StringUtils::Text2NachKomma(text);
    StringUtils::GetErstZahl(text);
    if (StringUtils::IstProzent(text, true, true))
        StringUtils::Prozent2Text(StringUtils::Text2Prozent(text), false);
    StringUtils::Text2Prozent(text);
    StringUtils::Text2Konto(text);
    StringUtils::Text2PersKonto(text);
    StringUtils::Text2KostStell(text);
    StringUtils::Text2Objekt(text);
    StringUtils::Text2Einheit(text);
}
