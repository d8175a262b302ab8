#pragma once
// The list helpers that read the client's settings: the header text of windows whose columns depend on
// bookkeeping mode, the warning before an export that hidden columns will be missing, and the striped
// background of list rows. Part of the module DialogHilfsroutinen.

#include <string>

#include "platform/LocalizedText.h"

namespace platform::gui {
class Graphics;
class ListBox;
} // namespace platform::gui

namespace DialogHilfsroutinen {

inline constexpr platform::LocalizedText::Constant ResSpaltenWarnTitel{"DialogHilfsroutinen.ResSpaltenWarnTitel",
                                                                       "Some columns are suppressed."};
inline constexpr platform::LocalizedText::Constant ResSpaltenWarnMeldung{
    "DialogHilfsroutinen.ResSpaltenWarnMeldung",
    "Suppressed columns will not be exported. This may lead to problem when you reimport the list."};

// The header with accounts in bookkeeping mode, else the one without.
std::string GetSpaltenKontoNutzer(const std::string& mitKonten, const std::string& ohneKonten);

// Shows the numbered warning 1 (unless the user switched it off) when the list shows fewer columns than
// the header offers in the current mode. The export goes on in any case.
void SpaltenExportWarnung(const std::string& header, const platform::gui::ListBox& list);

// The stripe of even rows in the client's list colour, when the client wants stripes.
void SchreibeListenHintergrund(platform::gui::Graphics& g, int row);

} // namespace DialogHilfsroutinen
