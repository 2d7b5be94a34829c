#pragma once
// The values that the program keeps between runs, all in one section of the settings store.

inline constexpr const char16_t* kSettingsSection = u"setup";

// The fictive catalog number in its text form, shown in the number box at start.
inline constexpr const char16_t* kNoradIdKey = u"NoradID";
inline constexpr const char16_t* kDefaultNoradId = u"98,001";

// The file name of the last save under a new name.
inline constexpr const char16_t* kLastSatKey = u"LastSat";
inline constexpr const char16_t* kDefaultLastSat = u"pre98001.txt";

// The host of the web page that documents the element-set format.
inline constexpr const char16_t* kDocHostKey = u"DocHost";
