#pragma once
// The app's package identifier: the first field of every form post and part
// of the parental-verification setting's address.

class PackageInfo {
public:
    PackageInfo() = delete;
    // "com.orvek.qumfen", fixed for the life of the process.
    static constexpr const char* packge = "com.orvek.qumfen";
};
