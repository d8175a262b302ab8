#pragma once
// The program's refreshable and remembered windows as the application object reaches them: one table of
// window names and classes, the refresh walk after a change of data (App::Aktualisieren), and the three
// walks over the open flags that reopen, close or forget the windows of a client.
//
// The windows are reached by class name through accessors that the window classes register; an accessor
// returns the single instance and creates it (running its opening) when there is none. A class that has
// no accessor yet is skipped with a line in the debug log. The walks read the open flags, the user's role
// and the window order through the Umgebung they are given, so they run on fake windows in the tests.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the application needs of a window of the table.
class AppFenster {
public:
    virtual ~AppFenster() = default;
    // Makes the window visible and brings it to the front.
    virtual void Show() = 0;
    // Closes the window; its closing runs.
    virtual void Close() = 0;
    // Rebuilds the window's lists (or an editor's menus and checks) from the database.
    virtual void Aktualisiere() = 0;
    // The window as the window order knows it, to tell whether it stands in front.
    virtual const void* Identitaet() const = 0;
};

// Adapts a window class with a static instance accessor and the three operations.
template <class T> class FensterAdapter : public AppFenster {
public:
    explicit FensterAdapter(T& fenster) : fenster_(fenster) {}
    void Show() override { fenster_.Show(); }
    void Close() override { fenster_.Close(); }
    void Aktualisiere() override { fenster_.Aktualisiere(); }
    const void* Identitaet() const override { return &fenster_; }

private:
    T& fenster_;
};

namespace FensterTabelle {

// Registered accessors by class name ("Journal", "PersKtoAnzeigen").
using Zugriff = std::function<AppFenster&()>;
void Registriere(const std::string& klasse, Zugriff zugriff);
void Entferne(const std::string& klasse);
void EntferneAlle();
bool IstRegistriert(const std::string& klasse);
// The instance of the class (created when none exists), or nullptr when the class has no accessor in
// this build; that case is written to the debug log.
AppFenster* Instanz(const std::string& klasse);

// A row of the refresh walk.
struct RefreshZeile {
    int schritt;
    const char* name;    // list name, an editor's insert name, or the one name
    const char* aendern; // an editor's change name; nullptr for the other kinds
    const char* klasse;
    enum Art { Liste, Editor, EditorEinName } art;
};
const std::vector<RefreshZeile>& RefreshTabelle();

// A row of the three walks over remembered windows.
struct MerkZeile {
    enum Regel { Familie, Einzel, NurBearbeiter, Buchen, Betraege, NurLoeschen, DruckLayout, NutzerEinheit } regel;
    const char* liste;        // list or single window name
    const char* listeKlasse;  //
    const char* einfuegen;    // editor names and class of a family
    const char* aendern;      //
    const char* editorKlasse; //
    const char* erstellen;    // the creation dialog's name of rows 7 and 8
};
const std::vector<MerkZeile>& MerkTabelle();

// Where the walks read the open flags, the role and the window order.
struct Umgebung {
    std::function<bool(const std::string& name)> istOffen;
    std::function<void(const std::string& name)> resetOffen;
    std::function<bool()> bearbeiter;
    // The window at a position of the front-to-back order, nullptr when none stands there.
    std::function<const void*(std::size_t position)> fensterAnPosition;
};

// The refresh walk: steps 1 to 15 and 46 to 61, with mitStamm also 16 to 45; an editor standing at
// position 1 of the window order is refreshed only with auchVorne.
void Aktualisieren(const Umgebung& u, bool mitStamm, bool auchVorne);
// The reopen walk: the flags of edit dialogs and of windows that do not come back are cleared, in one
// transaction; then list and report windows whose flag is set are shown and refreshed.
void FensterOeffnen(const Umgebung& u);
// The close walk: every window of the table whose flag is set is closed.
void FensterSchliessen(const Umgebung& u);
// The forget walk: every name of the table is cleared, in one transaction. A flag is written only
// where it is set.
void FensterZuruecksetzen(const Umgebung& u);

} // namespace FensterTabelle
