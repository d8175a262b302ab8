#pragma once
// What the application shell calls of the other parts of the program: start-up and quit steps, the
// open flags and window places of the preferences, the runs and dialogs that the menu commands start.
// Each service is one function, filled by StandardDienste() with the program's own routine where the
// program has it, and with the fallback named at the member where it does not; tests replace members.

#include <cstdint>
#include <functional>
#include <string>

struct AppDienste {
    // --- Start-up ------------------------------------------------------------------------------------
    // GTK style sheet of the dialogs.
    std::function<void()> initLinuxGTK3;
    // Splash: shown (start form) and closed again.
    std::function<void()> zeigeSplash;
    std::function<void()> schliesseSplash;
    // Shared-folder semaphore at start (may end the program) and at quit.
    std::function<void()> testeSemaphore;
    std::function<void()> schreibeSemaphore;
    // Release archive of an earlier update download removed; user guide present.
    std::function<void()> deleteDownload;
    std::function<bool()> getDokuAvailable;
    // Creates the preferences object and opens the database (the chooser when needed). True when the
    // program must end (the user quit the chooser, the database was refused).
    std::function<bool()> erstelleVoreinstellungen;
    // The distribution question of the first start: whether it is due, and the dialog.
    std::function<bool()> linuxDialogeEingestellt;
    std::function<void()> linuxDistribution;
    // In-memory period-sum caches.
    std::function<void()> speicherPufferCreate;
    // The stored default client; the client list (names ordered).
    std::function<std::string()> getStandardMandant;
    // The logged-in user reset to an administrator with the editor role and no name.
    std::function<void()> benutzerZuruecksetzen;
    // Users exist, so they must log in.
    std::function<bool()> isBenutzerVerwaltung;
    // The start dialog; it sets client and user, or ends the program.
    std::function<void()> startEingaben;
    // Recently used booking texts.
    std::function<void()> ladeDynBuchTexte;
    std::function<void()> speichereDynBuchTexte;
    // Unique-ID counter.
    std::function<void()> ladeUniqueID;
    std::function<void()> speichereUniqueID;
    // Stale yearly balances rebuilt; due recurring bookings and debit positions run (with progress
    // window, marks and refresh when the flags are set).
    std::function<void()> testBestand;
    std::function<void(bool anzeigen, bool aktualisieren)> dauerbuchen;
    std::function<void(bool anzeigen, bool aktualisieren)> sollStellAusfuehren;
    // The automatic update check (asynchronous); the user's own check.
    std::function<void()> starteUpdatePruefung;
    std::function<void()> updateTesten;

    // --- Preferences read by the shell ---------------------------------------------------------------
    std::function<bool(const std::string& fenster)> istOffen;
    std::function<void(const std::string& fenster)> resetOffen;
    std::function<bool()> getFensterMerken;
    std::function<bool()> getInitFenster;
    std::function<void(bool)> setInitFenster;
    std::function<bool()> getAutoUpdate;
    std::function<bool()> getBerechtigungBearbeiter;
    std::function<std::int64_t()> getWechselMonat;
    std::function<bool(const std::string& fenster, std::int64_t& left, std::int64_t& top, std::int64_t& width,
                       std::int64_t& height)>
        getFensterInfo;
    std::function<void(const std::string& fenster, std::int64_t left, std::int64_t top, std::int64_t width,
                       std::int64_t height)>
        setFensterInfo;
    // Writes the preference file.
    std::function<void()> speichern;

    // --- Quit ----------------------------------------------------------------------------------------
    std::function<void()> autoDatensicherung;
    // Commits and closes the database; empties GlobaleDaten::Datenbank.
    std::function<void()> schliesseDatenbank;

    // --- Commands ------------------------------------------------------------------------------------
    // True while a long pass runs with its progress window.
    std::function<bool()> langerLauf;
    std::function<void()> widerrufenReset;
    std::function<void()> widerrufen;
    std::function<void(bool voll)> erstellBestand;
    std::function<void()> datensicherung;
    std::function<void()> rueckSicherung;
    std::function<void()> exportiereDB;
    std::function<void()> importiereDB;
    std::function<void()> starteDoku;
    // Dialogs reached by class name ("MandantAuswaehlen", "About", "VoreinMenue", "ImportDialog:Datei").
    std::function<void(const std::string& dialog)> zeigeDialog;
    // The page set-up dialog: the stored set-up in, the confirmed one out (nothing on cancel).
    std::function<bool(const std::string& vorher, std::string& nachher)> papierformatDialog;
    std::function<std::string()> getPapierformat;
    std::function<void(const std::string&)> setPapierformat;
    // Status buttons shown, and the context menu that switches them.
    std::function<bool(const std::string& name)> getStatusButtonAktiv;
    std::function<bool(bool contextClick)> cmStatusButtons;
    std::function<bool()> getHilfeAusgeben;
    // Marks the journal rows that Kelo took over.
    std::function<void(const std::string& antwort)> empfangeKelo;
};

// The services of this build.
AppDienste StandardDienste();
