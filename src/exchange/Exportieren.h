#pragma once
// The list export's XML pieces that other writers share: the declaration that opens an XML file and the
// start and end tags made from a name. Tag names keep only what XML allows in a name: punctuation,
// blanks and the Latin-1 letters are removed (StringUtils::EntferneXMLSonder).

#include <string>

#include "platform/LocalizedText.h"

namespace Exportieren {

inline constexpr platform::LocalizedText::Constant ResXMLVersion{"Exportieren.ResXMLVersion",
                                                                 "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"};

// "<" + name + ">" and "</" + name + ">", the name cleaned as above.
std::string SetzeStartTag(const std::string& name);
std::string SetzeEndeTag(const std::string& name);

} // namespace Exportieren
