#pragma once
// The lines of modules.tsv that the generator's tests write: a picture module
// (617, its words in words-617.tsv) and the character grid (625, its
// characters in characters.tsv).

#include <string>

namespace cardmodules {

inline const std::string kPictureModule = "617\t2\t#4a90d9\tpicture\t400\t104\t日常\t看，{word}。\tkàn, {word}.\n";
inline const std::string kGridModule = "625\t1\t#d9534f\tgrid\t270\t0\t字\t{word}，{ci}。\t{word}, {ci}.\n";

}  // namespace cardmodules
