// The chart download's answers from the web server: a redirect's location (absolute or relative), and the
// names of the index, which become file addresses in the chart folder. The input is the location, a zero
// byte, then a file name.

#include <cctype>

#include "ledger/KontenplanDownload.h"
#include "platform/Http.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(Weiterleitung) {
    const auto teile = fuzz::Parts(input, '\0', 2);
    const std::string location(teile[0]);
    for (const char* adresse : {"https://vorlagen.example.org/kontenplaene/index.txt", "http://example.org/a/b"}) {
        std::string grund;
        const auto ziel = KontenplanDownload::Weiterleitung(adresse, location, 0, grund);
        if (!ziel) {
            FUZZ_CHECK(!grund.empty(), "a refused redirect without a reason");
            continue;
        }
        // Only web addresses are followed, and a secure address is never left for a plain one.
        FUZZ_CHECK(platform::Http::IstHttpAdresse(*ziel), "a redirect to «" + *ziel + "» followed");
        if (platform::Http::Schema(adresse) == "https")
            FUZZ_CHECK(platform::Http::Schema(*ziel) == "https", "a secure address left for «" + *ziel + "»");
    }
    // A file name of the index stays inside the chart folder's address.
    const std::string kodiert = platform::Http::KodiereDateiname(std::string(teile[1]));
    for (const char c : kodiert) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK(std::isalnum(u) || std::string_view("-._~/%").find(c) != std::string_view::npos,
                   "an unsafe character in the encoded name «" + kodiert + "»");
    }
    KontenplanDownload::DateiAdresse("https://vorlagen.example.org/kontenplaene/", std::string(teile[1]));
}
