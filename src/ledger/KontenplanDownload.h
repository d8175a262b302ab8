#pragma once
// The download of a predefined chart of accounts in two stages: the index of the charts from the chart
// folder, the user's choice of one, then that chart's file, whose accounts the user picks. Each stage is
// one HTTP GET; its answer arrives on the event loop.
//
// Redirects: a 301 answer with a "Location" is followed, at most five times in a row, to http or https
// addresses only and never from https down to http; a relative location is taken from the address that
// answered. Any other status below 400 counts as the answer and its body is read (a 302 page, a 301
// without location). A final status of 400 or more, a refused redirect, a body over 1 MB, a time-out or
// a failed connection end the download with the error message; its body is not read.

#include <functional>
#include <optional>
#include <string>

#include "ledger/KontenplanDatei.h"
#include "platform/Http.h"

class KontenplanDownload {
public:
    // What the stages do; the account list gives the real windows, tests give fakes.
    struct Schritte {
        // Shows the chooser modally over the index; answers the chosen chart's file name, empty for none.
        std::function<std::string(const std::string& index)> waehlePlan;
        // Shows the account picker modally over the chart file.
        std::function<void(const std::string& plan)> waehleKonten;
        // After the picker has closed, by any means.
        std::function<void()> fertig;
        // The download failed; the text is the message for the user.
        std::function<void(const std::string& meldung)> fehler;
    };

    static constexpr int kMaxWeiterleitungen = 5;

    KontenplanDownload(std::string indexDatei, Schritte schritte);

    // Starts the first stage from the chart folder at that address; returns at once.
    void Starte(const std::string& ordnerURL);
    bool Laeuft() const { return stufe_ != Stufe::Ruht; }
    // The address of the request in flight (after redirects), for the tests.
    const std::string& Adresse() const { return adresse_; }

    // The address of a file of the chart folder: the folder and the file name, made safe for an address.
    static std::string DateiAdresse(const std::string& ordnerURL, const std::string& datei);
    // Where a 301 answer of `adresse` with that location leads after `bisher` redirects in a row, or
    // nothing (with the reason) when it is not to be followed.
    static std::optional<std::string> Weiterleitung(const std::string& adresse, const std::string& location, int bisher,
                                                    std::string& grund);

private:
    enum class Stufe { Ruht, Index, Plan };
    void Hole(const std::string& url);
    void Kopf(int status, const platform::Http::Headers& headers);
    void Seite(const std::string& body);
    void Fehlschlag(const std::string& grund);

    std::string ordnerURL_;
    std::string indexDatei_;
    Schritte schritte_;
    platform::Http::Client client_;
    Stufe stufe_ = Stufe::Ruht;
    std::string adresse_;
    int weiterleitungen_ = 0;
};
