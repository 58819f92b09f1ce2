// The release being built: its numbers, date and the program page.
#pragma once

namespace release {

constexpr int kMajor = 1;
constexpr int kMinor = 0;
constexpr int kPatch = 0;
constexpr int kYear = 2026;
constexpr int kMonth = 12;
constexpr int kDay = 13;

// Below this address file names are appended ("velmo_version.txt").
constexpr const char* kWebSource = "https://velmo.example.org/programs/";

} // namespace release
