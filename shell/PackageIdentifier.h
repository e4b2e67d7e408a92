#pragma once
// The app's package identifier: the first field of every form post and part
// of the parental-verification setting's path. A constant array, so that any
// static text built from it is set before the first screen reads it.

inline constexpr char kPackageIdentifier[] = "com.orvek.qumfen";
