#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/gui/Application.h"

namespace platform::Http {

namespace {

std::mutex& ZustellerMutex() {
    static std::mutex m;
    return m;
}

std::function<void(std::function<void()>)>& Zusteller() {
    static std::function<void(std::function<void()>)> zusteller;
    return zusteller;
}

void Stelle(std::function<void()> f) {
    std::function<void(std::function<void()>)> z;
    {
        std::lock_guard<std::mutex> lock(ZustellerMutex());
        z = Zusteller();
    }
    if (z)
        z(std::move(f));
    else
        platform::gui::Application::Post(std::move(f));
}

std::string Klein(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

void CurlEinmal() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

struct Client::Zustand {
    std::atomic<bool> abgebrochen{false};
};

void SetzeZusteller(std::function<void(std::function<void()>)> zusteller) {
    std::lock_guard<std::mutex> lock(ZustellerMutex());
    Zusteller() = std::move(zusteller);
}

namespace {

// Everything the worker touches; the answers reach the caller only while the request is not cancelled.
struct Transfer {
    std::shared_ptr<Client::Zustand> zustand;
    Rueckmeldungen r;
    Optionen o;
    std::string url;
    int status = 0;
    Headers headers;
    bool kopfGemeldet = false;
    bool ohneBody = false;
    bool zuGross = false;
    std::string body;

    bool Aktiv() const { return !zustand->abgebrochen.load(); }

    template <class F> void Melde(F f) {
        auto z = zustand;
        Stelle([z, f = std::move(f)]() mutable {
            if (!z->abgebrochen.load())
                f();
        });
    }

    // The block of headers is complete: report it and decide whether the body is wanted.
    void KopfFertig() {
        if (kopfGemeldet)
            return;
        kopfGemeldet = true;
        ohneBody = r.mitBody && !r.mitBody(status, headers);
        if (r.kopf)
            Melde([cb = r.kopf, s = status, h = headers] { cb(s, h); });
    }
};

size_t KopfZeile(char* buffer, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::string zeile(buffer, size * n);
    const std::string bereinigt = Trim(zeile);
    if (bereinigt.rfind("HTTP/", 0) == 0) {
        // A new status line: the answer of an interim response (100 Continue) is replaced.
        t->headers.clear();
        t->kopfGemeldet = false;
        const auto blank = bereinigt.find(' ');
        t->status = blank == std::string::npos ? 0 : std::atoi(bereinigt.c_str() + blank + 1);
    } else if (bereinigt.empty()) {
        if (t->status >= 200 || t->status == 0)
            t->KopfFertig();
    } else {
        const auto doppelpunkt = bereinigt.find(':');
        if (doppelpunkt != std::string::npos)
            t->headers[Klein(Trim(bereinigt.substr(0, doppelpunkt)))] = Trim(bereinigt.substr(doppelpunkt + 1));
    }
    return size * n;
}

size_t Daten(char* buffer, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->KopfFertig();
    if (t->ohneBody || !t->Aktiv())
        return 0; // ends the transfer without reading the body
    if (t->body.size() + size * n > t->o.maxBody) {
        t->zuGross = true;
        return 0;
    }
    t->body.append(buffer, size * n);
    return size * n;
}

int Fortschritt(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->Aktiv() ? 0 : 1;
}

void FuehreAus(const std::shared_ptr<Transfer>& t) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        t->Melde([cb = t->r.fehler] {
            if (cb)
                cb(Fehler::Verbindung, "no HTTP handle");
        });
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, t->o.verbindenMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, t->o.gesamtMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KopfZeile);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Daten);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Fortschritt);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, t.get());
    // A body announced larger than the limit is refused before any of it is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->o.maxBody));
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (!t->Aktiv())
        return;
    if (rc == CURLE_OK) {
        t->KopfFertig();
        if (t->ohneBody)
            return;
        t->Melde([cb = t->r.seite, url = t->url, s = t->status, h = t->headers, b = std::move(t->body)] {
            if (cb)
                cb(url, s, h, b);
        });
        return;
    }
    if (rc == CURLE_WRITE_ERROR && t->ohneBody)
        return; // the body was not wanted
    Fehler art = Fehler::Verbindung;
    if (rc == CURLE_OPERATION_TIMEDOUT)
        art = Fehler::Zeit;
    else if (t->zuGross || rc == CURLE_FILESIZE_EXCEEDED)
        art = Fehler::ZuGross;
    else if (rc == CURLE_UNSUPPORTED_PROTOCOL || rc == CURLE_URL_MALFORMAT)
        art = Fehler::Adresse;
    t->Melde([cb = t->r.fehler, art, m = std::string(curl_easy_strerror(rc))] {
        if (cb)
            cb(art, m);
    });
}

void Fuehre(std::shared_ptr<Transfer> t) {
    FuehreAus(t);
    t->Melde([cb = t->r.ende] {
        if (cb)
            cb();
    });
}

} // namespace

Client::Client() = default;

Client::~Client() {
    Abbrechen();
}

void Client::Abbrechen() {
    if (zustand_)
        zustand_->abgebrochen = true;
    if (worker_.joinable())
        worker_.join();
    zustand_.reset();
}

bool Client::Laeuft() const {
    return zustand_ != nullptr;
}

void Client::Get(const std::string& url, Rueckmeldungen rueckmeldungen, Optionen optionen) {
    Abbrechen();
    CurlEinmal();
    zustand_ = std::make_shared<Zustand>();
    if (!IstHttpAdresse(url)) {
        auto z = zustand_;
        Stelle([z, cb = rueckmeldungen.fehler, ende = rueckmeldungen.ende, url] {
            if (z->abgebrochen.load())
                return;
            if (cb)
                cb(Fehler::Adresse, "not an http or https address: " + url);
            if (ende)
                ende();
        });
        return;
    }
    auto t = std::make_shared<Transfer>();
    t->zustand = zustand_;
    t->r = std::move(rueckmeldungen);
    t->o = optionen;
    t->url = url;
    worker_ = std::thread([t] { Fuehre(t); });
}

std::string Schema(const std::string& url) {
    const auto p = url.find("://");
    if (p == std::string::npos)
        return {};
    const std::string schema = Klein(url.substr(0, p));
    for (char c : schema)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
    return schema;
}

bool IstHttpAdresse(const std::string& url) {
    const std::string s = Schema(url);
    return (s == "http" || s == "https") && url.size() > s.size() + 3;
}

std::string Aufloesen(const std::string& basis, const std::string& location) {
    if (!Schema(location).empty())
        return location;
    const auto schemaEnde = basis.find("://");
    if (schemaEnde == std::string::npos)
        return location;
    if (location.rfind("//", 0) == 0)
        return basis.substr(0, schemaEnde + 1) + location;
    const auto hostEnde = basis.find('/', schemaEnde + 3);
    const std::string wurzel = hostEnde == std::string::npos ? basis : basis.substr(0, hostEnde);
    if (!location.empty() && location[0] == '/')
        return wurzel + location;
    // Relative to the folder of the address that answered.
    std::string pfad = hostEnde == std::string::npos ? "/" : basis.substr(hostEnde);
    const auto frage = pfad.find_first_of("?#");
    if (frage != std::string::npos)
        pfad.erase(frage);
    pfad.erase(pfad.rfind('/') + 1);
    return wurzel + pfad + location;
}

std::string KodiereDateiname(const std::string& name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace platform::Http
