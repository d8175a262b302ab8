#pragma once
// A fresh preferences object for one test, set as GlobaleDaten::VorEin for the client "Test", and the
// previous global state restored afterwards. While no connection is set (GlobaleDaten::Datenbank) its
// settings live in the object's cache only, so nothing reaches a database or the user's home; with a
// test's connection set they go to that database's table Voreinstellung.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Voreinstellungen.h"

class TestPreferences {
public:
    explicit TestPreferences(std::string mandant = "Test", std::int64_t buchungsJahr = 2024);
    ~TestPreferences();
    TestPreferences(const TestPreferences&) = delete;
    TestPreferences& operator=(const TestPreferences&) = delete;

    Voreinstellungen* operator->() { return prefs_.get(); }
    Voreinstellungen& operator*() { return *prefs_; }

    // Amount settings in one call: decimal separator, thousands separator, number of decimals.
    void SetAmounts(const std::string& trenn, const std::string& tausender, std::int64_t nachstellen);

private:
    std::shared_ptr<Voreinstellungen> prefs_;
    std::shared_ptr<Voreinstellungen> previous_;
    std::string previousMandant_;
    std::int64_t previousJahr_;
};
