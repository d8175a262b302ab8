#include "ledger/KontenplanDownload.h"

#include "core/Debug.h"

namespace Http = platform::Http;

namespace {

bool IstWeiterleitung(int status, const Http::Headers& headers) {
    if (status != 301)
        return false;
    auto it = headers.find("location");
    return it != headers.end() && !it->second.empty();
}

} // namespace

KontenplanDownload::KontenplanDownload(std::string indexDatei, Schritte schritte)
    : indexDatei_(std::move(indexDatei)), schritte_(std::move(schritte)) {}

std::string KontenplanDownload::DateiAdresse(const std::string& ordnerURL, const std::string& datei) {
    return ordnerURL + Http::KodiereDateiname(datei);
}

std::optional<std::string> KontenplanDownload::Weiterleitung(const std::string& adresse, const std::string& location,
                                                             int bisher, std::string& grund) {
    const std::string ziel = Http::Aufloesen(adresse, location);
    if (bisher >= kMaxWeiterleitungen) {
        grund = "too many redirects from " + adresse;
        return std::nullopt;
    }
    // A secure address is never left for a plain one, and only web addresses are followed.
    if (!Http::IstHttpAdresse(ziel) || (Http::Schema(adresse) == "https" && Http::Schema(ziel) != "https")) {
        grund = "refused redirect from " + adresse + " to " + ziel;
        return std::nullopt;
    }
    return ziel;
}

void KontenplanDownload::Starte(const std::string& ordnerURL) {
    ordnerURL_ = ordnerURL;
    stufe_ = Stufe::Index;
    Hole(DateiAdresse(ordnerURL_, indexDatei_));
}

void KontenplanDownload::Hole(const std::string& url) {
    adresse_ = url;
    weiterleitungen_ = 0;
    Http::Rueckmeldungen r;
    r.mitBody = [](int status, const Http::Headers& headers) {
        return status < 400 && !IstWeiterleitung(status, headers);
    };
    r.kopf = [this](int status, const Http::Headers& headers) { Kopf(status, headers); };
    r.seite = [this](const std::string&, int, const Http::Headers&, const std::string& body) { Seite(body); };
    r.fehler = [this](Http::Fehler, const std::string& meldung) { Fehlschlag(meldung); };
    client_.Get(url, std::move(r));
}

void KontenplanDownload::Kopf(int status, const Http::Headers& headers) {
    if (status >= 400) {
        client_.Abbrechen();
        Fehlschlag("HTTP status " + std::to_string(status) + " for " + adresse_);
        return;
    }
    if (!IstWeiterleitung(status, headers))
        return;
    std::string grund;
    const auto ziel = Weiterleitung(adresse_, headers.at("location"), weiterleitungen_, grund);
    if (!ziel) {
        client_.Abbrechen();
        Fehlschlag(grund);
        return;
    }
    // The new request replaces the pending one on the same client; only the final answer's body arrives.
    const int schritte = weiterleitungen_ + 1;
    Http::Rueckmeldungen r;
    r.mitBody = [](int s, const Http::Headers& h) { return s < 400 && !IstWeiterleitung(s, h); };
    r.kopf = [this](int s, const Http::Headers& h) { Kopf(s, h); };
    r.seite = [this](const std::string&, int, const Http::Headers&, const std::string& body) { Seite(body); };
    r.fehler = [this](Http::Fehler, const std::string& meldung) { Fehlschlag(meldung); };
    adresse_ = *ziel;
    weiterleitungen_ = schritte;
    client_.Get(*ziel, std::move(r));
}

void KontenplanDownload::Seite(const std::string& body) {
    if (stufe_ == Stufe::Index) {
        stufe_ = Stufe::Ruht;
        const std::string datei = schritte_.waehlePlan ? schritte_.waehlePlan(body) : std::string();
        if (datei.empty())
            return;
        stufe_ = Stufe::Plan;
        Hole(DateiAdresse(ordnerURL_, datei));
        return;
    }
    if (stufe_ == Stufe::Plan) {
        stufe_ = Stufe::Ruht;
        if (schritte_.waehleKonten)
            schritte_.waehleKonten(body);
        if (schritte_.fertig)
            schritte_.fertig();
    }
}

void KontenplanDownload::Fehlschlag(const std::string& grund) {
    Debug::SchreibeDebug("Chart of accounts download: " + grund);
    stufe_ = Stufe::Ruht;
    if (schritte_.fehler)
        schritte_.fehler(grund);
}
