#pragma once
// Sets the process locale (C library and C++ global) for one test and restores the classic one after.
// GTK sets the locale from the environment at start-up, so conversions must not depend on it.

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

class LocaleGuard {
public:
    explicit LocaleGuard(const std::string& name) {
        if (!std::setlocale(LC_ALL, name.c_str()))
            return;
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            std::setlocale(LC_ALL, "C");
            return;
        }
        active_ = true;
    }
    ~LocaleGuard() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    bool Active() const { return active_; }

private:
    bool active_ = false;
};
