#pragma once
// A pinyin.tsv that the generator's tests write: the right count of rows in
// each group, every final's word showing the Twemoji picture 1f469.

#include <string>

namespace pinyintable {

// A well-formed table of the right counts; `lastInitial` (when given)
// replaces the row of initial 23, `extra` is appended.
inline std::string table(const std::string& extra = "", int finals = 24, int whole = 16,
                         const std::string& lastInitial = "")
{
    std::string text = "# comment\n";
    for (int n = 1; n <= finals; ++n)
        text += "1\t" + std::to_string(n) + "\ta\ta\t妈妈\tma1 ma5\ttwemoji:1f469\t张大嘴巴\tzhang1 da4 zui3 ba1\n";
    for (int n = 1; n <= 23; ++n) {
        const std::string row = "2\t" + std::to_string(n) + "\tb\tbo\t菠萝\tbo1 luo2\t-\t听广播\tting1 guang3 bo1";
        text += (n == 23 && !lastInitial.empty() ? lastInitial : row) + "\n";
    }
    for (int n = 1; n <= whole; ++n)
        text += "3\t" + std::to_string(n) + "\tzhi\tzhi\n";
    return text + extra;
}

}  // namespace pinyintable
