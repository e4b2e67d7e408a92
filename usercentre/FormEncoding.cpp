/*
 * Encodes text byte by byte for form posts and joins the encoded fields into one body.
 */
#include "usercentre/FormEncoding.h"

std::string formUrlEncode(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Unsigned, because a char above 0x7F may be negative and the shift below would then index
        // outside kHex.
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '*' || byte == '-' || byte == '.' || byte == '_';
        if (kept) {
            out.push_back(c);
        } else if (byte == ' ') {
            out.push_back('+');
        } else {
            // Byte 0xE4 splits into 14 and 4, giving "%E4".
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

void FormBody::add(const std::string& name, const std::string& value)
{
    if (!m_text.empty()) {
        m_text.push_back('&');
    }
    m_text += name;
    m_text.push_back('=');
    m_text += formUrlEncode(value);
}
