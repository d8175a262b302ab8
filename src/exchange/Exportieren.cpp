#include "exchange/Exportieren.h"

#include "core/StringUtils.h"

namespace Exportieren {

std::string SetzeStartTag(const std::string& name) {
    return "<" + StringUtils::EntferneXMLSonder(name) + ">";
}

std::string SetzeEndeTag(const std::string& name) {
    return "</" + StringUtils::EntferneXMLSonder(name) + ">";
}

} // namespace Exportieren
