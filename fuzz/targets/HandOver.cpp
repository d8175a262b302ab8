// A message on the hand-over socket: the journal identifiers the export program reports as taken over,
// separated by TAB. Any program of the same user can write to the socket.

#include <thread>

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/LocalSocket.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

namespace {

platform::db::Connection& Datenbank() {
    static const auto db = [] {
        auto neu = fuzz::FreshDatabase("handover.sqlite");
        neu->Execute("INSERT INTO Buchungen (ID, Mandant, KeloExportiert) VALUES ('1001', 'Standard', 0)");
        neu->Commit();
        return neu;
    }();
    return *db;
}

} // namespace

LINVEXA_FUZZ_TARGET(HandOver) {
    fuzz::QuietProcess();
    GlobaleDaten::Mandant = "Standard";
    GlobaleDaten::Datenbank = &Datenbank();
    static platform::LocalSocketListener empfaenger;
    static std::vector<std::string> empfangen;
    static const bool bereit = [] {
        empfaenger.OnMessage = [](const std::string& text) {
            empfangen.push_back(text);
            Hilfsroutinen::EmpfangeKelo(text);
        };
        empfaenger.OnError = [](int) {};
        return empfaenger.Listen(fuzz::Scratch() / "Kelo");
    }();
    FUZZ_CHECK(bereit, "the listener cannot listen");
    empfangen.clear();
    bool gesendet = false;
    std::thread sender([&] { gesendet = platform::LocalSocket::SendMessage(fuzz::Scratch() / "Kelo", input); });
    // The sender may block while the message is larger than the socket's buffer, so the listener reads
    // while it writes.
    for (int runde = 0; runde < 200 && empfangen.empty(); ++runde)
        empfaenger.ProcessPending(10);
    sender.join();
    for (int runde = 0; runde < 20 && empfangen.empty(); ++runde)
        empfaenger.ProcessPending(10);
    if (gesendet && !input.empty())
        FUZZ_CHECK(empfangen.size() == 1 && empfangen[0] == input, "the message did not arrive whole");
    GlobaleDaten::Datenbank->Commit();
    GlobaleDaten::Datenbank = nullptr;
}
