#pragma once
// The values that the program keeps between runs, all in one section of the settings store.

#include <QLatin1StringView>  // QLatin1StringView

inline constexpr QLatin1StringView kSettingsSection{"setup"};

// The fictive catalog number in its text form, shown in the number box at start.
inline constexpr QLatin1StringView kNoradIdKey{"NoradID"};
inline constexpr QLatin1StringView kDefaultNoradId{"98,001"};

// The file name of the last save under a new name.
inline constexpr QLatin1StringView kLastSatKey{"LastSat"};
inline constexpr QLatin1StringView kDefaultLastSat{"pre98001.txt"};

// The host of the web page that documents the element-set format.
inline constexpr QLatin1StringView kDocHostKey{"DocHost"};
