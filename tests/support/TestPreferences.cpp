#include "TestPreferences.h"

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"

TestPreferences::TestPreferences(std::string mandant, std::int64_t buchungsJahr)
    : prefs_(std::make_shared<Voreinstellungen>()), previous_(GlobaleDaten::VorEin),
      previousMandant_(GlobaleDaten::Mandant), previousJahr_(GlobaleDaten::BuchungsJahr) {
    GlobaleDaten::VorEin = prefs_;
    GlobaleDaten::Mandant = std::move(mandant);
    GlobaleDaten::BuchungsJahr = buchungsJahr;
    // The first read for a client makes the cache that client's, so the setters that follow are kept.
    prefs_->GetWaehrungTrenn();
}

TestPreferences::~TestPreferences() {
    GlobaleDaten::VorEin = previous_;
    GlobaleDaten::Mandant = previousMandant_;
    GlobaleDaten::BuchungsJahr = previousJahr_;
}

void TestPreferences::SetAmounts(const std::string& trenn, const std::string& tausender, std::int64_t nachstellen) {
    prefs_->SetWaehrungTrenn(trenn);
    prefs_->SetWaehrungTausender(tausender);
    prefs_->SetWaehrungNachstellen(StringUtils::IntegerText(nachstellen));
}
