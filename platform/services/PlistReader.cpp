#include "platform/services/PlistReader.h"

#include <cstring>
#include <pugixml.hpp>

namespace platform {

namespace {

// The text of a plain value element; false for containers and unknown kinds.
bool plainValueText(const pugi::xml_node& node, std::string& out)
{
    const char* kind = node.name();
    if (std::strcmp(kind, "string") == 0 || std::strcmp(kind, "integer") == 0 || std::strcmp(kind, "real") == 0) {
        out = node.child_value();
        return true;
    }
    if (std::strcmp(kind, "true") == 0 || std::strcmp(kind, "false") == 0) {
        out = kind;
        return true;
    }
    return false;
}

}  // namespace

bool PlistReader::readDictionary(const std::vector<std::uint8_t>& bytes, ValueMap& out)
{
    out.clear();
    pugi::xml_document document;
    // Entities like &amp; are decoded; whitespace inside <string> is kept as written.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (bytes.empty() || !document.load_buffer(bytes.data(), bytes.size(), options)) {
        return false;
    }
    pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) {
        return false;
    }
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        std::string text;
        if (value && plainValueText(value, text)) {
            out[key.child_value()] = Value(text);
        }
    }
    return true;
}

}  // namespace platform
