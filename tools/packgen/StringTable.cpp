/*
 * Collects key and text pairs, singly or from plist files, and writes them back as one sorted
 * plist. Pairs read from a file go through the same check as single ones, so one rule covers empty
 * and repeated keys. Problems are appended to the caller's list, which may already hold messages
 * from earlier calls.
 */
#include "tools/packgen/StringTable.h"

#include <pugixml.hpp>

#include "tools/packgen/AtomicFile.h"

namespace packgen {

bool StringTable::add(const std::string& key, const std::string& value, const std::string& origin,
                      std::vector<std::string>& errors)
{
    if (key.empty()) {
        errors.push_back(origin + ": empty key");
        return false;
    }
    // Both checks come before either map changes, so the two maps hold the same keys and a refused
    // key keeps its first text and origin.
    const auto known = m_origins.find(key);
    if (known != m_origins.end()) {
        errors.push_back(origin + ": key \"" + key + "\" is already defined in " + known->second);
        return false;
    }
    m_values[key] = value;
    m_origins[key] = origin;
    return true;
}

bool StringTable::addPlist(const std::string& path, std::vector<std::string>& errors)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        errors.push_back(path + ": not readable XML (" + parsed.description() + ")");
        return false;
    }
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        errors.push_back(path + ": no <plist><dict>");
        return false;
    }
    bool ok = true;
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        // Stray text between elements is passed over, here and again between a key and its value.
        if (node.type() != pugi::node_element)
            continue;
        if (std::string(node.name()) != "key") {
            errors.push_back(path + ": <" + std::string(node.name()) + "> where a <key> belongs");
            return false;
        }
        const std::string key = node.child_value();
        pugi::xml_node value = node.next_sibling();
        while (value && value.type() != pugi::node_element)
            value = value.next_sibling();
        if (!value || std::string(value.name()) != "string") {
            errors.push_back(path + ": key \"" + key + "\" has no <string> value");
            return false;
        }
        // add() stands on the left so that it still runs after an earlier refusal and one pass can
        // report several bad keys. Accepted pairs stay in the table even when the result is false.
        ok = add(key, value.child_value(), path, errors) && ok;
        // Stepping onto the value lets the loop's own advance land on the next key.
        node = value;
    }
    return ok;
}

bool StringTable::write(const std::string& path) const
{
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype)
        .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    pugi::xml_node dict = plist.append_child("dict");
    for (const auto& [key, value] : m_values) {
        dict.append_child("key").text().set(key.c_str());
        dict.append_child("string").text().set(value.c_str());
    }
    AtomicFile file(path);
    // The commit is reached only when the save succeeded.
    return doc.save_file(file.temporaryPath().c_str(), "  ", pugi::format_default, pugi::encoding_utf8) &&
           file.commit();
}

}  // namespace packgen
